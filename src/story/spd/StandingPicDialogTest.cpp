// The dialogue entries and the end of a dialogue: which box plays it, what the opener gets back,
// the finish report and its reply, replays, static lines, and documents that cannot be played.
#include "story/spd/SPDialogPlayerTestSupport.h"
#include "ui/dialogs/OpenRewardBox.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "navigation/PlayPlaceDialogue.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "story/spd/StandingPicDialog.h"
#include "ui/audio/AudioType.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/PopWndManager.h"
#include "story/spd/ShowArticleBranch.h"
#include "engine/Finder.h"
#include "engine/ui/Canvas.h"

namespace Norvane {
namespace {

using namespace spdtest;

// Two lines and an ending of index 3: an aside, then character 1 in the middle.
Doc TwoLines(int type = 3) {
    // The first number of Ending is the node id that links point to, the second the index the
    // opener gets back. Here a link to ending 1 calls back with 3.
    Doc doc;
    doc.type = type;
    doc.Block(Node(0).Aside(ToBlock(1, "傍晚。")));
    doc.Block(Node(1).Role(0, 1, ToEnding(1, "你好。")));
    doc.Ending(1, 3);
    return doc;
}

class StandingPicDialogTest : public SPDialogPlayerTest {
protected:
    // Plays the open dialogue to its end, tapping whenever a line is complete.
    void PlayThrough(double maxSeconds = 20) {
        // The condition also drives the dialogue: on each check it taps if the line is complete
        // and nothing holds the walk, and it turns true when the panel is gone. It picks no
        // choices, so it suits documents made of plain lines.
        world.StepUntil(
            [&] {
                // Fetched anew on each check, because the tap of an earlier round may have closed
                // the panel.
                StandingPicDialogPanel* p = Panel();
                if (!p) return true;
                if (p->isShowComplete && p->canStart && !p->isEnd && !p->typingRoutine()) p->OnNextTipsClick();
                return false;
            },
            maxSeconds);
        // Leaves time for what follows the close, such as a delayed callback.
        world.Step(1.5);
    }
    // The report has to travel to the test server, so this pumps until it arrives and does not
    // look just once.
    bool ServerGotReport() {
        return PumpUntil([&] { return !Reports().empty(); });
    }
};

TEST_F(StandingPicDialogTest, StartWithoutADialogueCallsBackAtOnceAndOpensNothing) {
    // -7 stands for "not called", so that the 0 of the callback can be told from an untouched
    // value.
    int got = -7;
    StandingPicDialog::Start(UILevel::Level2, StandingPicDialog::kNoDialogue, [&](int e) { got = e; });
    EXPECT_EQ(got, 0);
    StandingPicDialog::Start(UILevel::Level2, StandingPicDialog::kNoDialogue, nullptr);  // nothing to call
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(StandingPicDialogTest, AShowType2DialogueGoesToTheSimpleBoxExceptOnADirectOpen) {
    WriteTable("SPDialogueTable", Row(8, true, true, 2));
    WriteDoc(8, TwoLines());
    // The simple box counts as asked for if its panel is open or if the manager logged that it
    // cannot build one; either shows where the entry sent the dialogue.
    auto simpleBoxAsked = [&] {
        return UIMgr::GetPanel("SimpleDialogPanel") != nullptr ||
               LogCount("SimpleDialogPanel: no template and no panel class") > 0;
    };
    StandingPicDialog::Start(UILevel::Level2, 8, [](int) {});
    EXPECT_TRUE(simpleBoxAsked()) << LogText();
    EXPECT_EQ(Panel(), nullptr);
    // Without this the message of the first entry would still be in the log and would satisfy the
    // check for StartRecord.
    world.ClearLogs();
    StandingPicDialog::StartRecord(UILevel::Level2, 8, [](int) {}, std::make_shared<SprotoType::SPDialogData>(), true);
    EXPECT_TRUE(simpleBoxAsked());
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_NE(Play(8), nullptr);  // the direct open
    EXPECT_TRUE(Panel()->proxy->HasDocument());
}

TEST_F(StandingPicDialogTest, TheEntryOpenerPlaysAMapPlacesDialogueWithItsBackground) {
    WriteTable("SPDialogueTable", Row(8));
    WriteDoc(8, TwoLines());
    // The background value is id * 100 + hour: 1005 * 100 + 13 = 100513, that is background 1005
    // at 13 o'clock.
    Ports::Call(PlayPlaceDialogue{8, 13 + 1005 * 100});
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->uiLevel(), UILevel::Level1);
    EXPECT_EQ(Panel()->mData->m_SPDialogMsgBody.Id, 8);
    EXPECT_EQ(Panel()->mData->bg_id, 100513) << "the place's hour travels to the finish report";
}

TEST_F(StandingPicDialogTest, TheRecordReplaysItsDigitsAndSkipsOtherCharacters) {
    struct Case {
        const char* data;
        std::vector<int> picks;
    };
    // Each digit is the index of a picked link, in the order of play. An empty text is still a
    // record, one with no picks, and differs from having no record at all, which gives nullopt.
    for (const Case& c : {Case{"021", {0, 2, 1}}, Case{"1x2", {1, 2}}, Case{"", {}}}) {
        StandingPicDialogPanelData data;
        data.record = std::make_shared<SprotoType::SPDialogData>();
        data.record->set_data(c.data);
        EXPECT_EQ(data.GetRecord(), std::optional<std::vector<int>>(c.picks)) << c.data;
    }
    EXPECT_EQ(StandingPicDialogPanelData().GetRecord(), std::nullopt);
}

TEST_F(StandingPicDialogTest, ALivePlayReportsChoicesAwardsBackgroundAndOutfitsThenCallsBackWithTheIndex) {
    // Award node 1 is passed twice through a loop; the choices pick links 1 and then 0.
    Doc doc;
    // The path: pick 1 leads to award node 1, then choice node 2; pick 1 goes back to node 1 and
    // again to node 2; pick 0 takes the ending. This gives the data "110" and node 1 twice in the
    // rewards.
    doc.Block(Node(0).Player({ToBlock(1, "去"), ToBlock(1, "也去")}));
    Node award = Node(1).Role(0, 1, ToBlock(2, "谢谢。"));
    // The report names the node that gave the award, not the award: the rewards hold 1, the node
    // id, and not 5.
    award.award = 5;
    doc.Block(award);
    doc.Block(Node(2).Player({ToEnding(1, "走吧"), ToBlock(1, "再来")}));
    doc.Ending(1, 4);
    WriteTable("SPDialogueTable", Row(9));
    WriteDoc(9, doc);
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = 9;
    data->bg_id = 213;
    data->EndingCallback = [&](int e) { endings.push_back(e); };
    std::vector<int> rewarded;
    // Filled from the server's reply and not from the document, so it is waited for separately
    // after the report has arrived.
    data->requestFinishCb = [&](const StandingPicDialogPanelData::ItemList& items) {
        for (const auto& i : items) rewarded.push_back(i->item_id());
    };
    ASSERT_NE(Open(data), nullptr);
    world.Step(1.5);
    for (int pick : {1, 1, 0}) {
        ASSERT_TRUE(Panel()->playerSeleteView()->activeSelf());
        Panel()->OnSelecteItem(Panel()->curBlockNode->linkPort[static_cast<std::size_t>(pick)], pick);
        world.Step(1.0);
        // The picked choice is first shown as a line of its own, and this tap leaves it. After
        // pick 0 it leads to the ending, so the loop stops there.
        Tap();
        world.Step(1.0);
        if (pick == 0) break;
        Tap();  // the award line
        world.Step(0.5);
    }
    ASSERT_TRUE(ServerGotReport());
    world.Step(0.5);
    auto report = Reports().front();
    EXPECT_EQ(report->id(), 9);
    EXPECT_EQ(report->data(), "110");
    EXPECT_EQ(*report->rewards(), (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(report->bg_id(), 213);
    EXPECT_EQ(report->fashion(), "1,0,");  // character 1 on stage, no outfit worn
    EXPECT_EQ(endings, (std::vector<int>{4}));
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !rewarded.empty(); }));
    EXPECT_EQ(rewarded, (std::vector<int>{1, 2}));
}

TEST_F(StandingPicDialogTest, NoReportOnAReplayOrForARowThatAsksNoneButTheOpenerHearsTheEnd) {
    // Two separate reasons for no report: the row of 10 asks for none, while 11 would be reported
    // if it were not a replay.
    WriteTable("SPDialogueTable", Row(10, false) + "," + Row(11));
    WriteDoc(10, TwoLines());
    WriteDoc(11, TwoLines());
    ASSERT_NE(Play(10), nullptr);
    PlayThrough();
    auto record = std::make_shared<SprotoType::SPDialogData>();
    StandingPicDialog::StartRecord(UILevel::Level2, 11, [&](int e) { endings.push_back(e); }, record, false);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->canBreak);  // a replay may always skip
    PlayThrough();
    EXPECT_EQ(endings, (std::vector<int>{3, 3}));
    // Gives a report that was sent after all the time to reach the server before the count is
    // taken.
    world.StepFrames(30);
    EXPECT_EQ(server.CountOf(Protocol::PFinishSPDialogs::Tag), 0u);
}

TEST_F(StandingPicDialogTest, ARefusedReportChangesNothingAndAnAcceptedOneQueuesTheRewardBox) {
    WriteTable("SPDialogueTable", Row(12));
    WriteDoc(12, TwoLines());
    uitest::StandDialogTables::Stand().items = uitest::EveryItem("item");
    // The refusal comes first, because the log is kept across both rounds: reward messages from an
    // accepted round would otherwise count against the refused one.
    for (int result : {5, 0}) {
        finishResult = result;
        int calls = 0;
        auto data = std::make_shared<StandingPicDialogPanelData>();
        data->m_SPDialogMsgBody.Id = 12;
        data->requestFinishCb = [&](const StandingPicDialogPanelData::ItemList&) { ++calls; };
        ASSERT_NE(Open(data), nullptr);
        PlayThrough();
        // The server's count runs on over both rounds, so one report is expected after the first
        // and two after the second.
        ASSERT_TRUE(PumpUntil([&] { return server.CountOf(Protocol::PFinishSPDialogs::Tag) == (result ? 1u : 2u); }));
        // The accepted reply may come in well after the server has counted the report.
        if (result == 0) {
            ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
        }
        // A refused reply has no visible effect to wait for, so some frames pass before calls is
        // checked to be still 0.
        world.StepFrames(20);
        EXPECT_EQ(calls, result ? 0 : 1) << result;
        bool rewardQueued = false;
        for (const PopWndParam& w : PopWndManager::Instance()->waiting())
            rewardQueued |= w.wndName == OpenRewardBox::port.name;
        // The box is queued, or already shown (and perhaps gone again with nothing in it to show).
        const bool rewardAsked = rewardQueued || LogCount("On Show RewardPanel") > 0 ||
                                 LogCount("port OpenRewardBox is not provided") > 0;
        EXPECT_EQ(rewardAsked, result == 0) << result << "\n" << LogText();
    }
}

TEST_F(StandingPicDialogTest, EndingsSaveTheDialogueExceptInsideAnArticleWhichPlaysItsSound) {
    struct Case {
        int id;
        int type;
        bool saved;
    };
    // Type 0 is the dialogue inside an article: its ending is not saved, it plays a sound and
    // hands its index to ShowArticleBranch. Type 2 is saved, with no sound and no branch.
    for (const Case& c : {Case{20, 0, false}, Case{21, 2, true}}) {
        WriteDoc(c.id, TwoLines(c.type));
        ASSERT_NE(Play(c.id), nullptr);
        std::vector<int> branches;
        // Provided anew for each case, since the handler writes into that case's own list.
        Ports::StandEntry<ShowArticleBranch>([&](const ShowArticleBranch& a) { branches.push_back(a.index); });
        world.Step(1.5);
        Tap();
        world.StepUntil([&] { return Panel()->isShowComplete && !Panel()->typingRoutine(); }, 2);
        Tap();  // the last line: the ending
        EXPECT_EQ(AudioManager::Instance()->IsPlaying(AudioType::Sfx), !c.saved) << c.type;  // 4511
        world.Step(1.5);
        EXPECT_EQ(Panel(), nullptr) << c.type;
        EXPECT_EQ(Spd()->SPDialogIsComplete(c.id), c.saved) << c.type;
        EXPECT_EQ(branches, c.saved ? std::vector<int>{} : std::vector<int>{3}) << c.type;
        // The log is not cleared between the cases, so the ending line appears once after the
        // first and twice after the second: one entry for each dialogue.
        EXPECT_EQ(LogCount("结局:3"), c.id == 20 ? 1 : 2);
    }
}

TEST_F(StandingPicDialogTest, ALinkWithAnEndingAndABlockEnds) {
    Doc doc;
    Link both = ToEnding(1, "再见。");
    both.block = 1;
    doc.Block(Node(0).Aside(both));
    doc.Block(Node(1).Aside(ToEnding(1, "不该到这里。")));
    doc.Ending(1, 6);
    WriteDoc(22, doc);
    ASSERT_NE(Play(22), nullptr);
    PlayThrough();
    EXPECT_EQ(endings, (std::vector<int>{6}));
}

TEST_F(StandingPicDialogTest, ADocumentThatCannotBePlayedEndsAtOnceWithoutAReport) {
    WriteTable("SPDialogueTable", Row(30) + "," + Row(31));
    Doc broken;  // a link to a block node that does not exist
    broken.Block(Node(0).Aside(ToBlock(9, "?")));
    WriteDoc(31, broken);
    // 30 has a table row but no document, 31 has a document with a broken link, and 0 is no
    // dialogue. In each case the opener still hears the end, with 0, so it is not left waiting.
    for (int id : {30, 31, 0}) {  // missing, refused, no dialogue
        endings.clear();
        Play(id);
        world.StepFrames(2);
        EXPECT_EQ(Panel(), nullptr) << id;
        EXPECT_EQ(endings, (std::vector<int>{0})) << id;
    }
    world.StepFrames(20);
    EXPECT_EQ(server.CountOf(Protocol::PFinishSPDialogs::Tag), 0u);
}

TEST_F(StandingPicDialogTest, TheBackButtonEndsWithZeroOnceAndTheTopBarBackCallsOnlyItsCallback) {
    Doc doc = TwoLines();
    doc.bg = "5";  // a background: the end fades out through black for a second
    WriteDoc(40, doc);
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = 40;
    data->showBack = true;
    data->EndingCallback = [&](int e) { endings.push_back(e); };
    ASSERT_NE(Open(data), nullptr);
    EXPECT_TRUE(Panel()->back()->gameObject()->activeSelf());
    world.Step(1.5);
    Panel()->OnBack();
    // Half a second into the one-second fade the panel must still be there, or the second tap
    // below would have nothing to hit.
    world.Step(0.5);
    ASSERT_NE(Panel(), nullptr);
    Panel()->OnBack();  // a second tap during the closing fade
    world.Step(1.5);
    EXPECT_EQ(endings, (std::vector<int>{0}));
    EXPECT_EQ(Panel(), nullptr);

    // The second part opens with both callbacks set. The list of endings keeps the single 0 from
    // the first part, which shows that the top bar's back does not reach EndingCallback.
    int breaks = 0;
    auto withBar = std::make_shared<StandingPicDialogPanelData>();
    withBar->m_SPDialogMsgBody.Id = 40;
    withBar->BreakCallback = [&] { ++breaks; };
    withBar->EndingCallback = [&](int e) { endings.push_back(e); };
    ASSERT_NE(Open(withBar), nullptr);
    ASSERT_NE(Panel(), nullptr) << LogText();
    Engine::GameObject* bar = Engine::FindChild(Panel()->gameObject(), "common_info");
    ASSERT_NE(bar, nullptr);
    // The bar sorts just under its panel: over the panels below it, whatever the panel's order.
    ASSERT_NE(bar->GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(bar->GetComponent<Engine::Canvas>()->sortingOrder(), Panel()->GetComponent<Engine::Canvas>()->sortingOrder() - 1);
    ASSERT_TRUE(world.Press(bar, "back"));
    // Two frames are enough although the document has a background: leaving by the top bar skips
    // the closing fade that OnBack goes through.
    world.StepFrames(2);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(endings, (std::vector<int>{0}));
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(StandingPicDialogTest, StaticLinesTypeOneAfterAnotherAndCallBackWithOneAfterClosing) {
    auto data = std::make_shared<StandingPicDialogPanelData>();
    // The panel takes the lines from this shared queue, so the opener's own data is empty
    // afterwards and must be filled again for another showing.
    data->staticDialog = std::deque<std::string>{"第一句", "第二句"};
    data->staticDialogName = std::string("旁人");
    data->EndingCallback = [&](int e) { endings.push_back(e); };
    ASSERT_NE(Open(data), nullptr);
    EXPECT_FALSE(Panel()->bg()->gameObject()->activeSelf());
    world.Step(1.0);
    EXPECT_EQ(Line(), "第一句");
    EXPECT_EQ(Panel()->nPCNameText()->text(), "旁人");
    Tap();
    world.Step(0.5);
    EXPECT_EQ(Line(), "第二句");
    EXPECT_EQ(data->staticDialog->size(), 0u);  // each line is taken when shown
    Tap();
    world.StepFrames(1);
    EXPECT_EQ(Panel(), nullptr);
    // The callback follows the close by about 0.1 s: nothing yet after 0.05 s, and 1 has arrived
    // after 0.15 s.
    world.Step(0.05);
    EXPECT_TRUE(endings.empty());
    world.Step(0.1);
    EXPECT_EQ(endings, (std::vector<int>{1}));
    EXPECT_EQ(server.CountOf(Protocol::PFinishSPDialogs::Tag), 0u);
}

TEST_F(StandingPicDialogTest, ForcedOutfitsAreWornAndAnnouncedAtTheEnd) {
    // Outfit 10001 belongs to character 1 and has a resource row. 777, the second id forced below,
    // has no row in this table.
    WriteTable("FashionTable", R"({"id":10001,"chr":1,"type":0,"res":"1"})");
    WriteTable("FashionResTable", R"({"id":1,"respath":"skin_chr01T_0suitA"})");
    WriteTable("SPDialogueTable", Row(41, true, true, 1, "10001;777") + "," + Row(42));
    WriteDoc(41, TwoLines());
    WriteDoc(42, TwoLines());
    int changed = 0;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnCharacterSkeletonChanged,
                                               [&](int, const EventArgs&) { ++changed; });
    // 42 forces nothing and plays first, so the single change event comes from 41, and the report
    // of 41 is the second one, at index 1.
    for (int id : {42, 41}) {
        ASSERT_NE(Play(id), nullptr);
        PlayThrough();
    }
    EXPECT_EQ(changed, 1);
    ASSERT_TRUE(PumpUntil([&] { return Reports().size() == 2; }));
    EXPECT_EQ(Reports()[1]->fashion(), "1,0,");  // forced outfits are not part of the text form
}

}  // namespace
}  // namespace Norvane
