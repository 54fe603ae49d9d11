// The encounters of the shared service: the login fetch over a test server and the push merge.
#include "dating/CommonEncounters.h"
#include "dating/DatingTestSupport.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "net/NetSender.h"
#include "protocol/SprotoType/EncounterData.h"
#include "protocol/SprotoType/PGetEncounterData.h"
#include "protocol/SprotoType/PUpdateEncounterData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using datetest::DatingTest;

// A record with just the two fields the tests compare.
std::shared_ptr<SprotoType::EncounterData> Encounter(int chr, int state) {
    auto e = std::make_shared<SprotoType::EncounterData>();
    e->set_chr(chr);
    e->set_state(state);
    return e;
}

class CommonEncountersTest : public DatingTest {};

// Runs the same fetch twice, first refused with result 5 and then accepted with 0. The payload is
// the same both times, so only the result can explain the different outcome.
TEST_F(CommonEncountersTest, TheFetchReplacesTheRecordsOnlyOnSuccess) {
    for (int result : {5, 0}) {
        server.SetHandler(Protocol::PGetEncounterData::Tag, [result](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetEncounterData::response>();
            rsp->set_result(result);
            // The refused reply carries full data too, which shows that the result is checked
            // before the rest is used.
            rsp->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::EncounterData>>>(1, Encounter(2, 3)));
            rsp->set_start_guide(1);
            return testkit::FakeGameServer::Reply{rsp, result, {}};
        });
        // Both values are cleared in each round, so whatever is seen afterwards can only come from
        // this round's reply.
        common->encounterDatas.reset();
        common->encountGuide = 0;
        CommonEncounters::RequestEncounterData(*common);
        // The reply is handled while pumping, so the checks wait until no request is pending.
        ASSERT_TRUE(PumpUntil([] { return NetSender::PendingCount() == 0; }));
        if (result != 0) {
            EXPECT_FALSE(common->encounterDatas.has_value());
            EXPECT_EQ(common->encountGuide, 0);
        } else {
            ASSERT_NE(CommonEncounters::GetEncounterData(2), nullptr);
            EXPECT_EQ(CommonEncounters::GetEncounterData(2)->state(), 3);
            // The reply held character 2 alone, so a lookup of 1 has to give null.
            EXPECT_EQ(CommonEncounters::GetEncounterData(1), nullptr);
            EXPECT_EQ(common->encountGuide, 1);
        }
    }
}

// Calls the handler directly, without the server, on a list that already exists.
TEST_F(CommonEncountersTest, APushReplacesByCharacterOrAppendsThenTellsTheScreens) {
    common->encounterDatas = std::vector<std::shared_ptr<SprotoType::EncounterData>>{Encounter(1, 1), Encounter(2, 0)};
    std::vector<int> heard;
    auto a = QEventSystem::Subscribe(GameSystemEvents::OnEncounterDataUpdate, [&](int key, const EventArgs&) { heard.push_back(key); });
    auto b = QEventSystem::Subscribe(GameSystemEvents::OnPlayerDataUpdate, [&](int key, const EventArgs&) { heard.push_back(key); });
    auto push = std::make_shared<SprotoType::PUpdateEncounterData::request>();
    // Character 2 is stored at index 1 and must change there from state 0 to 3. Character 4 is new
    // and must go to the end, which makes three records.
    push->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::EncounterData>>>(
        std::vector<std::shared_ptr<SprotoType::EncounterData>>{Encounter(2, 3), Encounter(4, 1)}));
    CommonEncounters::OnUpdateEncounterData(*common, push);
    ASSERT_EQ(common->encounterDatas->size(), 3u);
    EXPECT_EQ((*common->encounterDatas)[1]->state(), 3) << "replaced in its place";
    EXPECT_EQ((*common->encounterDatas)[2]->chr(), 4);
    // Comparing the whole vector checks that each event came exactly once and that the encounter
    // event came first.
    EXPECT_EQ(heard, (std::vector<int>{static_cast<int>(GameSystemEvents::OnEncounterDataUpdate),
                                       static_cast<int>(GameSystemEvents::OnPlayerDataUpdate)}));
}

}  // namespace
}  // namespace Norvane
