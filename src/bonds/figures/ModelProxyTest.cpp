/*
 * Tests the figure proxy against a fake game server, from the login fetch through pushes to the
 * view report, and the badge rule and the catalogue lookup beside it. A fetch test first sets the
 * server's answer, then sends the login event and waits until the request has arrived and the
 * traffic has settled. Badge cases skip the network and write the proxy's list, the player's
 * feature state and the server badges directly.
 */
#include "bonds/figures/GarageKitModel.h"
#include "bonds/figures/ModelProxy.h"

#include "bonds/BondsTestSupport.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "protocol/SprotoType/GarageKitData.h"
#include "protocol/SprotoType/PGetGarageKit.h"
#include "protocol/SprotoType/PUpdateGarageKitData.h"
#include "protocol/SprotoType/PViewGarageKitState.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace bondstest;

std::shared_ptr<SprotoType::GarageKitData> Kit(int id, int chr, int state) {
    auto k = std::make_shared<SprotoType::GarageKitData>();
    k->set_id(id);
    k->set_chr(chr);
    k->set_state(state);
    return k;
}

sproto::RecordList<SprotoType::GarageKitData> List(std::vector<std::shared_ptr<SprotoType::GarageKitData>> kits) {
    return std::make_shared<std::vector<std::shared_ptr<SprotoType::GarageKitData>>>(std::move(kits));
}

class ModelProxyTest : public BondsTest {
protected:
    void SetUp() override {
        BondsTest::SetUp();
        figures = ProxyManager::GetProxy<ModelProxy>();
        ASSERT_NE(figures, nullptr);
    }
    // Flattens the held records to pairs of id and state in list order, so a comparison also
    // proves that a replaced record kept its place.
    std::vector<std::pair<int, int>> Held() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& k : *figures->GetGarageKitDatas()) out.emplace_back(int(k->id()), int(k->state()));
        return out;
    }
    // The handler runs when a request arrives, after this call has returned, so it captures the
    // result and the records by value. A later call sets the answer for the next fetch.
    void AnswerFetch(int result, std::vector<std::shared_ptr<SprotoType::GarageKitData>> kits) {
        server.SetHandler(Protocol::PGetGarageKit::Tag, [result, kits](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetGarageKit::response>();
            rsp->set_result(result);
            rsp->set_data(List(kits));
            return FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    void Push(std::vector<std::shared_ptr<SprotoType::GarageKitData>> kits) {
        auto push = std::make_shared<SprotoType::PUpdateGarageKitData::request>();
        push->set_data(List(std::move(kits)));
        server.Push(Protocol::PUpdateGarageKitData::Tag, push);
    }
    ModelProxy* figures = nullptr;
};

TEST_F(ModelProxyTest, PushesReplaceInPlaceOrAppendAndALoginStartsFromTheReplyAlone) {
    AnswerFetch(0, {Kit(1, 1, 0), Kit(2, 2, 100)});
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(ServerGot(Protocol::PGetGarageKit::Tag, 1));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 100}}));

    // One push covers three paths: id 1 is held and replaced in place, id 7 is new and appended,
    // and its second entry replaces the one just appended.
    Push({Kit(1, 1, 110), Kit(7, 3, 0), Kit(7, 3, 100)});
    // The wait asks for state 100 in the third record and not just for three records, so it ends
    // once the duplicate has been merged too.
    ASSERT_TRUE(PumpUntil([&] { return Held().size() == 3 && Held()[2].second == 100; }));
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{1, 110}, {2, 100}, {7, 100}}));
    EXPECT_EQ(figures->GetGarageKitData(7)->chr(), 3);
    EXPECT_EQ(figures->GetGarageKitData(9), nullptr);

    AnswerFetch(4, {});
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(ServerGot(Protocol::PGetGarageKit::Tag, 2));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Held().size(), 3u) << "a refused fetch keeps the list";

    // The accepted reply holds id 2 alone, so ids 1 and 7 from before must be gone: a fetch
    // replaces the list and does not merge.
    AnswerFetch(0, {Kit(2, 2, 100)});
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(ServerGot(Protocol::PGetGarageKit::Tag, 3));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{2, 100}}));
}

TEST_F(ModelProxyTest, TheFigureBadgeWantsAnOpenFeatureAndANewOrBadgedFigureOfTheFour) {
    struct Case {
        const char* what;
        int featureState;
        int chr;
        int state;
        bool serverBadge;
        int badgeId;
        bool lit;
    };
    // Each row departs from the lit first case in what its name says. State 105 has hundreds digit
    // 1, so only a server badge can light it; state -1 would pass IsNew by itself and checks the
    // separate sign test.
    for (const Case& c : {Case{"new", 0, 1, 0, false, 10028, true}, Case{"feature closed", -1, 1, 0, false, 10028, false},
                          Case{"fifth character", 0, 5, 0, false, 10028, false},
                          Case{"unboxed", 0, 2, 105, false, 10028, false},
                          Case{"unboxed with a server badge", 0, 2, 105, true, 10028, true},
                          Case{"negative state", 0, 3, -1, false, 10028, false},
                          Case{"another badge", 0, 1, 0, false, 10027, false}}) {
        SCOPED_TRACE(c.what);
        // All three inputs are written anew for each case, the badge list being emptied when no
        // badge is wanted, so nothing carries over from the case before.
        player->playerInfo->set_garage_kit_state(c.featureState);
        figures->datas = List({Kit(31, c.chr, c.state)});
        *common->redPoints.modules[5] = c.serverBadge ? std::vector<int>{31} : std::vector<int>{};
        EXPECT_EQ(figures->GetRedPoint({c.badgeId, {}}), c.lit);
    }
    // Only the last two digits count: 110 leaves 10, the lowest unlocked value, and 101 leaves 1.
    EXPECT_TRUE(ModelProxy::ActionUnlocked(110));
    EXPECT_FALSE(ModelProxy::ActionUnlocked(101));
}

TEST_F(ModelProxyTest, AViewReportCarriesTheFigureAndTheCatalogueAnswersTheFirstRowOfAnId) {
    int answered = 0;
    figures->RequestViewGarageKitState(31, [&](const RecordPtr&) { ++answered; });
    ASSERT_TRUE(ServerGot(Protocol::PViewGarageKitState::Tag, 1));
    ASSERT_TRUE(PumpUntil([&] { return answered == 1; }));
    auto req = std::dynamic_pointer_cast<SprotoType::PViewGarageKitState::request>(server.Received().back().record);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->id(), 31);

    // Id 31 stands in two rows on purpose. The lookup by id gives the first, and character 1 still
    // gets two rows, "first" and "other", since "second" belongs to character 2.
    WriteTable("GarageKitTable", R"({"id":31,"name":"first","chr":1},{"id":31,"name":"second","chr":2},)"
                                 R"({"id":32,"name":"other","chr":1})");
    ASSERT_NE(GarageKitModel::Instance().GetGarageKitById(31), nullptr);
    EXPECT_EQ(GarageKitModel::Instance().GetGarageKitById(31)->name, "first");
    EXPECT_EQ(GarageKitModel::Instance().GetGarageKitById(99), nullptr);
    EXPECT_EQ(GarageKitModel::Instance().GetGarageKitsByCharacter(1).size(), 2u);
}

}  // namespace
}  // namespace Norvane
