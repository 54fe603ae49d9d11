// The card tables and templates shipped for the main program: both tables load, every rarity
// lists its levels from 1 and its star steps from 0 one row each (the rules index them by
// position), the items they name have rows, the level lists are long enough for the experience
// bar, and the tile, 3D card and new-card templates hold their views.
#include "cards/collection/CardExpModel.h"
#include "cards/collection/CardProgress.h"
#include "cards/collection/CardSectionModel.h"
#include "cards/collection/Cards2dView.h"
#include "cards/collection/Cards3dView.h"
#include "cards/lottery/CardLotteryRewardModel.h"
#include "cards/lottery/CardLotteryTagModel.h"
#include "cards/lottery/CardLotteryTagTypeModel.h"
#include "cards/lottery/CardLotteryTimeModel.h"
#include "cards/lottery/LotteryAnimatorCtrl.h"
#include "cards/lottery/LotteryTagSlot.h"

#include "cards/CardsFeature.h"
#include "core/util/StringHelper.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "tables/TexIconModel.h"
#include "engine/Finder.h"
#include "testkit/WorldTest.h"
#include "ui/widgets/UIEffects.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Unlike fixtures that write small tables of their own, this one reads the content in
// NORVANE_CONTENT_DIR, so a failure here usually points at a table row or a template and not at
// the code.
class CardsBundledContentTest : public testkit::WorldTest {
protected:
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(CardsBundledContentTest, TheTablesListEachRarityInOrderAndNameKnownItems) {
    // Both tables must have loaded before their rows are judged; otherwise the checks below would
    // fail for each rarity and hide the cause.
    ASSERT_EQ(CardExpModel::Instance().Status(), LoadStatus::Loaded);
    ASSERT_EQ(CardSectionModel::Instance().Status(), LoadStatus::Loaded);
    for (int rarity = 1; rarity <= 3; ++rarity) {
        SCOPED_TRACE(rarity);
        const auto levels = CardProgress::LevelsOf(rarity);
        ASSERT_GE(levels.size(), 3u) << "the bar reads the entry two below the top";
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Position i holds level i + 1, so the first entry is level 1. A gap, a duplicate or a
            // wrong order in the table breaks this at the first entry that is off.
            EXPECT_EQ(levels[i]->level, static_cast<int>(i) + 1);
            // itemID is a list of ids separated by ';'. The assertion on the row stops the test
            // before effect_1 is read through a null pointer, and an effect of 0 or less is
            // refused.
            for (int id : StringHelper::String2IdList(levels[i]->itemID, ';')) {
                const Item* item = ItemModel::Instance().GetItemById(id);
                ASSERT_NE(item, nullptr) << id;
                EXPECT_GT(item->effect_1, 0) << id;
            }
        }
        EXPECT_GE(levels.front()->exp, 0);
        const auto sections = CardProgress::SectionsOf(rarity);
        // Sections count from 0, so rarity 2 needs the three rows 0, 1 and 2: the state without a
        // star and one step for each star.
        ASSERT_EQ(sections.size(), static_cast<std::size_t>(rarity) + 1) << "one star place per rarity";
        for (std::size_t i = 0; i < sections.size(); ++i) {
            EXPECT_EQ(sections[i]->section, static_cast<int>(i));
            // needItem is read as pairs of item id and count. An empty list passes, but a listed
            // item needs a row and a count above 0.
            for (const auto& [id, count] : StringHelper::String2IdDict(sections[i]->needItem)) {
                EXPECT_NE(ItemModel::Instance().GetItemById(id), nullptr) << id;
                EXPECT_GT(count, 0);
            }
        }
    }
    // Only cards of type PEOPLE are checked here. A card whose rarity has no level rows is
    // reported by its id, also when that rarity lies outside the 1 to 3 tested above.
    for (const ArticleAttr& card : ArticleAttrModel::Instance().GetArticleAttrs()) {
        if (card.type == static_cast<int>(ArticleType::PEOPLE)) {
            EXPECT_FALSE(CardProgress::LevelsOf(card.rare).empty()) << card.id;
        }
    }
}

TEST_F(CardsBundledContentTest, TheCardTemplatesHoldTheirViews) {
    CardsFeature::Install();
    // This loop only shows that each template loads and can be instantiated. The tile and the 3D
    // card are built once more below to look for their view components.
    for (const char* path : {Cards2dView::kTemplate, Cards3dView::kTemplate, "Blueprints/UI/NewCardUnlockPanel"}) {
        SCOPED_TRACE(path);
        auto tpl = Engine::Resources::LoadTemplate(path);
        ASSERT_NE(tpl, nullptr);
        // The cast gives the null parent a type, and the new object stands at the top without a
        // parent.
        Engine::GameObject* go = Engine::Instantiate(*tpl, static_cast<Engine::GameObject*>(nullptr));
        ASSERT_NE(go, nullptr);
    }
    Engine::GameObject* tile = Engine::Instantiate(*Engine::Resources::LoadTemplate(Cards2dView::kTemplate),
                                                   static_cast<Engine::GameObject*>(nullptr));
    EXPECT_NE(tile->GetComponent<Cards2dView>(), nullptr);
    Engine::GameObject* card = Engine::Instantiate(*Engine::Resources::LoadTemplate(Cards3dView::kTemplate),
                                                   static_cast<Engine::GameObject*>(nullptr));
    EXPECT_NE(card->GetComponent<Cards3dView>(), nullptr);
}

TEST_F(CardsBundledContentTest, TheLotteryTablesNameKnownCardsTypesAndPictures) {
    // A loop over an empty table would pass without checking a row, so emptiness is ruled out
    // first here and for the tags and times below.
    ASSERT_FALSE(CardLotteryRewardModel::Instance().Rows().empty());
    for (const CardLotteryReward& row : CardLotteryRewardModel::Instance().Rows())
        EXPECT_NE(ArticleAttrModel::Instance().GetArticleAttrById(row.cardID), nullptr) << row.id;
    ASSERT_FALSE(CardLotteryTagModel::Instance().Rows().empty());
    for (const CardLotteryTag& tag : CardLotteryTagModel::Instance().Rows()) {
        SCOPED_TRACE(tag.id);
        // The type row comes first, because the three icon ids for background, inactive and active
        // state are derived from tag.type.
        ASSERT_NE(CardLotteryTagTypeModel::Instance().GetCardLotteryTagTypeById(tag.type), nullptr);
        for (int icon : {LotteryTagSlot::BackgroundIcon(tag.type), LotteryTagSlot::InactiveIcon(tag.type),
                         LotteryTagSlot::ActiveIcon(tag.type)})
            EXPECT_NE(TexIconModel::Instance().GetTexIconById(icon), nullptr) << icon;
    }
    // The precision rule reads the rows in ascending time.
    const auto& times = CardLotteryTimeModel::Instance().Rows();
    ASSERT_FALSE(times.empty());
    // The comparison is strict, so two rows with the same time fail as well. It starts at 1
    // because each row is compared with the one before it.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_LT(times[i - 1].time, times[i].time);
}

TEST_F(CardsBundledContentTest, TheLotteryChipEffectHoldsThreeTagSlotsAndTheCardHolder) {
    CardsFeature::Install();
    auto tpl = Engine::Resources::LoadTemplate(std::string(UIEffects::EffectFolder) + LotteryAnimatorCtrl::kChipAppear);
    ASSERT_NE(tpl, nullptr);
    Engine::GameObject* chip = Engine::Instantiate(*tpl, static_cast<Engine::GameObject*>(nullptr));
    // The slots are searched below "Anim/UI_test" only, and exactly three are expected, so a slot
    // added to or removed from the effect fails here.
    auto slots = Engine::FindChild(chip, "Anim/UI_test")->GetComponentsInChildren<LotteryTagSlot>(true);
    ASSERT_EQ(slots.size(), 3u);
    for (LotteryTagSlot* slot : slots) {
        // Both objects are looked up from the slot's parent, so they have to lie beneath it beside
        // the slot, for each of the three slots separately.
        EXPECT_NE(Engine::FindChild(slot->transform()->parent()->gameObject(), "liantong"), nullptr);
        EXPECT_NE(Engine::FindChild(slot->transform()->parent()->gameObject(), "buliantong"), nullptr);
    }
    EXPECT_NE(Engine::FindChild(chip, "Anim/Card/Card3D"), nullptr);
}

}  // namespace
}  // namespace Norvane
