/*
 * Checks the proxy's stored state without a network, by handing reply and push records straight to
 * its handlers and reading the look-ups and public fields. Small builders make the records and
 * wrap them in the response or request type that a handler expects. The fixture writes fresh
 * tables and creates a proxy for each test, so the expected groups follow from the rows in SetUp.
 * Events are counted around a single action, which shows both that a push announces itself and
 * that a fetch does not.
 */
#include "story/eds/EDSProxy.h"

#include "story/StoryTestSupport.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "protocol/SprotoType/DreamData.h"
#include "protocol/SprotoType/EDSData.h"
#include "protocol/SprotoType/PGetDreams.h"
#include "protocol/SprotoType/PGetEDS.h"
#include "protocol/SprotoType/PGetSPDialogs.h"
#include "protocol/SprotoType/PPushEDS.h"
#include "protocol/SprotoType/PUpdateDreamData.h"
#include "protocol/SprotoType/PUpdateEDSData.h"
#include "protocol/SprotoType/PUpdateSPDialogData.h"
#include "protocol/SprotoType/SPDialogData.h"

namespace Norvane {
namespace {

using SprotoType::DreamData;
using SprotoType::EDSData;
using SprotoType::SPDialogData;

std::shared_ptr<EDSData> Scene(int id, int chr, int state = 0) {
    auto r = std::make_shared<EDSData>();
    r->set_id(id);
    r->set_chr(chr);
    r->set_state(state);
    return r;
}
std::shared_ptr<SPDialogData> SpDialog(int id, int chr, int state = 0) {
    auto r = std::make_shared<SPDialogData>();
    r->set_id(id);
    r->set_chr(chr);
    r->set_state(state);
    return r;
}
std::shared_ptr<DreamData> Dream(int id, int state = 0) {
    auto r = std::make_shared<DreamData>();
    r->set_id(id);
    r->set_state(state);
    return r;
}
template <class R>
sproto::RecordList<R> List(std::vector<std::shared_ptr<R>> records) {
    return std::make_shared<std::vector<std::shared_ptr<R>>>(std::move(records));
}

// The records are set even when the result is a failure, so a test with a nonzero result shows
// that the handler stops at the result and not at a missing list.
template <class Rsp, class R>
RecordPtr Reply(std::vector<std::shared_ptr<R>> records, int result = 0) {
    auto rsp = std::make_shared<Rsp>();
    rsp->set_result(result);
    rsp->set_data(List(std::move(records)));
    return rsp;
}
// Req has to be the request type of the push, because the handler casts to it and ignores anything
// else.
template <class Req, class R>
RecordPtr PushOf(std::vector<std::shared_ptr<R>> records) {
    auto req = std::make_shared<Req>();
    req->set_data(List(std::move(records)));
    return req;
}
RecordPtr PushSlots(std::vector<int32_t> slots) {
    auto req = std::make_shared<SprotoType::PPushEDS::request>();
    req->set_data(std::make_shared<std::vector<int32_t>>(std::move(slots)));
    return req;
}

// Reduces a list to its ids so that order and repeats can be compared at once. The list must hold
// no null records.
template <class R>
std::vector<int> Ids(const std::vector<std::shared_ptr<R>>& list) {
    std::vector<int> out;
    for (const auto& r : list) out.push_back(r->id());
    return out;
}

class EDSProxyTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        // Scenes: 101 shared (type 1), 102 and 104 of character 2 (type 2, badge), 103 plain.
        WriteTable("EdsTable", R"({"id":1,"edsID":101,"type":1,"character":1},{"id":2,"edsID":102,"type":2,"character":2},
            {"id":3,"edsID":103,"type":3,"character":3},{"id":4,"edsID":104,"type":2,"character":2})");
        // Dialogues: 1 (type 3), 4002 (type 2 of character 2), 5 (type 1, shared), 6 (type 4).
        WriteTable("SPDialogueTable", R"({"id":1,"chr":1,"type":3},{"id":4002,"chr":2,"type":2},
            {"id":5,"chr":3,"type":1},{"id":6,"chr":4,"type":4})");
        eds = std::make_shared<EDSProxy>();
    }
    // Counts the events sent while the action runs. The handlers send theirs before returning, so
    // the count is complete when it is read.
    int Posted(GameSystemEvents key, const std::function<void()>& action) {
        int n = 0;
        EventToken token = QEventSystem::Subscribe(key, [&n](int, const EventArgs&) { ++n; });
        action();
        return n;
    }
    std::shared_ptr<EDSProxy> eds;
};

TEST_F(EDSProxyTest, AFullSceneFetchGroupsByRowAndKeepsTheFirstRecordOfAnId) {
    // Two separate objects share id 102 and differ in state, so both the pointer and the state
    // tell which of them the id map kept.
    auto first = Scene(102, 2, 0);
    auto repeat = Scene(102, 2, 1);
    RecordPtr reply = Reply<SprotoType::PGetEDS::response>(std::vector{Scene(101, 3), first, repeat, Scene(103, 3),
                                                                       Scene(999, 1), Scene(104, 7)});
    const int posted = Posted(GameSystemEvents::OnEDSDataUpdate, [&] { eds->OnReceiveGetAllEDS(reply); });
    EXPECT_EQ(posted, 0);

    EXPECT_EQ(eds->allEDSDic.at(102), first);
    // Comparing pointers, not contents: the proxy must hold the reply's own list, repeats and
    // ungrouped records included.
    EXPECT_EQ(eds->allDatasList, std::static_pointer_cast<SprotoType::PGetEDS::response>(reply)->data());
    EXPECT_EQ(Ids(*eds->allDatasList), (std::vector<int>{101, 102, 102, 103, 999, 104}));
    ASSERT_EQ(eds->GetAllDatas().size(), 5u);  // keys 0 to 4, whatever the records
    EXPECT_EQ(Ids(eds->edsDatas.at(0)), (std::vector<int>{101}));  // type 1: shared, whatever its chr
    EXPECT_EQ(Ids(eds->edsDatas.at(2)), (std::vector<int>{102, 102}));
    EXPECT_EQ(Ids(eds->edsDatas.at(3)), (std::vector<int>{103}));
    EXPECT_TRUE(eds->edsDatas.at(1).empty());  // 999 has no row: id map and full list only
    EXPECT_TRUE(eds->allEDSDic.count(999));
    EXPECT_TRUE(eds->allEDSDic.count(104));  // chr 7 has no owner list
    EXPECT_EQ(eds->GetState(102), 0);
    EXPECT_EQ(eds->GetState(5), 0);

    // A failed fetch changes nothing; a later one replaces everything.
    eds->OnReceiveGetAllEDS(Reply<SprotoType::PGetEDS::response>(std::vector{Scene(103, 3)}, 7));
    // Six is the count from the first fetch; the failed reply carried one record, which must not
    // have been taken.
    EXPECT_EQ(eds->allDatasList->size(), 6u);
    eds->OnReceiveGetAllEDS(Reply<SprotoType::PGetEDS::response>(std::vector{Scene(103, 3, 4)}));
    EXPECT_EQ(Ids(*eds->allDatasList), (std::vector<int>{103}));
    EXPECT_EQ(eds->allEDSDic.size(), 1u);
    EXPECT_TRUE(eds->edsDatas.at(2).empty());
    EXPECT_EQ(eds->GetState(103), 4);
}

TEST_F(EDSProxyTest, APushReplacesAKnownRecordInPlaceAndAppendsANewOne) {
    // Scene 103 has chr 2 here although its row names character 3. It is grouped under 2, because
    // a row of a type other than 1 leaves the choice to the record.
    eds->OnReceiveGetAllEDS(Reply<SprotoType::PGetEDS::response>(std::vector{Scene(102, 2), Scene(103, 2), Scene(101, 1)}));
    auto replaced = Scene(102, 2, 5);
    const int posted = Posted(GameSystemEvents::OnEDSDataUpdate, [&] {
        // One push covers three cases: 102 is known and replaced at index 0, 104 is new and
        // appended to list and group, and 998 has no row and is appended to the full list only.
        eds->OnUpdateEDSData(PushOf<SprotoType::PUpdateEDSData::request>(std::vector{replaced, Scene(104, 2), Scene(998, 2)}));
    });
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(Ids(*eds->allDatasList), (std::vector<int>{102, 103, 101, 104, 998}));
    EXPECT_EQ(eds->allDatasList->at(0), replaced);
    EXPECT_EQ(Ids(eds->edsDatas.at(2)), (std::vector<int>{102, 103, 104}));  // 998: no row, no group
    EXPECT_EQ(eds->edsDatas.at(2).at(0), replaced);
    EXPECT_EQ(eds->allEDSDic.at(102), replaced);
    EXPECT_EQ(eds->allEDSDic.at(998)->chr(), 2);

    // A push before the first fetch makes the owner lists first.
    auto early = std::make_shared<EDSProxy>();
    early->OnUpdateEDSData(PushOf<SprotoType::PUpdateEDSData::request>(std::vector{Scene(104, 2), Scene(101, 3)}));
    ASSERT_EQ(early->edsDatas.size(), 5u);
    EXPECT_EQ(Ids(early->edsDatas.at(2)), (std::vector<int>{104}));
    EXPECT_EQ(Ids(early->edsDatas.at(0)), (std::vector<int>{101}));
    EXPECT_EQ(Ids(*early->allDatasList), (std::vector<int>{104, 101}));
}

// Neither event is expected, since this push only fills slots that are read on demand. The two
// pushes name different characters, so the second must leave the 12 of the first alone.
TEST_F(EDSProxyTest, PushedScenesFillOnlyTheirOwnSlots) {
    eds->OnRegister();
    int posted = Posted(GameSystemEvents::OnEDSDataUpdate, [&] { eds->OnUpdatePushEDS(PushSlots({0, 12, 0, 0})); });
    posted += Posted(GameSystemEvents::OnEDSPushUpdate, [&] { eds->OnUpdatePushEDS(PushSlots({0, 0, 103, 0})); });
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(eds->pushDialogs, (std::vector<int>{0, 12, 103, 0}));
    // A 0 never clears a slot; entries past the fourth have no slot.
    eds->OnUpdatePushEDS(PushSlots({101, 0, 0, 0, 104, 7}));
    EXPECT_EQ(eds->pushDialogs, (std::vector<int>{101, 12, 103, 0}));

    // Each case gives a character, the expected slot value and the expected edsID. Character 2
    // separates the two look-ups: its slot holds 12, but no row matches, so one returns 12 and the
    // other -1.
    struct Case {
        int chr, push, request;
    } cases[] = {{1, 101, 101}, {2, 12, -1} /* no row: logged */, {3, 103, 103}, {4, 0, -1},
                 {0, 0, -1},    {5, 0, -1},  {-1, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(eds->GetPushEDS(c.chr), c.push) << c.chr;
        EXPECT_EQ(eds->RequestPushEDS(c.chr), c.request) << c.chr;
    }
    // Only character 2 reaches the log. The empty slot and the characters out of range return -1
    // before a row is looked up.
    EXPECT_EQ(LogCount("dlg == null || !dialog.aiPush"), 1);
    eds->OnRemove();
}

TEST_F(EDSProxyTest, TheSceneBadgeFollowsTheUnplayedScenesOfACharacter) {
    // For character 2, scene 102 is in state 1 and 104 in state 0, and the one in state 0 is
    // enough. The scenes of characters 3 and 1 are in state 0 as well, so only the type of their
    // rows keeps those badges off.
    eds->OnReceiveGetAllEDS(Reply<SprotoType::PGetEDS::response>(std::vector{Scene(102, 2, 1), Scene(104, 2, 0),
                                                                            Scene(103, 3, 0), Scene(101, 1, 0)}));
    EXPECT_TRUE(eds->GetRedPoint({EDSProxy::kSceneBadge, 2}));
    EXPECT_FALSE(eds->GetRedPoint({EDSProxy::kSceneBadge, 3}));  // type 3
    EXPECT_FALSE(eds->GetRedPoint({EDSProxy::kSceneBadge, 1}));  // type 1
    // A question without a character is answered with false instead of matching scenes of any
    // character.
    EXPECT_FALSE(eds->GetRedPoint({EDSProxy::kSceneBadge, {}}));
    EXPECT_FALSE(eds->GetRedPoint({EDSProxy::kSceneBadge, {}}));
    EXPECT_FALSE(eds->GetRedPoint({50007, 2}));
    // The last unplayed type-2 scene of character 2 is played.
    eds->OnUpdateEDSData(PushOf<SprotoType::PUpdateEDSData::request>(std::vector{Scene(104, 2, 1)}));
    EXPECT_FALSE(eds->GetRedPoint({EDSProxy::kSceneBadge, 2}));
}

TEST_F(EDSProxyTest, DialogueRecordsGroupInTenListsAndTheReplayListKeepsDialogueOne) {
    // Before any fetch the replay list still has keys 0 to 4.
    auto before = eds->GetAllVideoSpDialog();
    ASSERT_EQ(before.size(), 5u);
    for (const auto& [key, list] : before) EXPECT_TRUE(list.empty()) << key;

    auto d1 = SpDialog(1, 1);
    // The reply repeats 4002 with state 9, which the group keeps as a second entry while the id
    // map stays with state 0. Dialogue 5 has chr 3 but a type 1 row and moves to key 0; 77 has a
    // valid chr but no row, so it joins no group.
    eds->OnReceiveAllSPDialog(Reply<SprotoType::PGetSPDialogs::response>(
        std::vector{d1, SpDialog(4002, 2), SpDialog(5, 3), SpDialog(6, 4), SpDialog(4002, 2, 9), SpDialog(77, 9)}));
    EXPECT_EQ(eds->GetAllSpDialog().size(), 10u);
    EXPECT_EQ(Ids(eds->GetSPDialogByChr(0)), (std::vector<int>{5}));
    EXPECT_EQ(Ids(eds->GetSPDialogByChr(2)), (std::vector<int>{4002, 4002}));
    EXPECT_TRUE(eds->GetSPDialogByChr(9).empty());  // 77 has no row
    EXPECT_TRUE(eds->GetSPDialogByChr(12).empty());
    EXPECT_EQ(eds->allSPDic.at(4002)->state(), 0);
    EXPECT_TRUE(eds->HasSpDlg(2, 4002));
    // The right id under the wrong character is not found, because the search never leaves the
    // owner list asked for.
    EXPECT_FALSE(eds->HasSpDlg(3, 4002));
    EXPECT_FALSE(eds->HasSpDlg(12, 4002));
    EXPECT_EQ(eds->GetSpDlg(1, 1), d1);
    EXPECT_EQ(eds->GetSpDlg(12, 1), nullptr);

    auto video = eds->GetAllVideoSpDialog();
    ASSERT_EQ(video.size(), 5u);
    EXPECT_EQ(Ids(video.at(0)), (std::vector<int>{5}));          // type 1
    EXPECT_EQ(Ids(video.at(1)), (std::vector<int>{1}));          // dialogue 1, whatever its type
    EXPECT_EQ(Ids(video.at(2)), (std::vector<int>{4002, 4002}));  // type 2
    EXPECT_TRUE(video.at(4).empty());                            // type 4
    // Emptying a list in the result must leave the stored one whole; only the records are shared.
    video.at(1).clear();
    EXPECT_EQ(eds->GetSPDialogByChr(1).size(), 1u);  // a new map: nothing stored changes

    const int posted = Posted(GameSystemEvents::OnUpdateSpDialogDate, [&] {
        // Both pushed ids are known, so nothing is appended: dialogue 1 takes state 3 in its old
        // place, and the full list keeps its order and its second 4002.
        eds->OnUpdateSpDialogDate(PushOf<SprotoType::PUpdateSPDialogData::request>(std::vector{SpDialog(1, 1, 3), SpDialog(6, 4)}));
    });
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(eds->GetSpDlg(1, 1)->state(), 3);
    EXPECT_EQ(Ids(eds->GetSPDialogByChr(4)), (std::vector<int>{6}));
    EXPECT_EQ(Ids(*eds->allSpDatasList), (std::vector<int>{1, 4002, 5, 6, 4002, 77}));
}

TEST_F(EDSProxyTest, SweetDreamsAreReplacedByAFetchAndMergedByAPush) {
    eds->OnReceiveGetDreams(Reply<SprotoType::PGetDreams::response>(std::vector{Dream(1), Dream(2)}));
    auto copy = eds->GetSweetDream();
    copy.clear();
    EXPECT_EQ(eds->GetSweetDream().size(), 2u);

    // Dream 9 must not appear and dreams 1 and 2 must stay. This failure is also logged with its
    // result, here 3.
    eds->OnReceiveGetDreams(Reply<SprotoType::PGetDreams::response>(std::vector{Dream(9)}, 3));
    EXPECT_EQ(LogCount("OnReceiveGetDreams 3"), 1);
    EXPECT_EQ(Ids(eds->GetSweetDream()), (std::vector<int>{1, 2}));

    const int posted = Posted(GameSystemEvents::OnSweetDreamEdsUpdate, [&] {
        // Dream 2 is replaced at index 1 and now has state 1, dream 3 goes to the end, and dream
        // 1, absent from the push, is kept.
        eds->OnUpdateDreamData(PushOf<SprotoType::PUpdateDreamData::request>(std::vector{Dream(2, 1), Dream(3)}));
    });
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(Ids(eds->GetSweetDream()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(eds->GetSweetDream().at(1)->state(), 1);
}

}  // namespace
}  // namespace Norvane
