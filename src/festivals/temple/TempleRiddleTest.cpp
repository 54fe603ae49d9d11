// The lantern riddles: filling the answer slots from the grid, the verdict the server is told,
// the tries check, the result and its reward box; the lanterns' marks, a solved lantern's
// question, a riddle without its row, and the group change when an answer brings a new group.
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "festivals/temple/ActivityTempleRiddleQAModel.h"
#include "festivals/temple/TempleRiddleAnswerPanel.h"
#include "festivals/temple/TempleRiddlePanel.h"
#include "festivals/temple/TempleSimpleTipPanel.h"
#include "festivals/temple/TempleTestSupport.h"
#include "festivals/temple/TempleWordView.h"
#include "festivals/temple/ActivityTempleRiddleWordModel.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityTempleRiddleResult.h"
#include "protocol/SprotoType/PRefreshActivityTempleRiddleData.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;
using templetest::Record;

// Drives the real screens through button presses and a served reply, then checks what was sent and
// what shows. The riddle used by default is number 1, whose answer words are A and B in that
// order; "c" is one of its decoys.
class TempleRiddleTest : public templetest::TempleTest {
protected:
    // Opens the answer screen directly with a riddle row, without going through a lantern and its
    // 0.5 s delay.
    TempleRiddleAnswerPanel* Answer(int riddle = 1) {
        auto data = std::make_shared<TempleRiddleAnswerPanelData>();
        data->data = ActivityTempleRiddleQAModel::Instance().GetActivityTempleRiddleQAById(riddle);
        return OpenScreen<TempleRiddleAnswerPanel>(UILevel::Level2, data);
    }
    // Taps the grid cell holding that word.
    static void Tap(TempleRiddleAnswerPanel* panel, const std::string& word) {
        // The grid is shuffled, so a cell is found by its word and not by its position.
        for (TempleWordView* cell : panel->wordCells())
            if (cell->data && cell->data->word == word) {
                cell->button->Press();
                return;
            }
        // Reached only when no cell matched. The failure is recorded but does not stop the test,
        // so later checks may fail as a consequence.
        ADD_FAILURE() << "no cell " << word;
    }
    // Reads the slots in order, with "-" for an empty one, so a whole state compares as a list:
    // after one tap on A it is {"A", "-"}.
    static std::vector<std::string> Slots(TempleRiddleAnswerPanel* panel) {
        std::vector<std::string> out;
        for (TempleWordView* slot : panel->answerViews()) out.push_back(slot->data ? slot->data->word : "-");
        return out;
    }
    // Prepares a good reply with one reward item and the record the server would hold afterwards.
    // It has to be set up before submit is pressed.
    void ServeResult(std::shared_ptr<ActivityTempleData> next) {
        Serve<PActivityTempleRiddleResult>([next](PActivityTempleRiddleResult::response& r) {
            auto item = std::make_shared<ItemData>();
            item->set_item_id(2);
            item->set_count(500);
            r.set_items(eventstest::List<ItemData>({item}));
            r.set_data(next);
        });
    }
};

TEST_F(TempleRiddleTest, TheSlotsJudgeTheWordsInAnswerOrder) {
    Give(Record());
    struct Case {
        std::vector<std::string> taps;
        int sent;  // 1 right, 2 wrong
    };
    // Only the exact order A, B is right. {"B", "A"} has the right words in the wrong order, {"A",
    // "A"} matches the first slot but not the second, and {"c", "B"} matches only the second.
    for (const Case& c : {Case{{"A", "B"}, 1}, Case{{"B", "A"}, 2}, Case{{"A", "A"}, 2}, Case{{"c", "B"}, 2}}) {
        ServeResult(Record());
        TempleRiddleAnswerPanel* panel = Answer();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->wordCells().size(), 8u) << "two answers and six decoys";
        ASSERT_EQ(panel->answerViews().size(), 2u);
        EXPECT_FALSE(panel->submit()->interactable());
        Tap(panel, c.taps[0]);
        // One of two slots is filled, so submit has to stay off until the second tap.
        EXPECT_FALSE(panel->submit()->interactable()) << "one slot still empty";
        Tap(panel, c.taps[1]);
        // Equality for {"A", "A"} shows that the same cell can be tapped twice and fills both
        // slots.
        EXPECT_EQ(Slots(panel), c.taps) << "a cell is never used up";
        ASSERT_TRUE(panel->submit()->interactable());
        panel->submit()->Press();
        // Checked before the reply is awaited: submit goes off with the press itself, so a second
        // press cannot send the answer twice.
        EXPECT_FALSE(panel->submit()->interactable());
        ASSERT_TRUE(Settled());
        const auto sent = LastSent<PActivityTempleRiddleResult>();
        ASSERT_NE(sent, nullptr);
        // The verdict is worked out on the client, so the number sent is what proves the judging;
        // the marks below must agree with it.
        EXPECT_EQ(sent->result(), c.sent) << c.taps[0] << c.taps[1];
        EXPECT_EQ(sent->riddle_group(), 1);
        EXPECT_EQ(sent->id(), 1);
        EXPECT_TRUE(Shown(panel->result_panel()));
        EXPECT_EQ(Shown(panel->result_correct()), c.sent == 1);
        EXPECT_EQ(Shown(panel->result_wrong()), c.sent == 2);
        // Each case needs a new screen with empty slots, so this one is closed and a frame passes
        // before the next opens.
        UIMgr::ClosePanel<TempleRiddleAnswerPanel>();
        world.StepFrames(1);
    }
}

TEST_F(TempleRiddleTest, FullSlotsTakeNothingMoreAndResetEmptiesThem) {
    Give(Record());
    TempleRiddleAnswerPanel* panel = Answer();
    ASSERT_NE(panel, nullptr);
    Tap(panel, "B");
    Tap(panel, "A");
    // Both slots are taken by B and A, so this third tap must change nothing: it neither replaces
    // a word nor adds a slot.
    Tap(panel, "c");
    EXPECT_EQ(Slots(panel), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(panel->submit()->interactable());
    panel->reset()->Press();
    EXPECT_EQ(Slots(panel), (std::vector<std::string>{"-", "-"}));
    EXPECT_FALSE(panel->submit()->interactable());
    // The word has to vanish from the screen too, not only from the slot's data.
    for (TempleWordView* slot : panel->answerViews()) EXPECT_EQ(slot->text->text(), "");
}

TEST_F(TempleRiddleTest, TooFewTriesToastAndSendNothing) {
    auto record = Record();
    // One try is held and an answer costs two, so the check fails on the client before anything is
    // sent.
    record->set_riddle_count(1);
    record->set_riddle_consume(2);
    Give(record);
    TempleRiddleAnswerPanel* panel = Answer();
    ASSERT_NE(panel, nullptr);
    Tap(panel, "A");
    Tap(panel, "B");
    panel->submit()->Press();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent<PActivityTempleRiddleResult>(), 0u);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 1760"}));
    // The check comes before submit is switched off, so the player can press again without
    // refilling the slots.
    EXPECT_TRUE(panel->submit()->interactable()) << "the slots stay as they are";
}

TEST_F(TempleRiddleTest, ARefusedAnswerKeepsTheSlotsAndShowsNoResult) {
    Give(Record());
    // The server turns the answer down, so the success path that shows the result must not run.
    Refuse<PActivityTempleRiddleResult>();
    TempleRiddleAnswerPanel* panel = Answer();
    Tap(panel, "A");
    Tap(panel, "B");
    panel->submit()->Press();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(Shown(panel->result_panel()));
    EXPECT_EQ(Slots(panel), (std::vector<std::string>{"A", "B"}));
    // Unlike the tries check, which leaves submit on, a request that was really sent has switched
    // it off, and the refusal does not switch it back on.
    EXPECT_FALSE(panel->submit()->interactable());
    EXPECT_EQ(Held()->riddle_count(), 3) << "nothing is credited before a good reply";
}

TEST_F(TempleRiddleTest, TheResultOpensTheRewardBoxWhoseClosingClosesTheScreen) {
    Give(Record());
    ServeResult(Record({{1, 1}, {2, 0}, {3, 0}}));
    TempleRiddleAnswerPanel* panel = Answer();
    Tap(panel, "A");
    Tap(panel, "B");
    panel->submit()->Press();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(RewardBoxes().empty()) << "not before the result is tapped";
    panel->result_panel()->Press();
    // One tap is enough: the panel stops taking taps, so a second reward box cannot open.
    EXPECT_FALSE(panel->result_panel()->interactable());
    auto boxes = RewardBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].mTitleTxt, "");
    ASSERT_TRUE(boxes[0].mCallback);
    // Calls the box's callback by hand, in place of a player pressing OK.
    boxes[0].mCallback(MsgBoxBtnType::OK);
    // Steps 0.35 s, past the 0.25 s closing delay; the extra frames let the closing finish.
    world.Step(TempleRiddleAnswerPanel::kCloseSeconds + 0.1);
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<TempleRiddleAnswerPanel>(), nullptr);
}

TEST_F(TempleRiddleTest, LanternMarksFollowTheStatesOfAGroupOfThree) {
    // One lantern for each state: 1 right, 2 wrong, 0 unanswered with no mark.
    Give(Record({{1, 1}, {2, 2}, {3, 0}}));
    TempleRiddlePanel* panel = OpenScreen<TempleRiddlePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->riddle_num()->text(), "3");
    EXPECT_TRUE(Shown(panel->questionState(1)));
    EXPECT_EQ(panel->questionState(1)->sprite(), TempleRiddlePanel::kRightMark);
    EXPECT_TRUE(Shown(panel->questionState(2)));
    EXPECT_EQ(panel->questionState(2)->sprite(), TempleRiddlePanel::kWrongMark);
    EXPECT_FALSE(Shown(panel->questionState(3)));
    EXPECT_TRUE(Shown(panel->next()));
    EXPECT_FALSE(Shown(panel->next_free()));
    EXPECT_EQ(panel->next_cost()->text(), "20");
    EXPECT_EQ(panel->label()->text(), "点击灯笼猜灯谜");

    // A record of two riddles leaves the marks as they were, and the third lantern does nothing.
    Give(Record({{3, 0}, {2, 0}}));
    // Both riddles of the short record have state 0, so drawing them would have hidden these
    // marks. That they still show proves the record was skipped as a whole.
    EXPECT_TRUE(Shown(panel->questionState(1)));
    EXPECT_TRUE(Shown(panel->questionState(2)));
    panel->question(3)->Press();
    // Twice the 0.5 s opening delay, so an answer screen that had been scheduled would be open by
    // now.
    world.Step(1);
    EXPECT_EQ(UIMgr::GetPanel<TempleRiddleAnswerPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<TempleSimpleTipPanel>(), nullptr);
}

TEST_F(TempleRiddleTest, ASolvedLanternShowsItsQuestionAndAnOpenOneItsAnswerScreen) {
    // Each lantern takes a different way through OnQuestionClick: 1 is solved, 2 was answered
    // wrong, and 99 has no row in the riddle table.
    Give(Record({{1, 1}, {2, 2}, {99, 0}}));
    TempleRiddlePanel* panel = OpenScreen<TempleRiddlePanel>();
    panel->question(1)->Press();
    world.StepFrames(1);
    TempleSimpleTipPanel* tip = UIMgr::GetPanel<TempleSimpleTipPanel>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->title()->text(), "题目");
    EXPECT_EQ(tip->tips()->text(), "q1");
    EXPECT_EQ(UIMgr::GetPanel<TempleRiddleAnswerPanel>(), nullptr);
    UIMgr::ClosePanel<TempleSimpleTipPanel>();

    // A lantern whose riddle has no row opens nothing.
    panel->question(3)->Press();
    world.Step(1);
    EXPECT_EQ(UIMgr::GetPanel<TempleRiddleAnswerPanel>(), nullptr);

    panel->question(2)->Press();
    // At 0.4 s the 0.5 s delay is still running; the next step brings the total to 0.6 s and the
    // screen must be there.
    world.Step(TempleRiddlePanel::kOpenAnswerSeconds - 0.1);
    EXPECT_EQ(UIMgr::GetPanel<TempleRiddleAnswerPanel>(), nullptr) << "the lanterns leave first";
    world.Step(0.2);
    TempleRiddleAnswerPanel* answer = UIMgr::GetPanel<TempleRiddleAnswerPanel>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->question()->text(), "q2");
}

TEST_F(TempleRiddleTest, AnAnswerThatBringsANewGroupPlaysTheGroupChangeOnClosing) {
    // The riddle screen opens on group 1 and stays open beneath the answer screen, so it receives
    // the new record while lastGroup is still 1.
    Give(Record({{1, 0}, {2, 1}, {3, 1}}, 1));
    TempleRiddlePanel* riddles = OpenScreen<TempleRiddlePanel>();
    ASSERT_EQ(riddles->lastGroup, 1);
    // All riddles of group 2 are unanswered, so the right marks expected below can come only from
    // the group change and not from drawing the record.
    ServeResult(Record({{4, 0}, {5, 0}, {6, 0}}, 2));
    TempleRiddleAnswerPanel* panel = Answer();
    Tap(panel, "A");
    Tap(panel, "B");
    panel->submit()->Press();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Held()->riddle_group(), 2);
    // The held record is already group 2, but the lanterns take it over only once the answer
    // screen has closed.
    panel->OncoverClick();
    // The screen closes after its exit and the fade.
    for (int i = 0; i < 100 && riddles->lastGroup != 2; ++i) world.Step(0.02);
    ASSERT_EQ(UIMgr::GetPanel<TempleRiddleAnswerPanel>(), nullptr);
    ASSERT_EQ(riddles->lastGroup, 2);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(Shown(riddles->questionState(k))) << k;
        EXPECT_EQ(riddles->questionState(k)->sprite(), TempleRiddlePanel::kRightMark) << k;
    }
    EXPECT_FALSE(riddles->next()->interactable());
    EXPECT_FALSE(riddles->next_free()->interactable());
    // The loop above ends within one 0.02 s step of the change, so this lands at about 1.0 s,
    // before the 1.3 s mark; the next 0.35 s goes past it.
    world.Step(1.0);
    EXPECT_FALSE(riddles->next()->interactable()) << "until 1.3 s";
    world.Step(0.35);
    EXPECT_TRUE(riddles->next()->interactable());
    EXPECT_TRUE(riddles->next_free()->interactable());
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Shown(riddles->questionState(k))) << k;
}

TEST_F(TempleRiddleTest, ARefreshRedrawsAndTakesTheNewGroup) {
    Give(Record({{1, 1}, {2, 1}, {3, 2}}, 1));
    TempleRiddlePanel* riddles = OpenScreen<TempleRiddlePanel>();
    auto next = Record({{4, 0}, {5, 0}, {6, 0}}, 2);
    // Differs from the 3 tries of the default record, so the text "2" below proves the screen was
    // redrawn from the reply.
    next->set_riddle_count(2);
    Serve<PRefreshActivityTempleRiddleData>([next](PRefreshActivityTempleRiddleData::response& r) { r.set_data(next); });
    riddles->next()->Press();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent<PRefreshActivityTempleRiddleData>(), 1u);
    // The refresh takes the group over itself, without an answer screen closing.
    EXPECT_EQ(riddles->lastGroup, 2);
    EXPECT_EQ(riddles->riddle_num()->text(), "2");
    // The marks are hidden at once, since the new group is unanswered and the group change with
    // its temporary right marks is not played here.
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Shown(riddles->questionState(k))) << k;
}

}  // namespace
}  // namespace Norvane
