/*
 * Tests the choice of lines in RPitemModel and what RPItemPanel does with them. The fixture writes
 * a small table of five lines, and Open builds the panel data, opens the panel and steps the world
 * before handing the panel back. The tests then read blocks and texts, or tap the cover at chosen
 * moments.
 */
#include "bonds/BondsTestSupport.h"
#include "bonds/rpitem/RPItemPanel.h"
#include "bonds/rpitem/RPitemModel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <set>

namespace Norvane {
namespace {

using namespace bondstest;

class RPItemPanelTest : public BondsTest {
protected:
    void SetUp() override {
        BondsTest::SetUp();
        CopyContent("Blueprints/UI/RPItemPanel.json");
        // Seen from character 2 with rarity 3 and RP 50, each row is one case: row 1 fits every
        // rarity, row 2 sits exactly on the RP, row 3 lies one above it, row 4 has another rarity
        // and row 5 another character.
        WriteTable("RPitemTable", R"({"id":1,"chr":2,"rp":0,"item":-1,"content":"any"},)"
                                  R"({"id":2,"chr":2,"rp":50,"item":3,"content":"rare3"},)"
                                  R"({"id":3,"chr":2,"rp":51,"item":3,"content":"tooFar"},)"
                                  R"({"id":4,"chr":2,"rp":0,"item":2,"content":"rare2"},)"
                                  R"({"id":5,"chr":1,"rp":0,"item":-1,"content":"other"})");
    }
    RPItemPanel* Open(int chr, int rare, int rp) {
        auto data = std::make_shared<RPItemPanelData>();
        data->chr = chr;
        data->rare = rare;
        data->rp = rp;
        UIMgr::OpenPanel<RPItemPanel>(UILevel::Level2, data, {}, {}, true);
        world.StepFrames(2);
        return UIMgr::GetPanel<RPItemPanel>();
    }
};

TEST_F(RPItemPanelTest, TheLinesFitTheCharacterTheRarityOrEveryRarityAndTheRP) {
    std::vector<std::string> contents;
    for (const RPitem* row : RPitemModel::Instance().GetRPitems(2, 3, 50)) contents.push_back(row->content);
    EXPECT_EQ(contents, (std::vector<std::string>{"any", "rare3"}));
    // No row names rarity 1, so only row 1 with its negative item is left.
    EXPECT_EQ(RPitemModel::Instance().GetRPitems(2, 1, 0).size(), 1u);
    EXPECT_EQ(RPitemModel::Instance().GetRPitemById(4)->content, "rare2");
}

TEST_F(RPItemPanelTest, OnlyTheCharactersBlockShowsAFittingLine) {
    std::set<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        RPItemPanel* panel = Open(2, 3, 50);
        ASSERT_NE(panel, nullptr);
        // Block index 1 belongs to character 2.
        for (int b = 0; b < 4; ++b) EXPECT_EQ(panel->block(b)->activeSelf(), b == 1) << b;
        seen.insert(panel->blockText(1)->text());
        UIMgr::ClosePanel<RPItemPanel>();
        world.StepFrames(2);
    }
    // The draw is random, so twelve openings may show both lines or just one of them; each of
    // these outcomes passes.
    EXPECT_TRUE(seen == (std::set<std::string>{"any", "rare3"}) || seen == std::set<std::string>{"any"} ||
                seen == std::set<std::string>{"rare3"});
    EXPECT_EQ(seen.count("tooFar"), 0u);
    // No fitting line: an empty text; an id outside 1 to 4: no block.
    RPItemPanel* panel = Open(3, 1, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->block(2)->activeSelf());
    EXPECT_EQ(panel->blockText(2)->text(), "");
    UIMgr::ClosePanel<RPItemPanel>();
    world.StepFrames(2);
    // Character 3 had a block but no line; character 7 has no block either, so all four stay off.
    panel = Open(7, 1, 0);
    ASSERT_NE(panel, nullptr);
    for (int b = 0; b < 4; ++b) EXPECT_FALSE(panel->block(b)->activeSelf());
}

TEST_F(RPItemPanelTest, TheCoverTakesTapsOnlyAfterOneSecondOfRealTime) {
    RPItemPanel* panel = Open(2, 1, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->blockText(1)->text(), "any") << "the only line of every rarity within RP 0";
    panel->cover()->onClick.Invoke();
    world.Step(0.5);
    EXPECT_NE(UIMgr::GetPanel<RPItemPanel>(), nullptr) << "a tap within the first second does nothing";
    // 0.5 and 0.6 seconds add up to 1.1, past the guard of one second, so the same tap now closes
    // the panel.
    world.Step(0.6);
    EXPECT_TRUE(panel->cover()->interactable());
    panel->cover()->onClick.Invoke();
    world.Step(1.0);
    EXPECT_EQ(UIMgr::GetPanel<RPItemPanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
