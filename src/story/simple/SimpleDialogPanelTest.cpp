// The simple dialog box: typing and its timing, taps, choices, voices, the backlog, and the
// ending's report with the callback after it (also after a refusal).
#include "story/spd/SPDialogPlayerTestSupport.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "story/simple/ChatLogItem.h"
#include "story/simple/SimpleDialogPanel.h"
#include "story/simple/SimpleDialogPanelData.h"
#include "story/spd/SPDialogSelectionItem.h"
#include "ui/audio/AudioType.h"

namespace Norvane {
namespace {

using namespace spdtest;

// Each test writes a dialogue document, opens the box on it with OpenBox and drives it through the
// box's own click handlers, stepping the world to let time pass. Box() looks the panel up afresh
// on each call, so it gives null once the box has closed.
class SimpleDialogPanelTest : public SPDialogPlayerTest {
protected:
    void SetUp() override {
        SPDialogPlayerTest::SetUp();
        // The box is built from the shipped layout, so a part renamed or moved there can fail
        // these tests too.
        CopyShipped("Blueprints/UI/SimpleDialogPanel.json");
    }
    SimpleDialogPanel* Box() const { return UIMgr::GetPanel<SimpleDialogPanel>(); }
    SimpleDialogPanel* OpenBox(int id) {
        auto data = std::make_shared<SimpleDialogPanelData>();
        data->spdId = id;
        // Counting the runs, rather than setting a flag, lets a test tell one run from two.
        data->callback = [this] { ++callbacks; };
        return UIMgr::OpenPanel<SimpleDialogPanel>(UILevel::Level2, data, false);
    }
    // Reads visibleText because text() already holds the whole line while it is still being typed.
    std::string Shown() const { return Box() ? Box()->content_text()->visibleText() : std::string(); }
    bool Complete() {
        // A timeout records a failure with the log, and the comma expression then yields false, so
        // ASSERT_TRUE(Complete()) also stops the test.
        return world.StepUntil([&] { return Box() && Box()->isTypingEnd; }, 5) || (ADD_FAILURE() << LogText(), false);
    }
    std::vector<SPDialogSelectionItem*> Choices() const {
        std::vector<SPDialogSelectionItem*> out;
        // The rows are looked for beside the template, under its parent. Rows already being
        // destroyed can still be found there and would spoil the counts and indexes, so they are
        // skipped.
        Engine::GameObject* list = Box()->selection_temple()->transform()->parent()->gameObject();
        for (SPDialogSelectionItem* r : list->GetComponentsInChildren<SPDialogSelectionItem>(false))
            if (!r->IsDestroying()) out.push_back(r);
        return out;
    }
    int callbacks = 0;
};

TEST_F(SimpleDialogPanelTest, ALineTypesAtOnceTakingItsLengthPlusTwoStepsAndAPause) {
    Doc doc;
    // Play starts at node 0, because SDialogProxy::Load sets currentId to 0; each link then names
    // the node that follows.
    doc.Block(Node(0).Aside(ToBlock(1, "你好呀")));
    doc.Block(Node(1).Aside(ToEnding(1, "第二句话")));
    doc.Ending(1, 1);
    WriteDoc(4, doc);
    ASSERT_NE(OpenBox(4), nullptr);
    EXPECT_EQ(Box()->content_text()->text(), "你好呀");  // typing at once
    const double start = Engine::Time::time();
    world.StepUntil([&] { return Box()->isTypingEnd; }, 3, 0.005);
    // Three characters plus two steps make 5 * 0.025 = 0.125 seconds, and the 0.1 pause brings it
    // to 0.225. The 0.005 frames keep the stepping error well inside the 0.015 tolerance.
    EXPECT_NEAR(Engine::Time::time() - start, 5 * SimpleDialogPanel::kTypeStep + SimpleDialogPanel::kLinePause, 0.015);
    EXPECT_TRUE(Box()->next_tips()->gameObject()->activeSelf());

    Box()->OncontentClick();  // the next line; a tap while it types completes it
    world.Step(0.03);
    EXPECT_FALSE(Box()->isTypingEnd);
    // After 0.03 seconds, little more than one typing step, the four-character line must still be
    // partly hidden; otherwise the next tap would not be tested as one that interrupts typing.
    EXPECT_LT(Box()->content_text()->maxVisibleCharacters(), 4);
    Box()->OncontentClick();
    world.Step(0.03);
    EXPECT_EQ(Shown(), "第二句话");
}

TEST_F(SimpleDialogPanelTest, ATapInThePauseShowsTheNextLineWhole) {
    Doc doc;
    doc.Block(Node(0).Aside(ToBlock(1, "一")));
    doc.Block(Node(1).Aside(ToEnding(1, "第二句话")));
    doc.Ending(1, 1);
    WriteDoc(4, doc);
    ASSERT_NE(OpenBox(4), nullptr);
    // One character plus the two extra steps gives 3, so this count marks the end of typing and
    // the start of the pause. The small frames keep the wait from jumping over the pause.
    world.StepUntil([&] { return Box()->content_text()->maxVisibleCharacters() == 3; }, 1, 0.005);
    Box()->OncontentClick();  // in the pause: the tap stays pending
    ASSERT_TRUE(Complete());
    Box()->OncontentClick();
    world.StepFrames(1, 0.001);
    // Four characters plus two is 6. Without the pending tap, a frame of 0.001 seconds could not
    // have brought the count that far.
    EXPECT_EQ(Box()->content_text()->maxVisibleCharacters(), 6);  // whole at the first step
}

TEST_F(SimpleDialogPanelTest, HeadsNamesVoicesAndTheBacklog) {
    Doc doc;
    Node role = Node(0).Role(0, 1, ToBlock(1, "%name，来了"));
    role.sound = "12";
    doc.Block(role);
    Node player = Node(1).Player({ToBlock(2, "嗯")});
    player.sound = "13";
    doc.Block(player);
    doc.Block(Node(2).Aside(ToEnding(1, "风")));
    doc.Ending(1, 1);
    WriteDoc(4, doc);
    // A row's type and resName give the clip's path: type 5 with v12 leads to Sound/5/v12. The
    // clips are much longer than the first line takes to type, so the silence checked after the
    // tap comes from moving on and not from the clip running out.
    WriteTable("SoundTable", R"({"id":12,"type":5,"resName":"v12"},{"id":13,"type":5,"resName":"v13"})");
    Write("Sound/5/v12.json", R"({"length": 5.0})");
    Write("Sound/5/v13.json", R"({"length": 5.0})");
    ASSERT_NE(OpenBox(4), nullptr);
    EXPECT_EQ(Box()->name()->text(), "沈川");
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying(AudioType::Voice));
    ASSERT_TRUE(Complete());
    Box()->OncontentClick();
    EXPECT_EQ(Box()->name()->text(), "我");
    EXPECT_FALSE(AudioManager::Instance()->IsPlaying(AudioType::Voice));  // a player's Sound plays nothing
    ASSERT_TRUE(Complete());
    Box()->OncontentClick();
    ASSERT_TRUE(Complete());
    EXPECT_EQ(Box()->name()->text(), "我");  // an aside keeps the last head and name

    ASSERT_TRUE(Box()->chatLogs);
    const auto& logs = *Box()->chatLogs;
    ASSERT_EQ(logs.size(), 3u);
    // The backlog holds the text with %name already replaced by the nickname.
    EXPECT_EQ(logs[0].content, std::string(kNickname) + "，来了");
    EXPECT_EQ(logs[0].voiceId, 12);
    EXPECT_EQ(logs[0].nameColor, "#5c6065");
    EXPECT_EQ(logs[0].contentColor, "#343c49");
    // The player's node has a Sound of 13, yet its entry gets -1, the value for no voice.
    EXPECT_EQ(logs[1].voiceId, -1);
    EXPECT_EQ(logs[1].nameColor, "#1991c3");
    // An aside's entry has the same name colour as the player's and differs from it in the content
    // colour.
    EXPECT_EQ(logs[2].nameColor, "#1991c3");
    EXPECT_EQ(logs[2].contentColor, "#5c6065");

    Box()->OnreviewClick();
    world.StepFrames(1);
    EXPECT_TRUE(Box()->review_view()->activeSelf());
    std::vector<ChatLogItem*> rows;
    for (ChatLogItem* r :
         Box()->chat_log_temple()->transform()->parent()->gameObject()->GetComponentsInChildren<ChatLogItem>(false))
        if (!r->IsDestroying()) rows.push_back(r);
    ASSERT_EQ(rows.size(), 3u);
    // The last row belongs to the aside and hides whileImageObj; the first shows its sound
    // control, as its entry carries voice 12.
    EXPECT_FALSE(rows[2]->whileImageObj->activeSelf());
    EXPECT_TRUE(rows[0]->sound->gameObject()->activeSelf());
    Box()->OncloseClick();
    EXPECT_FALSE(Box()->review_view()->activeSelf());
}

TEST_F(SimpleDialogPanelTest, ChoicesGoStraightOnOrTypeTheChoiceAndAreLoggedUnderTheNickname) {
    for (bool straight : {true, false}) {
        SCOPED_TRACE(straight ? "SelectNotReview" : "typed");
        Doc doc;
        doc.Block(Node(0).Aside(ToBlock(1, "问")));
        Node ask = Node(1).Player({ToBlock(2, "甲"), ToBlock(3, "乙")});
        // With selectNotReview the pick leads straight to the linked node, so choosing 乙 shows 答乙.
        // Without it the choice itself is typed first as a line, and Shown() gives 乙.
        ask.selectNotReview = straight;
        doc.Block(ask);
        doc.Block(Node(2).Aside(ToEnding(1, "答甲")));
        doc.Block(Node(3).Aside(ToEnding(1, "答乙")));
        doc.Ending(1, 1);
        WriteDoc(4, doc);
        ASSERT_NE(OpenBox(4), nullptr);
        ASSERT_TRUE(Complete());
        Box()->OncontentClick();
        world.StepFrames(1);
        ASSERT_TRUE(Box()->selections()->activeSelf());
        ASSERT_EQ(Choices().size(), 2u);
        // The rows read their choices the first time they show.
        for (int i : {0, 1}) {
            ASSERT_TRUE(Choices()[i]->m_Text) << i;
            EXPECT_EQ(Choices()[i]->m_Text->text(), i == 0 ? "甲" : "乙");
        }
        EXPECT_EQ(Shown(), "问");  // the line before stays behind the choices
        Choices()[1]->OnClick();
        EXPECT_FALSE(Box()->selections()->activeSelf());
        ASSERT_TRUE(Complete());
        EXPECT_EQ(Shown(), straight ? "答乙" : "乙");
        // The choice is the newest entry in both modes, even when the answer to it is already on
        // screen.
        EXPECT_EQ(Box()->chatLogs->back().name, kNickname);
        EXPECT_EQ(Box()->chatLogs->back().content, "乙");
        EXPECT_EQ(Box()->chatLogs->back().voiceId, -1);
        // The second round opens the box again, so this one is closed and given two frames to go
        // away.
        UIMgr::ClosePanel<SimpleDialogPanel>();
        world.StepFrames(2);
    }
}

// No road of the sample reaches a simple dialogue (the sample has none), so the shipped layout is
// checked here: a tap at the centre of each shown control meets that control, over a line, then
// on the choices once their short tap guard has gone and on the backlog (each of which covers the
// box below it).
TEST_F(SimpleDialogPanelTest, ATapAtTheCentreOfEachShownControlOfTheShippedLayoutReachesIt) {
    Doc doc;
    doc.Block(Node(0).Aside(ToBlock(1, "问")));
    doc.Block(Node(1).Player({ToBlock(2, "甲"), ToBlock(3, "乙")}));
    doc.Block(Node(2).Aside(ToEnding(1, "答甲")));
    doc.Block(Node(3).Aside(ToEnding(1, "答乙")));
    doc.Ending(1, 1);
    WriteDoc(4, doc);
    ASSERT_NE(OpenBox(4), nullptr);
    ASSERT_TRUE(Complete());
    auto expectEachReached = [&](const char* state, Engine::GameObject* part) {
        SCOPED_TRACE(state);
        int checked = 0;
        EXPECT_EQ(world.MissedControls(part, &checked), std::vector<std::string>{});
        // An empty list of missed controls would also come from a part with no controls at all, so
        // at least one must have been checked.
        EXPECT_GT(checked, 0);
    };
    expectEachReached("a line", Box()->gameObject());
    Box()->OncontentClick();
    world.StepFrames(1);
    ASSERT_TRUE(Box()->selections()->activeSelf());
    // Waits 0.8 seconds in all, just past the 0.7 of the tap guard, which would otherwise take the
    // taps meant for the choices.
    world.Step(SimpleDialogPanel::kMaskSeconds + 0.1);
    expectEachReached("the choices", Box()->selections().Get());
    Choices()[0]->OnClick();
    ASSERT_TRUE(Complete());
    Box()->OnreviewClick();
    world.StepFrames(2);
    ASSERT_TRUE(Box()->review_view()->activeInHierarchy());
    expectEachReached("the backlog", Box()->review_view().Get());
}

TEST_F(SimpleDialogPanelTest, TheEndingReportsClosesAtOnceAndTheCallbackFollowsTheReplyEvenARefusal) {
    // Result 0 is an accepted report and 9 a refused one; everything checked below must hold for
    // both.
    for (int result : {0, 9}) {
        SCOPED_TRACE(result);
        finishResult = result;
        callbacks = 0;
        // Drops the first round's report, so that the count of one below covers this round alone.
        server.ClearReceived();
        Doc doc;
        doc.Block(Node(0).Aside(ToEnding(1, "完")));
        doc.Ending(1, 3);
        WriteDoc(4, doc);
        ASSERT_NE(OpenBox(4), nullptr);
        ASSERT_TRUE(Complete());
        Box()->OncontentClick();
        // The tap has just led to the ending, and the callback must still wait for the server's
        // reply.
        EXPECT_EQ(callbacks, 0);  // closed before the reply
        world.StepFrames(1, 0);
        ASSERT_TRUE(world.StepUntil([&] { return callbacks > 0; }, 5));
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(callbacks, 1);
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]->id(), 4);
        EXPECT_EQ(reports[0]->data(), "");
        // The sender always sets a rewards list, but an empty one may arrive as either missing or
        // empty, and both are accepted.
        EXPECT_TRUE(!reports[0]->rewards() || reports[0]->rewards()->empty());
        // -1 stands for no background, as the empty text does for no outfit.
        EXPECT_EQ(reports[0]->bg_id(), -1);
        EXPECT_EQ(reports[0]->fashion(), "");
    }
}

TEST_F(SimpleDialogPanelTest, ADialogueWithoutADocumentClosesAndGoesOnWithoutAReport) {
    // No document 99 was written, so the walker's table is empty and has no current node. Opening
    // still returns the panel; it is gone within the next two frames.
    ASSERT_NE(OpenBox(99), nullptr);
    world.StepFrames(2);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace Norvane
