// The dream-scene player's walk: lines and taps, camera moves, the backlog, options with their
// timers, and the finish of every origin.
#include "story/eds/DreamSceneTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include "story/eds/DialogueItemView.h"
#include "story/eds/DialogueScene.h"
#include "story/eds/DreamSceneRoom.h"
#include "story/eds/SweetDreamOutfits.h"
#include "story/simple/ChatMsgRecord.h"
#include "story/timeline/DynamicTimelineBinding.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/media/Animator.h"
#include "engine/Transform.h"
#include "engine/media/PlayableDirector.h"
#include "engine/media/TimelineAsset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DreamData.h"
#include "protocol/SprotoType/EDSData.h"
#include "protocol/SprotoType/PFinishDream.h"
#include "protocol/SprotoType/PFinishEDS.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"

#include <cmath>

namespace Norvane {
namespace {

using dreamtest::Line;
using dreamtest::Node;

// The room's side of a dream scene, as the rooms would answer: what the door was asked.
struct RoomStand final : DreamSceneRoom {
    // One entry per call, in call order, so a test can compare the whole list and notice a missing
    // or an extra call.
    std::vector<std::pair<int, std::vector<int>>> avatars;
    int pops = 0;
    // Empty unless a test sets it; Open then does nothing, so tests that don't care about the
    // return to the room need no handler.
    std::function<void(int whereIsFrom)> open;
    void InitAvatar(int chrId, const std::vector<int>& parts) override { avatars.emplace_back(chrId, parts); }
    void ClearPops() override { ++pops; }
    void Open(std::shared_ptr<SprotoType::CharacterData>, int whereIsFrom) override {
        if (open) open(whereIsFrom);
    }
};

// Adds the option slots, repeated taps and the unfolded menu to the shared dream-scene fixture.
// The helpers read the panel's public fields, so they need an open screen.
class DialogueStoryPanelTest : public dreamtest::DreamSceneTest {
protected:
    // The index is a slot position from 0 to ReservedNumber - 1 (0 to 4), and std::array does not
    // check it. With replacements a slot can stand for an option of another position; SelectIndex
    // tells which.
    DialogueItemView* Slot(int i) const { return panel->PlayerSelectionView[static_cast<std::size_t>(i)]; }
    bool SlotShown(int i) const { return Shown(panel->PlayerSelection[static_cast<std::size_t>(i)]); }
    // Half a second, then a tap, `taps` times (while the screen is open).
    void TapThrough(int taps) {
        // IsOpen is asked before each round, because a tap can end the walk and the screen may
        // close during the next half second. That half second must cover the typing, or the tap is
        // ignored; callers therefore use short lines with showInterval 0.
        for (int i = 0; i < taps && IsOpen(); ++i) {
            world.Step(0.5);
            Tap();
        }
    }
    // The menu toggle unfolds the backlog and leave buttons, which are folded away at first.
    void Unfold() {
        // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
        ASSERT_NE(panel->btnToggle, nullptr);
        panel->btnToggle->SetIsOn(true);
        // Checked without a step in between: the buttons must take presses as soon as the toggle
        // turns, not after its slide.
        ASSERT_TRUE(panel->chatLogBtn->IsInteractable());
    }
};

// Timing of the first line: "你好%name" becomes 你好小林, 4 characters, so at 0.1 s each it counts as
// typed after (4 + 3) * 0.1 = 0.7 s. The steps below stop on either side of that moment. The
// second node has two comments, which play as two lines of one node.
TEST_F(DialogueStoryPanelTest, LinesTypeOutOnRealTimeAndWaitForATapAfterThem) {
    Script(Node(1, Line("你好%name", R"("showInterval":0.1)"), "1") + "," +
           Node(0, Line("再见", R"("showInterval":0)") + "," + Line(""), "-1"));
    Open(EDSFromType::Goal);
    world.Step(0.05);
    // A type-1 node of one comment is the player's own line, not a choice.
    EXPECT_TRUE(Shown(panel->playerDialog));
    EXPECT_FALSE(Shown(panel->optionDialog));
    EXPECT_EQ(panel->playerName->text(), "我");
    // 0.25 s in all, which is two whole intervals.
    world.Step(0.2);
    EXPECT_EQ(panel->playerDlgText->visibleText(), "你好");  // two intervals, two characters
    Tap();                                            // while typing: ignored
    world.Step(0.3);                                  // 0.55 s: all 4 characters, 1 of the 3 extra intervals
    EXPECT_EQ(panel->playerDlgText->visibleText(), "你好小林");
    EXPECT_FALSE(Shown(panel->continuebtn));
    world.Step(0.2);  // 0.75 s: n + 3 intervals have passed
    EXPECT_TRUE(Shown(panel->continuebtn));
    world.Step(1.0);
    EXPECT_EQ(panel->CurIdx, 0);  // the tap made while typing did not count
    Tap();
    // With showInterval 0 the line needs (2 + 3) * 0 = 0 s, so a short step is enough to see it
    // whole.
    world.Step(0.2);
    EXPECT_EQ(panel->CurIdx, 1);
    EXPECT_TRUE(Shown(panel->aIDialog));
    EXPECT_EQ(panel->aIName->text(), "Quen");
    EXPECT_EQ(Said(), "再见");
    // Goes on to the second comment of the same node, not to another node.
    Tap();
    world.StepFrames(2);
    // An empty line hides every box and still waits for a tap.
    EXPECT_FALSE(Shown(panel->aIDialog));
    EXPECT_FALSE(Shown(panel->playerDialog));
    EXPECT_FALSE(Shown(panel->asideDialog));
    world.Step(1.0);
    EXPECT_TRUE(Shown(panel->continuebtn));
    EXPECT_FALSE(panel->IsOver);
    Tap();
    world.StepFrames(2);
    // The branch -1 ends the walk. The fade that follows lasts 1.5 s, so the panel is still there
    // to be read two frames later.
    EXPECT_TRUE(panel->IsOver);
}

TEST_F(DialogueStoryPanelTest, NarrationPlaysDuringACameraMoveOtherNodesWaitForItsEnd) {
    storytest::WriteContent(world, "Timelines/EDS/301_c1.json", R"({"duration":1})");
    storytest::WriteContent(world, "Timelines/EDS/301_c2.json", R"({"duration":1})");
    // The object stays inactive until assetsList is filled, so the binding becomes active with its
    // timelines already in place.
    Engine::GameObject* stage = Engine::GameObject::Create("Stage");
    stage->SetActive(false);
    stage->AddComponent<Engine::PlayableDirector>();
    auto* binding = stage->AddComponent<DynamicTimelineBinding>();
    binding->assetsList = {Engine::TimelineAsset::Load("Timelines/EDS/301_c1"),
                           Engine::TimelineAsset::Load("Timelines/EDS/301_c2")};
    stage->SetActive(true);
    // Both timelines last 1 s. The narration starts the first move and plays over it; the second
    // node must wait for that move, start its own and wait for this one as well.
    Script(Node(2, Line("雨", R"("PointLocation":1,"showInterval":0.1)"), "1") + "," +
           Node(0, Line("嗯", R"("PointLocation":2,"showInterval":0.1)"), "-1"));
    Open(EDSFromType::Goal);
    world.Step(0.05);
    EXPECT_TRUE(Shown(panel->asideDialog));  // at once, while the camera moves
    EXPECT_TRUE(panel->SwitchingCamera);
    // The narration has 1 character, so it is typed after (1 + 3) * 0.1 = 0.4 s and the tap at
    // 0.55 s counts.
    world.Step(0.5);
    Tap();  // the narration is done; the next node waits for the first move to end
    world.Step(0.3);
    EXPECT_FALSE(Shown(panel->aIDialog));
    // At 0.85 s the first move still has 0.15 s to go, and the walk is held by it although the tap
    // was accepted.
    EXPECT_TRUE(panel->IsPause);
    world.Step(0.4);  // 1.25 s: the first move has ended, the second (of node 1) runs
    EXPECT_TRUE(panel->SwitchingCamera);
    EXPECT_FALSE(Shown(panel->aIDialog));
    // 2.45 s in all: the second move began at about 1 s and ended at about 2 s, which leaves time
    // for the one character to type.
    world.Step(1.2);  // the second move has ended too
    EXPECT_FALSE(panel->SwitchingCamera);
    EXPECT_TRUE(Shown(panel->aIDialog));
    EXPECT_EQ(Said(), "嗯");
}

// Three nodes, each held by one thing: a voice of 2 s, an action of 1.5 s and a camera move that
// gives no report. The lines use showInterval 0, so typing adds nothing to the waits.
TEST_F(DialogueStoryPanelTest, VoicesActionsAndCameraMovesAreWaitedForButNeverForEver) {
    // The line names the sound by its id, 5001; the row's type and resName match the clip's path,
    // Sound/5/voice_a.
    storytest::WriteTable(world, "SoundTable", R"({"id":5001,"type":5,"resName":"voice_a"})");
    storytest::WriteContent(world, "Sound/5/voice_a.json", R"({"length":2})");
    AudioManager::Instance()->Init();
    storytest::WriteContent(world, "Animators/dream.json",
                            R"({"layers":[{"name":"Base","states":[{"name":"Idle","length":1,"loop":true},)"
                            R"({"name":"wave","length":1.5}]}]})");
    Engine::GameObject* set = Engine::GameObject::Create("Set");
    set->SetActive(false);
    set->AddComponent<Engine::Animator>()->SetController("Animators/dream");
    set->AddComponent<DialogueScene>()->animator = set->GetComponent<Engine::Animator>();
    // A camera side whose director is missing: its move never reports an end.
    storytest::WriteContent(world, "Timelines/EDS/301_c1.json", R"({"duration":1})");
    auto* binding = set->AddComponent<DynamicTimelineBinding>();
    binding->assetsList = {Engine::TimelineAsset::Load("Timelines/EDS/301_c1")};
    set->SetActive(true);
    Script(Node(0, Line("嗯", R"("showInterval":0,"audioName":"5001")"), "1") + "," +
           Node(0, Line("挥手", R"("showInterval":0,"actionName":"wave")"), "2") + "," +
           Node(0, Line("看窗外", R"("showInterval":0,"PointLocation":1)"), "-1"));
    Open(EDSFromType::Goal);
    world.Step(1.5);
    EXPECT_FALSE(Shown(panel->continuebtn));  // the voice plays for 2 s
    // 2.3 s: past the voice's 2 s but well before its bound of 2 + 2 = 4 s, so it is the voice's
    // end that lets the line go on and not the grace.
    world.Step(0.8);
    EXPECT_TRUE(Shown(panel->continuebtn));
    Tap();
    world.Step(1.0);
    EXPECT_EQ(Said(), "挥手");
    EXPECT_FALSE(Shown(panel->continuebtn));  // the wave lasts 1.5 s
    // 1.7 s after the tap: past the 1.5 s of the state, before the bound of 1.5 + 2 = 3.5 s.
    world.Step(0.7);
    EXPECT_TRUE(Shown(panel->continuebtn));
    Tap();
    // The bound of this move is 1 + kCameraGrace = 3 s of game time; 2.5 s lies before it, and the
    // next step reaches 3.5 s.
    world.Step(2.5);
    EXPECT_FALSE(Shown(panel->aIDialog));  // waiting for the camera
    world.Step(1.0);                       // its length and the grace have passed
    EXPECT_TRUE(Shown(panel->aIDialog));
    // The log shows that the wait ended by its bound and not by a report.
    EXPECT_EQ(LogCount("the camera move did not report its end in time"), 1);
}

TEST_F(DialogueStoryPanelTest, TheBacklogOfTwelveLinesOpensWithTheNewestLineWhollyInView) {
    const std::string screen = "Blueprints/UI/DialogueStoryPanel.prefab.json";
    // The real screen layout is copied into the test's content, since the sizes of the list and
    // its rows are what is measured here.
    auto shipped = Engine::Resources::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/" + screen);
    ASSERT_TRUE(shipped);
    storytest::WriteContent(world, screen, *shipped);
    Engine::Screen::SetResolution(750, 1334);  // a phone's screen: twelve long lines do not fit
    std::string nodes;
    for (int i = 1; i <= 12; ++i)
        nodes += (i > 1 ? "," : "") + Node(0, Line("第" + std::to_string(i) + "句" + std::string(40 + i * 7, 'a'), R"("showInterval":0)"),
                                           i < 12 ? std::to_string(i) : "-1");
    Script(nodes);
    Open(EDSFromType::Goal);
    Unfold();
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(world.StepUntil([&] { return Shown(panel->continuebtn); }, 10));
        Tap();
        world.StepFrames(2);
        if (i == 5) {  // a look at the backlog half-way
            world.Step(0.5);
            panel->chatLog->Press();
            world.StepFrames(2, 0.0);
            panel->ChatLogBackBtn->Press();
            world.StepFrames(2);
        }
    }
    ASSERT_TRUE(world.StepUntil([&] { return Shown(panel->continuebtn); }, 10));
    // Counted in UTF-8 bytes: 第 and 句 take 3 each and "12" takes 2, together 8.
    ASSERT_EQ(Said().substr(0, 8), "第12句");
    panel->chatLog->Press();
    world.StepFrames(2, 0.0);
    // The look half-way must not add lines twice or lose any.
    ASSERT_EQ(panel->chatMsgLog->totalCount, 12);
    Engine::LoopListViewItem* newest = nullptr;
    // Item indexes start at 0, so 11 is the twelfth line. Inactive rows are passed over, because a
    // list view may keep unused rows among its children.
    for (Engine::LoopListViewItem* item : panel->chatMsgLog->gameObject()->GetComponentsInChildren<Engine::LoopListViewItem>())
        if (item->itemIndex() == 11 && item->gameObject()->activeInHierarchy()) newest = item;
    ASSERT_NE(newest, nullptr) << "the newest line has a row";
    // Corner 0 is the bottom left and corner 1 the top left, so their y values are the lower and
    // upper edge.
    const auto row = dynamic_cast<Engine::RectTransform*>(newest->transform())->GetWorldCorners();
    const auto view = dynamic_cast<Engine::RectTransform*>(panel->chatMsgLog->transform())->GetWorldCorners();
    // The tolerance is a ten-thousandth of the view's height, so it holds at whatever world scale
    // the canvas has.
    const float eps = (view[1].y - view[0].y) * 1e-4f;
    EXPECT_GE(row[0].y, view[0].y - eps) << "its bottom is not cut off by the view's";
    EXPECT_LE(row[1].y, view[1].y + eps) << "its top is in view too";
}

// Typing runs on real time, so a time scale of 0 alone would not stop it; the backlog has to halt
// it separately. The middle step checks that, and the last part checks closing the screen with the
// backlog open.
TEST_F(DialogueStoryPanelTest, BacklogHoldsTheGameAndClosingTheScreenLetsItGo) {
    Script(Node(0, Line("一二三四五六", R"("showInterval":0.1)"), "-1"));
    Open(EDSFromType::Goal);
    Unfold();
    world.Step(0.25);
    ASSERT_EQ(Said(), "一二");
    panel->chatLog->Press();
    EXPECT_TRUE(Shown(panel->ChatLog));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // The line is listed already, though only two of its six characters have been typed.
    EXPECT_EQ(panel->chatMsgLog->totalCount, 1);
    world.Step(1.0);
    EXPECT_EQ(Said(), "一二");  // typing halts
    panel->ChatLogBackBtn->Press();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown(panel->ChatLog));
    // 0.25 + 0.45 = 0.7 s of typing without the halted second, enough for six characters at 0.1 s
    // each.
    world.Step(0.45);
    EXPECT_EQ(Said(), "一二三四五六");

    // The time scale is global: if closing the screen left it at 0, everything after the screen
    // would stand still.
    panel->chatLog->Press();
    ASSERT_EQ(Engine::Time::timeScale(), 0.0f);
    UIMgr::ClosePanel<DialogueStoryPanel>();
    world.StepFrames(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);  // the game does not stay frozen
}

TEST_F(DialogueStoryPanelTest, OptionsFillTheirSlotsAndTheChosenPositionIsTheBranch) {
    // Slots keep the options' positions and are not closed up: C is hidden but D stays in slot 3.
    // Choosing D therefore takes next[3] = 4 and records the answer 3.
    Script(Node(1, Line("A") + "," + Line("B %name") + "," + Line("C", R"("visible":false)") + "," + Line("D"),
                "1,2,3,4") +
           "," + Node(0, Line("a"), "-1") + "," + Node(0, Line("b"), "-1") + "," + Node(0, Line("c"), "-1") + "," +
           Node(0, Line("d", R"("rewardList":"9")"), "-1"));
    Open(EDSFromType::Goal);
    world.Step(0.05);
    EXPECT_TRUE(Shown(panel->optionDialog));
    EXPECT_TRUE(SlotShown(0));
    EXPECT_TRUE(SlotShown(1));
    EXPECT_FALSE(SlotShown(2));  // not visible: its slot stays hidden
    EXPECT_TRUE(SlotShown(3));
    EXPECT_FALSE(SlotShown(4));  // no option
    EXPECT_EQ(Slot(1)->text->text(), "B 小林");
    EXPECT_EQ(Slot(3)->SelectIndex(), 3);
    Tap();  // a tap on the screen chooses nothing
    world.Step(0.5);
    EXPECT_EQ(panel->CurIdx, 0);
    Slot(3)->Selection->Press();
    world.Step(0.1);
    EXPECT_FALSE(Shown(panel->optionDialog));
    EXPECT_EQ(panel->CurIdx, 4);
    EXPECT_EQ(panel->answers, (std::vector<int>{3}));
    world.Step(1.0);
    Tap();
    // The fade takes 1.5 s: after 1 s nothing may be reported yet, after 2 s the finish must have
    // run exactly once.
    world.Step(1.0);  // fading to black
    EXPECT_TRUE(finishes.empty());
    world.Step(1.0);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(finishes[0].finished);
    ASSERT_TRUE(finishes[0].result);
    EXPECT_EQ(finishes[0].result->id(), dreamtest::kScene);
    EXPECT_EQ(finishes[0].result->data(), "3");
    // The line just played has the reward 9, so this checks that it is held back and not that
    // there was none.
    EXPECT_FALSE(finishes[0].result->HasRewards());  // Goal hears no rewards
    world.StepFrames(2);
    EXPECT_FALSE(IsOpen());
}

TEST_F(DialogueStoryPanelTest, TimedOptionsFadeOrTurnIntoTheirReplacement) {
    // The first option has 3 s and then fades; the second has 2 s and then becomes option 2, which
    // is hidden in its own slot but still serves as the replacement. The branches "1,1,2" make the
    // replacement the only way to node 2.
    Script(Node(1, Line("快选", R"("disappearedTime":3)") + "," + Line("原", R"("disappearedTime":2,"replaceIdx":2)") +
                       "," + Line("替", R"("visible":false)"),
                "1,1,2") +
           "," + Node(0, Line("x"), "-1") + "," + Node(1, Line("again") + "," + Line("more"), "-1,-1"));
    Open(EDSFromType::Goal);
    // The pointer is kept across both options nodes, because the same slot view is used again for
    // the second.
    DialogueItemView* timed = Slot(0);
    auto* bar = dynamic_cast<Engine::RectTransform*>(timed->clockImage->transform());
    auto tilt = [&] { return timed->transform()->localEulerAngles().z; };
    world.StepFrames(1);
    EXPECT_TRUE(Shown(timed->clockObject.Get()));
    EXPECT_GT(tilt(), 1.0f);  // the first shake comes at once
    world.Step(0.2);
    EXPECT_NEAR(tilt(), 0.0f, 1e-3f);
    world.Step(1.3);  // 1.5 s
    // Half of the 3 s has passed. At an even rate of 250 units a second, the tolerance of 10 units
    // allows for 0.04 s of frame rounding.
    EXPECT_NEAR(bar->size().x, 375, 10);
    world.StepFrames(2);
    EXPECT_GT(tilt(), 1.0f);  // the second shake, 1.5 s after the first
    world.Step(1.6);          // 3.1 s: the time is up
    // The option stops taking clicks when its time is up, not when the fade is over.
    EXPECT_FALSE(timed->Selection->interactable());
    EXPECT_LT(timed->canvasGroup->alpha(), 1.0f);
    world.Step(1.0);
    EXPECT_NEAR(timed->canvasGroup->alpha(), 0.0f, 1e-4f);
    timed->Selection->Press();  // a faded option takes no click
    world.StepFrames(2);
    EXPECT_EQ(panel->CurIdx, 0);

    // The second option turned (at 2 s) into its replacement: a click chooses position 2.
    EXPECT_EQ(Slot(1)->text->text(), "替");
    EXPECT_EQ(Slot(1)->SelectIndex(), 2);
    Slot(1)->Selection->Press();
    world.Step(0.1);
    // The answer is the replacement's position, 2, not the slot's, 1; a replay reads the branch
    // from this number.
    EXPECT_EQ(panel->answers, (std::vector<int>{2}));
    EXPECT_EQ(panel->CurIdx, 2);
    // The slot that faded is shown afresh in the next options node.
    EXPECT_TRUE(SlotShown(0));
    // A slot keeps its state between nodes, so filling it must undo the fade, the blocked button
    // and the clock; otherwise "again" would be invisible and could not be chosen.
    EXPECT_EQ(timed->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(timed->Selection->interactable());
    EXPECT_EQ(timed->text->text(), "again");
    EXPECT_FALSE(Shown(timed->clockObject.Get()));
}

// The swap happens when an option's time runs out, so a replaceIdx without disappearedTime never
// takes effect; the option stays as it is and can still be chosen as position 0.
TEST_F(DialogueStoryPanelTest, ReplacementWithoutTimeIsLoggedAndStays) {
    Script(Node(1, Line("原", R"("replaceIdx":1)") + "," + Line("替"), "-1,-1"));
    Open(EDSFromType::Goal);
    world.Step(5);
    // Counted after 5 s, so the message comes once for the node and not on each frame.
    EXPECT_EQ(LogCount("有替换选项的Item配置的消失时间 <=0 !!! --- 原"), 1);
    EXPECT_EQ(Slot(0)->text->text(), "原");
    EXPECT_EQ(Slot(0)->SelectIndex(), 0);
}

TEST_F(DialogueStoryPanelTest, RoomReportsAnswersAndRewardsInPlayOrderAndReturnsToTheRoom) {
    ASSERT_TRUE(ConnectNow());
    std::vector<int> rooms;
    auto room = std::make_shared<RoomStand>();
    Ports::Stand<DreamSceneRoom>(room);
    room->open = [&](int from) { rooms.push_back(from); };
    // "x1" is not a decimal integer and adds nothing, so 7, x1, 3 and 5 give the rewards 7, 3, 5.
    // Both options lead to node 2, which leaves the answers text as the only trace of the choice.
    Script(Node(0, Line("一", R"("rewardList":"7","showInterval":0)") + "," +
                       Line("二", R"("rewardList":"x1","showInterval":0)") + "," +
                       Line("三", R"("rewardList":"3","showInterval":0)"),
                "1") +
           "," + Node(1, Line("甲") + "," + Line("乙"), "2,2") + "," +
           Node(2, Line("完", R"("rewardList":"5","showInterval":0)"), "-1"));
    Open(EDSFromType::Room);
    // One tap for each of the three comments of node 0; the options node after them needs a click
    // instead.
    TapThrough(3);
    world.Step(0.2);
    ASSERT_TRUE(Shown(panel->optionDialog));
    Slot(1)->Selection->Press();
    world.Step(0.5);
    TapThrough(1);
    world.Step(2.0);
    ASSERT_TRUE(ServerGot(Protocol::PFinishEDS::Tag, 1));
    // Takes the last message received, so the finish report has to be the latest thing the client
    // sent.
    auto sent = std::dynamic_pointer_cast<SprotoType::PFinishEDS::request>(server.Received().back().record);
    ASSERT_TRUE(sent && sent->data());
    EXPECT_EQ(sent->data()->id(), dreamtest::kScene);
    EXPECT_EQ(sent->data()->data(), "1");
    EXPECT_EQ(*sent->data()->rewards(), (std::vector<int32_t>{7, 3, 5}));
    EXPECT_EQ(rooms, (std::vector<int>{1}));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Engine::SceneManager::pendingCount(), 0u);  // no scene is loaded
}

TEST_F(DialogueStoryPanelTest, SweetDreamReportsOnlyAnUnfinishedDreamAndVideoNothing) {
    ASSERT_TRUE(ConnectNow());
    // The sweet dream's outfit reaches the room's avatar set-up; the room's pop-ups are hidden.
    storytest::WriteTable(world, "FashionTable", R"({"id":2101,"chr":2,"res":"11;-1;12"})");
    struct Outfits final : SweetDreamOutfits {
        std::optional<int> FashionOf(int dreamId) override {
            if (dreamId == 12) return 2101;
            return std::nullopt;
        }
    };
    Ports::Stand<SweetDreamOutfits>(std::make_shared<Outfits>());
    auto room = std::make_shared<RoomStand>();
    Ports::Stand<DreamSceneRoom>(room);
    // References into the stand, so they show calls made later; the local shared pointer keeps it
    // alive to the end of the test.
    auto& avatars = room->avatars;
    auto& pops = room->pops;
    Script(Node(1, Line("甲") + "," + Line("乙"), "1,2") + "," + Node(0, Line("a", R"("showInterval":0)"), "-1") + "," +
           Node(0, Line("b", R"("showInterval":0)"), "-1"));
    struct Case {
        const char* name;
        EDSFromType from;
        int dreamState;
        // The total over all cases so far, since the server's count is not reset between them: 1
        // after the first case and still 1 after the others.
        std::size_t dreamReports;
    } cases[] = {
        {"sweet dream not finished yet", EDSFromType::SweetDream, 0, 1},
        {"sweet dream finished before", EDSFromType::SweetDream, 1, 1},  // still the one of the first case
        {"replay", EDSFromType::Video, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = std::make_shared<DialogueStoryPanelData>();
        // Dream data and a record are given to every origin, so the cases also show that an origin
        // ignores what is not meant for it.
        data->dreamData = std::make_shared<SprotoType::DreamData>();
        data->dreamData->set_id(12);
        data->dreamData->set_state(c.dreamState);
        data->edsData = std::make_shared<SprotoType::EDSData>();
        // The recorded digit 1 picks next[1] = 2, whereas the click in the other cases picks
        // next[0] = 1, so the node reached tells who chose.
        data->edsData->set_data("1");
        Open(c.from, data);
        if (c.from == EDSFromType::Video) {
            world.Step(0.1);
            EXPECT_FALSE(Shown(panel->optionDialog));  // the record answers
            EXPECT_EQ(panel->CurIdx, 2);
            EXPECT_TRUE(Shown(panel->backBtn->gameObject()));
        } else {
            world.Step(0.1);
            Slot(0)->Selection->Press();
            world.Step(0.2);
        }
        TapThrough(1);
        world.Step(2.0);
        EXPECT_FALSE(IsOpen());
        // The report travels over the connection and must be pumped in before it is counted.
        PumpUntil([&] { return server.CountOf(Protocol::PFinishDream::Tag) >= c.dreamReports; });
        EXPECT_EQ(server.CountOf(Protocol::PFinishDream::Tag), c.dreamReports);
        EXPECT_EQ(server.CountOf(Protocol::PFinishEDS::Tag), 0u);
    }
    auto sent = std::dynamic_pointer_cast<SprotoType::PFinishDream::request>(server.Received().back().record);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->id(), 12);
    using Avatar = std::pair<int, std::vector<int>>;
    EXPECT_EQ(avatars, (std::vector<Avatar>{{2, {11, 12}}, {2, {11, 12}}, {2, {}}}));  // a replay wears nothing
    // One for each of the three openings, the replay included.
    EXPECT_EQ(pops, 3);
}

TEST_F(DialogueStoryPanelTest, ScriptsThatCannotBePlayedEndThroughTheFinish) {
    // Each case breaks another rule. In the second, the record "1" answers node 0 and leaves
    // nothing for node 1; in the third, 7 is a digit but the node has only positions 0 and 1.
    struct Case {
        const char* name;
        std::string nodes;
        EDSFromType from;
        std::string record;
        // A part of the expected message; the texts differ, so each case can expect a count of 1
        // though all share one test.
        const char* log;
    } cases[] = {
        {"six options",
         Node(1, Line("1") + "," + Line("2") + "," + Line("3") + "," + Line("4") + "," + Line("5") + "," + Line("6"),
              "-1,-1,-1,-1,-1,-1"),
         EDSFromType::Goal, "", "offers 6 options, more than the 5 slots"},
        {"too few answers", Node(1, Line("1") + "," + Line("2"), "1,1") + "," + Node(1, Line("1") + "," + Line("2"), "-1,-1"),
         EDSFromType::Video, "1", "the record has no answer for options node 1"},
        {"an answer outside the node", Node(1, Line("1") + "," + Line("2"), "-1,-1"), EDSFromType::Video, "7",
         "answer 7 is outside the 2 options of node 0"},
        {"a branch without its next entry", Node(0, Line("1", R"("showInterval":0)"), ""), EDSFromType::Goal, "",
         "node 0 has no next entry 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finishes.clear();
        Script(c.nodes);
        auto data = std::make_shared<DialogueStoryPanelData>();
        data->edsData = std::make_shared<SprotoType::EDSData>();
        data->edsData->set_data(c.record);
        Open(c.from, data);
        world.Step(0.2);
        // Only the last case needs this tap: its line is playable and the missing entry shows when
        // the walk leaves the node. In the others the finish is already under way and the tap must
        // change nothing.
        Tap();
        world.Step(2.0);
        EXPECT_EQ(LogCount(c.log), 1);
        EXPECT_FALSE(IsOpen());
        // Only Goal has a callback; the replay shows its end by closing.
        if (c.from == EDSFromType::Goal) {
            EXPECT_EQ(finishes.size(), 1u);
        }
    }
}

TEST_F(DialogueStoryPanelTest, LeavingEarlyAsksAndTellsGoalTheSceneDidNotFinish) {
    Script(Node(0, Line("一"), "-1"));
    Open(EDSFromType::Goal);
    Unfold();
    world.Step(0.1);
    panel->backbtn->Press();
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    box->OnCancel();
    world.Step(0.1);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(finishes.empty());
    // Cancelling leaves the scene running, and the second press asks anew, so the box is fetched
    // again and the old pointer is not used.
    panel->backbtn->Press();
    MessageBox::Current()->OnOK();
    world.StepFrames(2);
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_FALSE(finishes[0].finished);
    // No result comes with an early leave, so a Goal callback must look at `finished` before it
    // reads the result.
    EXPECT_FALSE(finishes[0].result);

    // A scene without its script leaves the same way, at once.
    auto data = std::make_shared<DialogueStoryPanelData>();
    finishes.clear();
    data->FinishDialogCallback = [this](bool finished, std::shared_ptr<SprotoType::EDSReqData> r) {
        finishes.push_back({finished, r});
    };
    data->WhereIsFrom = EDSFromType::Goal;
    data->edsId = 302;
    // Opened by hand, because this needs another scene id than the script written above.
    UIMgr::OpenPanel<DialogueStoryPanel>(UILevel::Level1, data, false);
    // Two frames are far less than the 1.5 s fade, so a screen closed by now has left directly and
    // not through the finish.
    world.StepFrames(2);
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_FALSE(finishes[0].finished);
}

}  // namespace
}  // namespace Norvane
