// The detective family of the shared service: the login fetch, the three push merges, the
// queries of an empty or closed notebook, the sub-word expansion and the answer and reward
// requests over a test server.
#include "storymodes/detective/DetectiveTestSupport.h"

#include "core/events/EventSubscriptions.h"
#include "core/events/GameSystemEvents.h"
#include "player/DetectiveFacts.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PAnswerDetectiveQuestion.h"
#include "protocol/SprotoType/PGetDetectiveThemeReward.h"
#include "protocol/SprotoType/PGetDetetiveData.h"
#include "protocol/SprotoType/PUpdateDetectiveNoteData.h"
#include "protocol/SprotoType/PUpdateDetectiveNoteItemData.h"
#include "protocol/SprotoType/PUpdateDetectiveThemeData.h"
#include "storymodes/detective/DetectiveNodeExtension.h"
#include "storymodes/detective/DetectiveNodeModel.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace detectivetest;
using SprotoType::DetectiveNoteData;

// Seeds a small theme table and counts update events, which lets a test tell a push that announced
// itself from a fetch that did not.
class CommonDetectiveTest : public DetectiveTest {
protected:
    void SetUp() override {
        DetectiveTest::SetUp();
        // Case 1 lists chapters 11 and 12, case 2 lists none, and case 3 lists 31, which has no
        // row here. That is enough for an unlock test, because chapter states come from the
        // notebook record and not from this table.
        WriteTable("DetectiveThemeTable", ThemeRow(1, 1, "11;12", 1) + "," + ThemeRow(2, 1, "", 2) + "," +
                                              ThemeRow(3, 1, "31", 3) + "," + ThemeRow(11, 2, "-1", 1));
        heard.Listen(GameSystemEvents::OnDetectiveDataUpdate, [this](int, const EventArgs&) { ++updates; });
    }
    int updates = 0;
    EventSubscriptions heard;
};

// The refusal has to come first: the null check on the record holds only while no successful reply
// has filled it.
TEST_F(CommonDetectiveTest, TheLoginFetchReplacesTheRecordOnlyOnSuccess) {
    for (int result : {5, 0}) {
        server.SetHandler(Protocol::PGetDetetiveData::Tag, [result](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetDetetiveData::response>();
            rsp->set_result(result);
            // The refused reply carries full data as well, so a record that stays null shows that
            // the result code stopped the store and not a lack of data.
            auto data = std::make_shared<DetectiveNoteData>();
            data->set_state(1);
            data->set_theme_data(ThemeMap({Theme(11, 2)}));
            rsp->set_data(data);
            return testkit::FakeGameServer::Reply{rsp, result, {}};
        });
        CommonDetective::RequestDetectiveData(*common);
        // The record changes in the reply callback, so the checks must wait for this.
        ASSERT_TRUE(Settled());
        if (result != 0) {
            EXPECT_EQ(common->detectiveData, nullptr);
            EXPECT_EQ(CommonDetective::GetDetectiveThemeData(11)->state(), -1);
        } else {
            // State 2 is the lowest that counts as finished.
            EXPECT_TRUE(CommonDetective::IsDetectiveFinish(11));
            auto* cases = Ports::Find<DetectiveFacts>();
            ASSERT_NE(cases, nullptr);
            EXPECT_TRUE(cases->IsFinished(11)) << "the player layer reads the same answer";
            EXPECT_EQ(cases->ThemeState(11), 2);
        }
    }
    EXPECT_EQ(updates, 0) << "a fetch posts nothing";
}

TEST_F(CommonDetectiveTest, ANotebookPushKeepsTheHeldNoteItemsButTakesItsStateAndThemes) {
    // Held are a closed notebook, word 7 and chapter 11 at state 1. The push offers state 1, words
    // 8 and 9 and chapter 12, so each part's merge rule can be seen on its own.
    SetNotebook(0, {7}, {Theme(11, 1, {{101, 1}})});
    auto push = std::make_shared<SprotoType::PUpdateDetectiveNoteData::request>();
    auto data = std::make_shared<DetectiveNoteData>();
    data->set_state(1);
    data->set_note_item_data(NoteMap({8, 9}));
    data->set_theme_data(ThemeMap({Theme(12, 0)}));
    push->set_data(data);
    // The handler is called directly, so the merge and the event are done when it returns and
    // nothing has to settle.
    CommonDetective::OnUpdateDetectiveNoteData(*common, push);
    EXPECT_TRUE(CommonDetective::IsDetectiveNoteItemUnlock(7));
    EXPECT_FALSE(CommonDetective::IsDetectiveNoteItemUnlock(8));
    EXPECT_EQ(CommonDetective::NotebookState(), 1);
    EXPECT_EQ(CommonDetective::GetDetectiveThemeData(11)->state(), 1) << "kept";
    EXPECT_EQ(CommonDetective::GetDetectiveThemeData(12)->state(), 0) << "added";
    EXPECT_EQ(updates, 1);

    // Word 8, ignored a moment ago, is accepted once it comes by the note item push. It joins 7
    // instead of replacing it, and the event count goes from 1 to 2.
    auto items = std::make_shared<SprotoType::PUpdateDetectiveNoteItemData::request>();
    items->set_data(NoteMap({8}));
    CommonDetective::OnUpdateDetectiveNoteItemData(*common, items);
    EXPECT_TRUE(CommonDetective::IsDetectiveNoteItemUnlock(8));
    EXPECT_TRUE(CommonDetective::IsDetectiveNoteItemUnlock(7));
    EXPECT_EQ(updates, 2);
}

TEST_F(CommonDetectiveTest, AThemePushReplacesTheChapterWholeSoDroppedQuestionsReadLocked) {
    SetNotebook(1, {}, {Theme(11, 1, {{101, 2}, {102, 1}})});
    auto push = std::make_shared<SprotoType::PUpdateDetectiveThemeData::request>();
    // The pushed chapter 11 lists question 101 alone. The stored theme is swapped and its
    // questions are not merged, so 102 drops from state 1 to the placeholder's 0.
    push->set_data(ThemeMap({Theme(11, 1, {{101, 2}})}));
    CommonDetective::OnUpdateDetectiveThemeData(*common, push);
    EXPECT_EQ(CommonDetective::GetDetectiveQuestionData(11, 101)->state(), 2);
    EXPECT_EQ(CommonDetective::GetDetectiveQuestionData(11, 102)->state(), 0);
    EXPECT_EQ(CommonDetective::GetDetectiveQuestionData(99, 101)->state(), 0) << "no such theme";
    EXPECT_EQ(updates, 1);
}

TEST_F(CommonDetectiveTest, APushBeforeTheLoginRecordMergesIntoAnEmptyClosedNotebook) {
    // The merge makes an empty record just when none is held, so this premise is checked before
    // the push.
    ASSERT_EQ(common->detectiveData, nullptr);
    auto push = std::make_shared<SprotoType::PUpdateDetectiveThemeData::request>();
    push->set_data(ThemeMap({Theme(11, 1)}));
    CommonDetective::OnUpdateDetectiveThemeData(*common, push);
    ASSERT_NE(common->detectiveData, nullptr);
    EXPECT_EQ(CommonDetective::NotebookState(), 0);
    EXPECT_EQ(CommonDetective::GetDetectiveThemeData(11)->state(), 1);
    // Chapter 11 at state 1 would be enough for case 1, but the record made by the push has state
    // 0, and that is tested before the chapters.
    EXPECT_FALSE(CommonDetective::IsDetectiveUnlock(1)) << "closed until the server opens it";
    // Themes and note items are kept in separate maps, so theme 11 does not unlock word 11.
    EXPECT_FALSE(CommonDetective::IsDetectiveNoteItemUnlock(11));
    EXPECT_EQ(updates, 1);
}

TEST_F(CommonDetectiveTest, UnknownThemesReadLockedAndAreNotStoredAndCasesOpenOnlyInAnOpenNotebook) {
    EXPECT_EQ(CommonDetective::GetDetectiveThemeData(11)->state(), -1) << "no record at all";
    EXPECT_FALSE(CommonDetective::IsDetectiveUnlock(1));
    // Chapter 11 at 0 is at the lowest state that opens a case, and 31 at 3 is at the highest, yet
    // neither helps while the notebook's own state is 0.
    SetNotebook(0, {}, {Theme(11, 0), Theme(31, 3)});
    EXPECT_FALSE(CommonDetective::IsDetectiveUnlock(1)) << "closed notebook";
    // Written straight into the held record, so the notebook state is the one difference between
    // the checks before and after.
    common->detectiveData->set_state(1);
    struct Case {
        int id;
        bool open;
    };
    // Case 1 opens through 11 although 12 has no record, and case 3 opens through 31 although 31
    // has no table row.
    for (const Case& c : {Case{1, true}, Case{2, false} /* no chapters */, Case{3, true}, Case{99, false} /* no row */})
        EXPECT_EQ(CommonDetective::IsDetectiveUnlock(c.id), c.open) << c.id;
    EXPECT_EQ(CommonDetective::GetDetectiveThemeData(77)->state(), -1);
    // The lookup must not insert: a stored placeholder would make an unknown theme look like one
    // the server had sent.
    EXPECT_EQ(common->detectiveData->theme_data()->count(77), 0u);
    EXPECT_FALSE(CommonDetective::IsDetectiveFinish(77));
    EXPECT_FALSE(CommonDetective::IsDetectiveFinish(11));
    EXPECT_TRUE(CommonDetective::IsDetectiveFinish(31));
}

TEST_F(CommonDetectiveTest, SubWordsFollowTheProcessesInOrderKeepingRepeatsAndSkippingMissingRows) {
    // Word 10 runs processes 1;5;2. Process 1 yields 21 and 22, and process 2 yields 22 again, so
    // the result is 21, 22, 22: repeats are kept.
    WriteTable("DetectiveProcessTable", ProcessRow(1, 1, "21;22", 0) + "," + ProcessRow(2, 2, "22;99", 0));
    WriteTable("DetectiveNodeTable", NodeRow(10, 11, 1, "a", "1;5;2") + "," + NodeRow(11, 11, 1, "b", "-1") + "," +
                                         NodeRow(12, 11, 1, "c", "") + "," + NodeRow(21, 11, 2, "x") + "," +
                                         NodeRow(22, 11, 2, "y"));
    // Compares ids, which read better than row pointers in a failure. The lookup is dereferenced
    // at once, so each word passed in needs a node row.
    auto ids = [](int word) {
        std::vector<int> out;
        for (const DetectiveNode* n :
             DetectiveNodeExtension::GetSubWords(*DetectiveNodeModel::Instance().GetDetectiveNodeById(word)))
            out.push_back(n->id);
        return out;
    };
    EXPECT_EQ(ids(10), (std::vector<int>{21, 22, 22})) << "process 5 has no row, word 99 neither";
    EXPECT_TRUE(ids(11).empty());
    EXPECT_TRUE(ids(12).empty());
}

TEST_F(CommonDetectiveTest, AnAnswerIsRightOnlyForOneAndARefusalCallsNothing) {
    struct Case {
        int result, verdict;
        // Empty means that the callback must not run, which a plain bool could not tell from a
        // wrong answer.
        std::optional<bool> heard;
    };
    // The last case pairs the right verdict 1 with result 7: the refusal has to win.
    for (const Case& c : {Case{0, 1, true}, Case{0, 2, false}, Case{0, 0, false}, Case{7, 1, std::nullopt}}) {
        server.SetHandler(Protocol::PAnswerDetectiveQuestion::Tag, [c](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PAnswerDetectiveQuestion::response>();
            rsp->set_result(c.result);
            rsp->set_right_or_wrong(c.verdict);
            return testkit::FakeGameServer::Reply{rsp, c.result, {}};
        });
        // Declared inside the loop, so a round whose callback stays silent cannot inherit the
        // verdict of the round before.
        std::optional<bool> got;
        CommonDetective::RequestAnswerDetectiveQuestion(11, 101, {22, 21}, [&](bool right) { got = right; });
        ASSERT_TRUE(Settled());
        EXPECT_EQ(got, c.heard) << c.result << "/" << c.verdict;
        // Checked in the refused round too, since the request goes out before the result is known.
        auto req = Last<SprotoType::PAnswerDetectiveQuestion::request>(Protocol::PAnswerDetectiveQuestion::Tag);
        ASSERT_TRUE(req && req->note_item_ids());
        EXPECT_EQ(req->theme_id(), 11);
        EXPECT_EQ(req->question_id(), 101);
        // 22 before 21 shows that the ids are not sorted on the way.
        EXPECT_EQ(*req->note_item_ids(), (std::vector<int32_t>{22, 21}));
    }
}

TEST_F(CommonDetectiveTest, ARewardClaimHandsTheItemsOnlyOnSuccess) {
    for (int result : {3, 0}) {
        server.SetHandler(Protocol::PGetDetectiveThemeReward::Tag, [result](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetDetectiveThemeReward::response>();
            rsp->set_result(result);
            // The refused reply holds the item as well, so zero calls can come only from the
            // result code.
            auto item = std::make_shared<SprotoType::ItemData>();
            item->set_item_id(1);
            item->set_count(50);
            rsp->set_items(std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>(1, item));
            return testkit::FakeGameServer::Reply{rsp, result, {}};
        });
        // Calls are counted apart from items, because a callback with an empty list would
        // otherwise pass for no callback.
        int calls = 0;
        std::size_t count = 0;
        CommonDetective::RequestGetDetectiveThemeReward(11, [&](const sproto::RecordList<SprotoType::ItemData>& items) {
            ++calls;
            count = items ? items->size() : 0;
        });
        ASSERT_TRUE(Settled());
        EXPECT_EQ(calls, result == 0 ? 1 : 0);
        EXPECT_EQ(count, result == 0 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace Norvane
