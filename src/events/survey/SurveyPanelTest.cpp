// The survey pop-up: its reward line, one question at a time, the answers as ticked numbers in
// display order, the refusal of an empty answer, and the last submit reporting every answer.
#include "events/survey/SurveyPanel.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventsTestSupport.h"
#include "events/survey/SurveySelectionView.h"
#include "protocol/SprotoType/PFinishActivity.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;

// Fixture that opens the panel over small tables and works it through presses. Results are read
// back from the panel's rows, the waiting toasts and the last PFinishActivity sent, so no test
// reaches into private state.
class SurveyPanelTest : public eventstest::EventsTest {
protected:
    // The effect value names rewards 101 and 102, but a row is written for 101 alone, as the panel
    // shows just the first reward. Its first entry 999201&3 gives the expected "3经验书"; the second
    // entry, 3&20, must not appear in the reward texts.
    void WriteTables() override {
        Table("ActivityTable", R"({"id":1,"name":"问卷调查","type":3,"effectValue":"101;102","isInList":true})");
        Table("RewardTable", R"({"id":101,"itemList":"999201&3;3&20"})");
        Table("ItemTable", R"({"id":999201,"name":"经验书","icon":701,"rare":1})");
        Table("SurveyTable", surveys);
    }
    void SetUp() override {
        EventsTest::SetUp();
        // The handler leaves the response as it was constructed, so these tests judge the request
        // and not the reply.
        Serve<PFinishActivity>([](PFinishActivity::response&) {});
    }
    // Looks the panel up one frame after opening it. The result is null if the panel has already
    // closed, so callers assert on it first.
    SurveyPanel* Open() {
        UIMgr::OpenPanel<SurveyPanel>(UILevel::Level2);
        world.StepFrames(1);
        return UIMgr::GetPanel<SurveyPanel>();
    }
    // Rows count from 0 here, while answers count from 1. A failed ASSERT leaves only this helper:
    // the test is marked as failed but its next statement still runs.
    void Tap(SurveyPanel* panel, int row) {
        ASSERT_LT(static_cast<std::size_t>(row), panel->rows().size());
        ASSERT_TRUE(world.Press(panel->rows()[static_cast<std::size_t>(row)]->gameObject()));
    }
    void Submit(SurveyPanel* panel) { ASSERT_TRUE(world.Press(panel->gameObject(), "submit")); }
    // Collects the texts of the message tips still waiting in the pop-up queue and skips other
    // kinds of pop-up. Nothing empties the queue between steps, so the refusals of one test add
    // up.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const PopWndParam& p : PopWndManager::Instance()->waiting())
            if (auto d = std::dynamic_pointer_cast<MessageTipsPanelData>(p.uiPanelData)) out.push_back(d->content);
        return out;
    }
    // Each row carries both a dot and a box, so the caller says which kind the shown question
    // uses.
    static std::vector<bool> Ticks(SurveyPanel* panel, bool multi) {
        std::vector<bool> out;
        for (const auto& row : panel->rows()) out.push_back(multi ? row->MultiTicked() : row->SingleTicked());
        return out;
    }

    // Question 3 claims seven options but has texts for five, and the test expects five rows. The
    // rows sit in a member so that a derived fixture can replace them before WriteTables reads it.
    std::string surveys =
        R"({"id":1,"type":1,"desc":"从哪里知道","selectionNum":3,"selection_1":"a","selection_2":"b","selection_3":"c"},)"
        R"({"id":2,"type":2,"desc":"喜欢的玩法","selectionNum":4,"selection_1":"a","selection_2":"b","selection_3":"c","selection_4":"d"},)"
        R"({"id":3,"type":1,"desc":"玩多久","selectionNum":7,"selection_1":"1","selection_2":"2","selection_3":"3","selection_4":"4","selection_5":"5"})";
};

// The shipped layout has to be chosen before Open, because the panel is built from it there.
TEST_F(SurveyPanelTest, OnTheShippedLayoutTheOptionsLieApartAndTakeTapsAsDoesSubmit) {
    accounttest::UseShippedLayout(world, "SurveyPanel");
    SurveyPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->rows().size(), 3u);
    world.StepFrames(1);  // the option list lays out its new rows
    Engine::GameObject* submit = Engine::FindChild(panel->gameObject(), "submit");
    std::vector<Engine::GameObject*> controls = {submit};
    for (const auto& row : panel->rows()) controls.push_back(row->gameObject());
    for (Engine::GameObject* control : controls) {
        SCOPED_TRACE(control->name());
        // The hit may land on a label or tick inside the control, so the parents are climbed until
        // the control turns up. If something else covers it, the climb ends at null and the check
        // fails.
        Engine::GameObject* hit = world.HitAt(control);
        while (hit && hit != control) hit = hit->parent();
        EXPECT_EQ(hit, control) << "its label and tick belong to it";
    }

    // Real taps: the second option, then submit moves to the next question.
    ASSERT_TRUE(world.Click(panel->rows()[1]->gameObject()));
    EXPECT_EQ(Ticks(panel, false), (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(world.Click(submit));
    EXPECT_EQ(panel->questionIdx, 1);
    // The index counts from 0 and the text from 1, so index 1 reads "2/3".
    EXPECT_EQ(panel->questionCount()->text(), "2/3");
}

TEST_F(SurveyPanelTest, AnswersAreTheTickedNumbersInOrderAndTheLastSubmitReportsThemAllAndCloses) {
    SurveyPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rewardLabel()->text(), "参加调研，可立刻获得3经验书");
    EXPECT_EQ(panel->submitLabel()->text(), "*问卷提交后即获得3经验书");
    EXPECT_EQ(panel->questionLabel()->text(), "从哪里知道");
    EXPECT_EQ(panel->questionCount()->text(), "1/3");
    EXPECT_EQ(panel->submitText()->text(), "下一题");
    ASSERT_EQ(panel->rows().size(), 3u);
    EXPECT_EQ(panel->rows()[1]->label->text(), "b");

    // Single choice: nothing ticked is refused; a second tap moves the dot.
    Submit(panel);
    // The toast carries the number of kNoAnswerDoc, and the question index stays where it was.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 254"}));
    EXPECT_EQ(panel->questionIdx, 0);
    Tap(panel, 1);
    Tap(panel, 2);
    EXPECT_EQ(Ticks(panel, false), (std::vector<bool>{false, false, true}));
    Submit(panel);
    // Row 2 is option 3, and the earlier tap on row 1 leaves no trace in the answer.
    EXPECT_EQ(panel->answers, (std::vector<std::string>{"3"}));

    // Multiple choice: ticks toggle; all off is refused; the numbers go in display order.
    EXPECT_EQ(panel->questionCount()->text(), "2/3");
    ASSERT_EQ(panel->rows().size(), 4u);
    // Two taps on the same row leave nothing ticked, so the submit is refused and the toast count
    // goes from one to two.
    Tap(panel, 2);
    Tap(panel, 2);
    Submit(panel);
    EXPECT_EQ(Toasts().size(), 2u);
    // The taps run out of order on purpose: rows 3, 0, 2 must still be reported as "1;3;4".
    for (int row : {3, 0, 2}) Tap(panel, row);
    EXPECT_EQ(Ticks(panel, true), (std::vector<bool>{true, false, true, true}));
    Submit(panel);

    // The last question: five options at most, the submit reads "提交" and reports at once.
    EXPECT_EQ(panel->rows().size(), 5u);
    EXPECT_EQ(panel->submitText()->text(), "提交");
    Tap(panel, 1);
    Submit(panel);
    EXPECT_EQ(UIMgr::GetPanel<SurveyPanel>(), nullptr) << "closed without waiting for the reply";
    ASSERT_TRUE(Settled());
    auto sent = LastSent<PFinishActivity>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->id(), 1);
    // The answers "3", "1;3;4" and "2" are joined by commas, while semicolons stay inside one
    // answer.
    EXPECT_EQ(sent->data(), "3,1;3;4,2");
}

// One question is answered before leaving, so that a kept index or answer would show up in the
// second opening.
TEST_F(SurveyPanelTest, TheCoverAbandonsTheSurveyAndANewOpeningStartsAgain) {
    SurveyPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Tap(panel, 0);
    Submit(panel);
    ASSERT_TRUE(world.Press(panel->gameObject(), "cover"));
    // Closing by the cover is given a step of world time before the check, unlike the last submit,
    // which is checked without one.
    world.Step(1);
    EXPECT_EQ(UIMgr::GetPanel<SurveyPanel>(), nullptr);
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->questionIdx, 0);
    EXPECT_TRUE(panel->answers.empty());
    ASSERT_TRUE(Settled());
    // The one answer already given is dropped with the panel and not sent as a partial result.
    EXPECT_EQ(LastSent<PFinishActivity>(), nullptr);
}

class EmptySurveyTest : public SurveyPanelTest {
protected:
    void WriteTables() override {
        // The rows must be replaced before the base call, which reads them while writing the
        // tables.
        surveys = "";
        SurveyPanelTest::WriteTables();
    }
};

TEST_F(EmptySurveyTest, ASurveyWithoutQuestionsClosesAndSendsNothing) {
    // Open is not used here, since the panel is expected to be gone and there is nothing to
    // return.
    UIMgr::OpenPanel<SurveyPanel>(UILevel::Level2);
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<SurveyPanel>(), nullptr);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastSent<PFinishActivity>(), nullptr);
}

}  // namespace
}  // namespace Norvane
