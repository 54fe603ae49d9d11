// The player's own questionnaire: the page without a questionnaire, the rows ordered by result
// with their rank sprites, lines and buttons, sharing refused without shares and reported with
// the character's name; the maker's five answers saved at once with their choice numbers, taps
// held while the save is out, a refused save sent again with the same answers; the help text.
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"
#include "festivals/matchtest/MatchTestHelpPanel.h"
#include "festivals/matchtest/MatchTestListView.h"
#include "festivals/matchtest/MatchTestMakeQuestionPanel.h"
#include "festivals/matchtest/MatchTestMyQuestionsPanel.h"
#include "festivals/matchtest/MatchTestProcessView.h"
#include "festivals/matchtest/MatchTestSelectionView.h"
#include "festivals/matchtest/MatchTestTestSupport.h"
#include "protocol/SprotoType/PSaveQuestionResult.h"
#include "protocol/SprotoType/PShareSave.h"
#include "protocol/SprotoType/QuestionResult.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace Norvane {
namespace {

using namespace SprotoType;
using matchtesttest::Questionnaire;

// Gives both requests a plain success reply in advance, so a test states a reply only where it
// needs a refusal or a held answer. The two panels are reached through separate openers but share
// the tap and wait helpers.
class MatchTestMyQuestionsPanelTest : public matchtesttest::MatchTestScreensTest {
protected:
    void SetUp() override {
        MatchTestScreensTest::SetUp();
        // The empty handler sets no field in the response, so the screens can rely on nothing but
        // the success itself.
        Serve<PShareSave>([](PShareSave::response&) {});
        Serve<PSaveQuestionResult>([](PSaveQuestionResult::response&) {});
    }
    // The frame between opening and lookup lets the panel come up. The lookup gives null for a
    // panel that is not open, so callers assert the pointer first.
    MatchTestMyQuestionsPanel* Open() {
        UIMgr::OpenPanel<MatchTestMyQuestionsPanel>(UILevel::Level1);
        world.StepFrames(1);
        return UIMgr::GetPanel<MatchTestMyQuestionsPanel>();
    }
    MatchTestMakeQuestionPanel* OpenMaker() {
        UIMgr::OpenPanel<MatchTestMakeQuestionPanel>(UILevel::Level1);
        world.StepFrames(1);
        return UIMgr::GetPanel<MatchTestMakeQuestionPanel>();
    }
    // Waits until the traffic has settled, then runs one frame of zero length, so the result is
    // drawn without moving any timer. A failed ASSERT leaves only this helper, not the calling
    // test.
    void Tap(Engine::Component* part) {
        ASSERT_NE(part, nullptr);
        ASSERT_TRUE(world.Press(part->gameObject()));
        ASSERT_TRUE(Settled());
        world.StepFrames(1, 0.0);
    }
    // The option index counts from 0, while the saved choice number counts from 1: picking index 2
    // is saved as 3.
    void Pick(MatchTestMakeQuestionPanel* maker, std::size_t option) {
        ASSERT_LT(option, maker->options().size());
        Tap(maker->options()[option].Get());
    }
    // Gives the nth save request, counted from 0 in order of arrival, as pairs of question id and
    // choice number. A missing save and a save without a list both give an empty vector, so a
    // comparison with real answers fails instead of crashing.
    std::vector<std::pair<int, int>> Saved(std::size_t nth) {
        std::vector<std::shared_ptr<PSaveQuestionResult::request>> saves;
        for (const auto& r : server.Received())
            if (r.tag == PSaveQuestionResult::Tag) saves.push_back(std::dynamic_pointer_cast<PSaveQuestionResult::request>(r.record));
        std::vector<std::pair<int, int>> out;
        if (nth >= saves.size() || !saves[nth]->result_list()) return out;
        for (const auto& a : *saves[nth]->result_list()) out.emplace_back(a->id(), a->result());
        return out;
    }
};

TEST_F(MatchTestMyQuestionsPanelTest, WithoutAQuestionnaireOnlyTheMakePageShows) {
    // The leading 0 means no questionnaire was made. Three shares and four rows are supplied all
    // the same, so the page must be chosen by that flag and not by missing data.
    SetQuestionnaire(Questionnaire(0, 3, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    MatchTestMyQuestionsPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->NoQuestionShown());
    EXPECT_FALSE(panel->ListShown());
    EXPECT_EQ(panel->lastTime()->text(), "") << "shares left untouched";
    EXPECT_EQ(panel->updateTime()->text(), "");
}

// Each row reads character, state, percentage, grade and comment dialogue, with trailing values
// left out. Character 3 alone has a dialogue, so it shows its grade in the part with the dialogue,
// while character 2 uses the plain one.
TEST_F(MatchTestMyQuestionsPanelTest, RowsAreOrderedByResultWithTheirRanksLinesAndButtons) {
    // 2026-03-04 10:00 in the server's zone (UTC+8).
    SetQuestionnaire(Questionnaire(1, 2, {{1, 1}, {2, 3, 80, 2}, {3, 3, 95, 2, 7101}, {4, 2}}, 1772589600, 1));
    MatchTestMyQuestionsPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ListShown());
    EXPECT_FALSE(panel->NoQuestionShown());
    EXPECT_EQ(panel->lastTime()->text(), "2");
    EXPECT_EQ(panel->updateTime()->text(), "2026年3月4日");
    EXPECT_TRUE(Shown(panel->reset()));

    // What one row must show. At most one of the three flags is true, and a test still being
    // answered has none of them.
    struct Row {
        int chr;
        std::string line;
        bool share, plainGrade, commentGrade;
    };
    // Worked order: the finished rows come first, 95 before 80, so character 3 precedes 2; then 4,
    // which is still answering (state 2), then 1, which has not started (state 1).
    const std::vector<Row> expected{{3, "与你的默契度：95%", false, false, true},
                                    {2, "与你的默契度：80%", false, true, false},
                                    {4, "答题中..稍后来看结果！", false, false, false},
                                    {1, "还未答题", true, false, false}};
    // Must stop the test here on a wrong size, because the loop indexes the rows by the expected
    // count.
    ASSERT_EQ(panel->rows().size(), 4u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        MatchTestListView* row = panel->rows()[i].Get();
        const Row& want = expected[i];
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->chr, want.chr) << i;
        // The rank sprite follows the position, not the character: character 3 at index 0 gets the
        // sprite ending in 01.
        EXPECT_EQ(row->no->sprite(), "MatchTest_txt_0" + std::to_string(i + 1)) << i;
        EXPECT_EQ(row->match_grade->text(), want.line) << i;
        EXPECT_EQ(Shown(row->share.Get()), want.share) << i;
        EXPECT_EQ(Shown(row->finish.Get()), want.plainGrade) << i;
        EXPECT_EQ(Shown(row->finish_with_dialog.Get()), want.commentGrade) << i;
        // Measured from the first row's sibling index, so other children placed before the rows do
        // not matter.
        EXPECT_EQ(row->transform()->GetSiblingIndex(), panel->rows()[0]->transform()->GetSiblingIndex() + i) << "shown in order";
    }
    // Both finished rows have grade 2 and so the same word; only the part that shows it differs.
    EXPECT_EQ(panel->rows()[1]->finish->text(), "知己");
    EXPECT_EQ(panel->rows()[0]->finish_with_dialog_text->text(), "知己");
    const Engine::Color answering = panel->rows()[2]->match_grade->color();
    EXPECT_NEAR(answering.r, 254 / 255.0f, 1e-3);
    EXPECT_NEAR(answering.g, 28 / 255.0f, 1e-3);

    // Equal percentages: the lower character first; a new record reorders at once.
    SetQuestionnaire(Questionnaire(1, 2, {{4, 3, 70, 2}, {1, 3, 70, 2}, {2, 1}, {3, 1}}));
    // The record lists 4 before 1 and both have 70, so the expected 1, 4 cannot come from the
    // input order. Characters 2 and 3 tie as unanswered and also fall back to character order.
    std::vector<int> order;
    for (const auto& row : panel->rows()) order.push_back(row->chr);
    EXPECT_EQ(order, (std::vector<int>{1, 4, 2, 3}));
    EXPECT_FALSE(Shown(panel->reset())) << "create_question 0";
}

TEST_F(MatchTestMyQuestionsPanelTest, SharingNeedsASharesLeftAndNamesTheCharacter) {
    SetQuestionnaire(Questionnaire(1, 0, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    MatchTestMyQuestionsPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Finds a row by character because its position depends on the results. It is called anew for
    // each tap, since a new record may reorder the rows.
    auto rowOf = [panel](int chr) -> MatchTestListView* {
        for (const auto& row : panel->rows())
            if (row->chr == chr) return row.Get();
        return nullptr;
    };
    Tap(rowOf(1)->share.Get());
    // With 0 shares the tap ends in the toast, before any request is sent.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 319"}));
    EXPECT_EQ(Sent<PShareSave>(), 0u);

    // The panel stays open; the new record alone must make sharing possible.
    SetQuestionnaire(Questionnaire(1, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    Tap(rowOf(2)->share.Get());
    ASSERT_EQ(Sent<PShareSave>(), 1u);
    EXPECT_EQ(LastSent<PShareSave>()->chr(), 2);
    EXPECT_EQ(Toasts().back(), "已分享给林夜");

    // The record still says one share after the first success, so this tap passes the local check
    // and the refusal comes from the server.
    Refuse<PShareSave>();
    Tap(rowOf(3)->share.Get());
    EXPECT_EQ(Sent<PShareSave>(), 2u);
    // Toasts accumulate over the test: the two are the one for no shares and the one naming
    // character 2.
    EXPECT_EQ(Toasts().size(), 2u) << "a refused share shows no toast of its own";
}

TEST_F(MatchTestMyQuestionsPanelTest, TheFifthAnswerSavesAtOnceAndLaterTapsWaitOrSendAgain) {
    MatchTestMakeQuestionPanel* maker = OpenMaker();
    ASSERT_NE(maker, nullptr);
    ASSERT_EQ(maker->process().size(), 5u);
    // A mark lights when its step is reached, not when it is answered, so the first is lit before
    // any tap.
    EXPECT_TRUE(maker->process()[0]->Finished());
    EXPECT_FALSE(maker->process()[1]->Finished());

    // `change` draws again and records nothing.
    Tap(PanelParts::Get<Engine::Button>(maker, "question_panel/change"));
    EXPECT_TRUE(maker->results.empty());

    std::vector<std::pair<int, int>> answered;
    for (int step = 0; step < 5; ++step) {
        // Read before the tap, because answering moves the maker on to another question.
        const int id = maker->CurrentQuestionId();
        EXPECT_EQ(std::set<int>(maker->ids.begin(), maker->ids.end()).count(id), 0u) << "no question twice";
        // Takes the last option, since the number of options may differ between questions. With
        // three options, index 2 is expected as choice 3.
        const std::size_t last = maker->options().size() - 1;
        answered.emplace_back(id, static_cast<int>(last) + 1);
        // Set in every round, though only the fifth answer sends a save; the refusal has to be in
        // place before that tap.
        Refuse<PSaveQuestionResult>();
        Pick(maker, last);
        // Answering step 3 lights index 4, the last of the five marks. Step 4 has no next mark,
        // and index 5 would be out of range.
        if (step < 4) {
            EXPECT_TRUE(maker->process()[static_cast<std::size_t>(step + 1)]->Finished()) << step;
        }
    }
    // The first four answers were only collected, so the server has seen a single request holding
    // all five.
    EXPECT_EQ(Sent<PSaveQuestionResult>(), 1u);
    EXPECT_EQ(Saved(0), answered);
    EXPECT_TRUE(maker->QuestionPageShown()) << "refused: still asking";
    // The saving flag must drop after a refusal, or the next tap would be ignored as one made
    // during a save.
    EXPECT_FALSE(maker->Saving());

    // The next tap sends the same five again; taps while it is out send nothing.
    Serve<PSaveQuestionResult>([](PSaveQuestionResult::response&) {});
    // Holding the reply keeps the save open long enough to tap during it.
    server.HoldReplies(PSaveQuestionResult::Tag);
    // Pressed directly, because Tap would also wait for the traffic to settle while the reply is
    // being held.
    ASSERT_TRUE(world.Press(maker->options()[0]->gameObject()));
    ASSERT_TRUE(PumpUntil([&] { return Sent<PSaveQuestionResult>() == 2u; }));
    EXPECT_TRUE(maker->Saving());
    ASSERT_TRUE(world.Press(maker->options()[0]->gameObject()));
    // The change button is held back during a save just like the options.
    ASSERT_TRUE(world.Press(PanelParts::Get<Engine::GameObject>(maker, "question_panel/change")));
    server.ReleaseHeld();
    ASSERT_TRUE(Settled());
    world.StepFrames(1, 0.0);
    EXPECT_EQ(Sent<PSaveQuestionResult>(), 2u);
    // The retry was started by tapping option 0, yet the saved pairs are unchanged: that tap only
    // sends again and adds no sixth answer.
    EXPECT_EQ(Saved(1), answered);
    EXPECT_EQ(maker->results.size(), 5u);
    EXPECT_TRUE(maker->FinishPageShown());
    EXPECT_FALSE(maker->QuestionPageShown());
    Tap(PanelParts::Get<Engine::Button>(maker, "finish_panel/share"));
    // Gives the closing panel time to go before the lookup.
    world.Step(1);
    EXPECT_EQ(UIMgr::GetPanel<MatchTestMakeQuestionPanel>(), nullptr);
}

TEST_F(MatchTestMyQuestionsPanelTest, TheHelpButtonsOpenTheQuestionnairesText) {
    // The help text comes from the table, so its row must exist before the button is pressed.
    Table("DocTable", R"({"id":6522,"content":"问卷说明"})");
    // Without a questionnaire the page offering to make one is up, and help_2 is the button
    // pressed on it.
    SetQuestionnaire(Questionnaire(0, 3, {}));
    MatchTestMyQuestionsPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Press(panel->gameObject(), "help_2"));
    world.StepFrames(1);
    MatchTestHelpPanel* help = UIMgr::GetPanel<MatchTestHelpPanel>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->content()->text(), "问卷说明");
}

}  // namespace
}  // namespace Norvane
