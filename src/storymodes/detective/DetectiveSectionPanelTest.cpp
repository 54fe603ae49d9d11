// The case list: which cases are open, how far the lines light up, and what a tap on an open
// or a locked case does.
#include "storymodes/detective/DetectiveTestSupport.h"

#include "protocol/SprotoType/PUpdateDetectiveThemeData.h"
#include "storymodes/detective/DetectiveMainPanel.h"
#include "storymodes/detective/DetectiveSectionChapterView.h"
#include "storymodes/detective/DetectiveSectionPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace detectivetest;

// The panel reads its cases from the theme table and their open state from the notebook, so tests
// change either one before calling Open.
class DetectiveSectionPanelTest : public DetectiveTest {
protected:
    void SetUp() override {
        DetectiveTest::SetUp();
        // Four cases of sort 1 to 4, each with one chapter (case n: chapter 10n).
        std::string rows;
        // Case n gets sort n, chapter 10 x n and article 3100 + n. Case 3 therefore owns chapter
        // 30 and article 3103.
        for (int n = 1; n <= 4; ++n)
            rows += (rows.empty() ? "" : ",") + ThemeRow(n, 1, std::to_string(10 * n), n, "-1", -1, 0, 3100 + n);
        WriteTable("DetectiveThemeTable", rows);
        // Only case 3 has an article row, with chp 3, so it is the one locked case whose hint can
        // name a real chapter.
        WriteTable("ArticleAttrTable", R"({"id":3103,"chr":1,"cardName":"c","chp":3})");
    }
    DetectiveSectionPanel* Open() {
        UIMgr::OpenPanel<DetectiveSectionPanel>(UILevel::Level1, std::make_shared<DetectiveSectionPanelData>(), {}, {},
                                                false, true);
        world.StepFrames(1);
        return UIMgr::GetPanel<DetectiveSectionPanel>();
    }
    // The red channel is enough to tell the two colours apart: 1 when lit against 88/255 when not.
    static std::vector<bool> Lit(DetectiveSectionPanel* panel) {
        std::vector<bool> out;
        for (const auto& [line, threshold] : panel->lines())
            out.push_back(line->color().r == DetectiveSectionPanel::kLineOn.r);
        return out;
    }
    // This overload reads the open look of each case from its view, in button order, and does not
    // open a panel.
    static std::vector<bool> Open(DetectiveSectionPanel* panel) {
        std::vector<bool> out;
        for (const auto& view : panel->chapterViews()) out.push_back(view->unlock->activeSelf());
        return out;
    }
};

TEST_F(DetectiveSectionPanelTest, TheLinesLightUpToTheFurthestOpenCase) {
    struct Case {
        int notebook;
        std::vector<int> chapters;
        std::vector<bool> open, lit;
    };
    // With chapters 10 and 20 the furthest open case has sort 2, which reaches only the two
    // thresholds of 2. In the last entry every chapter has a record, but notebook value 0 keeps
    // all cases locked and all lines dark.
    const std::vector<Case> cases{
        {1, {10, 20}, {true, true, false, false}, {true, true, false, false, false, false, false, false}},
        {1, {10, 20, 30, 40}, {true, true, true, true}, {true, true, true, true, true, true, true, true}},
        {0, {10, 20, 30, 40}, {false, false, false, false}, {false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<SprotoType::DetectiveThemeData>> themes;
        for (int chapter : c.chapters) themes.push_back(Theme(chapter, 1));
        SetNotebook(c.notebook, {}, themes);
        DetectiveSectionPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Open(panel), c.open) << c.chapters.size() << " chapters, notebook " << c.notebook;
        EXPECT_EQ(Lit(panel), c.lit) << c.chapters.size() << " chapters, notebook " << c.notebook;
        EXPECT_EQ(panel->chapterViews()[0]->icon->sprite(), "Detective_btn_reasoningCheckpoint_iconlabel01");
        // Closing between entries makes the next one start from a new panel with unlit lines, so
        // no colour carries over.
        UIMgr::ClosePanel<DetectiveSectionPanel>();
        world.StepFrames(2);
    }
}

// Only case 1 has a chapter record. The tap on case 3 goes from article 3103 to chp 3 and so to
// the toast for the third chapter, and it must not open a board.
TEST_F(DetectiveSectionPanelTest, ALockedCaseNamesItsStoryChapterAndAnOpenOneOpensItsBoard) {
    SetNotebook(1, {}, {Theme(10, 1)});
    DetectiveSectionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Real taps: each case's icon and name lie over its button.
    ASSERT_TRUE(world.Click(panel->chapterViews()[2]->button->gameObject()));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"第三章解锁"}));
    EXPECT_EQ(UIMgr::GetPanel<DetectiveMainPanel>(), nullptr);
    ASSERT_TRUE(world.Click(panel->chapterViews()[0]->button->gameObject()));
    world.StepFrames(2);
    EXPECT_NE(UIMgr::GetPanel<DetectiveMainPanel>(), nullptr);
}

TEST_F(DetectiveSectionPanelTest, WithThreeCasesTheFourthButtonKeepsItsTemplateAndDoesNothing) {
    // This replaces the four rows from SetUp with three, while the panel still builds four
    // buttons.
    WriteTable("DetectiveThemeTable", ThemeRow(1, 1, "10", 1) + "," + ThemeRow(2, 1, "20", 2) + "," + ThemeRow(3, 1, "30", 3));
    SetNotebook(1, {}, {Theme(10, 1), Theme(20, 1), Theme(30, 1)});
    DetectiveSectionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->chapterViews().size(), 4u);
    EXPECT_TRUE(panel->chapterViews()[2]->unlock->activeSelf());
    // The empty icon name shows that the fourth view was never drawn. It has no tap handler
    // either, so invoking its button gives neither a toast nor a board.
    EXPECT_EQ(panel->chapterViews()[3]->icon->sprite(), "");
    panel->chapterViews()[3]->button->onClick.Invoke();
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(UIMgr::GetPanel<DetectiveMainPanel>(), nullptr);
}

// The list starts with no records and case 1 locked. A pushed record for chapter 10 opens the case
// even in state 0, so having the record is what counts.
TEST_F(DetectiveSectionPanelTest, ADetectiveUpdateRedrawsTheList) {
    SetNotebook(1, {}, {});
    DetectiveSectionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->chapterViews()[0]->unlock->activeSelf());
    auto push = std::make_shared<SprotoType::PUpdateDetectiveThemeData::request>();
    push->set_data(ThemeMap({Theme(10, 0)}));
    // The push handler is called directly and no frame is stepped before the check, so the redraw
    // must happen within this call.
    CommonDetective::OnUpdateDetectiveThemeData(*common, push);
    EXPECT_TRUE(panel->chapterViews()[0]->unlock->activeSelf());
}

}  // namespace
}  // namespace Norvane
