// Reading a people card's progress out of its record and the level and star tables: the star
// count, the reward states, the resonance, the top level and stars, and the one-key level-up's
// choice of items.
#include "cards/collection/CardExpModel.h"
#include "cards/collection/CardProgress.h"
#include "cards/collection/CardSectionModel.h"

#include "cards/CardsTestSupport.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using cardstest::CardState;
using cardstest::MakeRecord;

class CardProgressTest : public cardstest::CardsTest {
protected:
    std::shared_ptr<const SprotoType::ItemData> Owned(int itemId) const { return store->GetItemData(itemId); }
    CardProgress::LevelUpPlan Select(const CardState& card, int rarity) {
        return CardProgress::SelectLevelUpItems(*MakeRecord(card), CardProgress::LevelsOf(rarity),
                                                [this](int id) { return Owned(id); });
    }
};

TEST_F(CardProgressTest, StarCountTakesTheHighestStarReachedWhateverTheEarlierOnesHold) {
    struct Case { int s1, s2, s3, stars; };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{2, 0, 0, 1}, Case{1, 0, 0, 1}, Case{0, 0, 2, 3}, Case{0, 1, 0, 2},
                          Case{2, 2, 0, 2}, Case{1, 1, 1, 3}}) {
        SCOPED_TRACE(testing::Message() << c.s1 << c.s2 << c.s3);
        CardState card{3101};
        card.star_1 = c.s1;
        card.star_2 = c.s2;
        card.star_3 = c.s3;
        EXPECT_EQ(CardProgress::StarCount(*MakeRecord(card)), c.stars);
    }
}

TEST_F(CardProgressTest, RewardStatesAreReadFromTheFieldOfTheirKey) {
    CardState card{3101};
    card.all_dlg = 1;
    card.max_lv = 2;
    card.star_1 = 1;
    card.star_2 = 2;
    card.star_3 = 0;
    const auto record = MakeRecord(card);
    const int expected[] = {0, 1, 2, 1, 2, 0, 0};
    for (int key = 0; key <= 6; ++key) EXPECT_EQ(CardProgress::RewardState(*record, key), expected[key]) << key;
}

TEST_F(CardProgressTest, ResonanceAddsTheLevelUpsAndStarStepsDone) {
    CardState card{3101, 4};
    card.star_1 = 1;
    // level rows 1 to 3 of rarity 2 (10 + 20 + 30) and the first section row (100)
    EXPECT_EQ(CardProgress::Resonance(*MakeRecord(card), 2), 160);
    EXPECT_EQ(CardProgress::Resonance(*MakeRecord(CardState{3101, 1}), 2), 0);
    CardState top{3101, 5};
    top.star_2 = 1;
    EXPECT_EQ(CardProgress::Resonance(*MakeRecord(top), 2), 10 + 20 + 30 + 40 + 100 + 200);
}

TEST_F(CardProgressTest, TopLevelAndTopStarsFollowTheRowsOfTheRarity) {
    EXPECT_EQ(CardProgress::TopLevel(2), 5);
    EXPECT_EQ(CardProgress::TopLevel(7), 0);
    EXPECT_TRUE(CardProgress::AtTopLevel(*MakeRecord(CardState{3101, 5}), 2));
    EXPECT_FALSE(CardProgress::AtTopLevel(*MakeRecord(CardState{3101, 4}), 2));
    // four section rows: three star slots, at the top with three stars; the row at 3 is section 3
    CardState three{3103, 3};
    three.star_3 = 1;
    EXPECT_TRUE(CardProgress::AtTopStars(*MakeRecord(three), 3));
    EXPECT_EQ(CardSectionModel::Instance().GetCardSectionByRarityAndSection(3, 3)->section, 3);
    EXPECT_EQ(CardExpModel::Instance().GetCardExpByRarityAndLevel(2, 3)->id, 13);
    EXPECT_EQ(CardSectionModel::Instance().GetCardSectionsByRarity(2).size(), 3u);
}

TEST_F(CardProgressTest, LevelOutsideTheListIsClampedAndLogged) {
    const auto levels = CardProgress::LevelsOf(2);
    EXPECT_EQ(CardProgress::CurrentLevelRow(*MakeRecord(CardState{3101, 9}), levels)->level, 5);
    EXPECT_EQ(CardProgress::CurrentLevelRow(*MakeRecord(CardState{3101, 0}), levels)->level, 1);
    EXPECT_TRUE(world.LogContains("outside its 5 levels"));
    EXPECT_EQ(CardProgress::CurrentLevelRow(*MakeRecord(CardState{3101, 1}), {}), nullptr);
}

TEST_F(CardProgressTest, OneKeySelectionSpendsWholeUnitsInTheListsOrderUpToTheNextLevel) {
    Give(501, 2);
    Give(502, 5);
    // need 250 at level 1: two of 501 (200), then two of 502 (80): 280
    const auto plan = Select(CardState{3101, 1}, 2);
    ASSERT_EQ(plan.items.size(), 2u);
    EXPECT_EQ(plan.items[0]->item_id(), 501);
    EXPECT_EQ(plan.items[0]->count(), 2);
    EXPECT_EQ(plan.items[1]->item_id(), 502);
    EXPECT_EQ(plan.items[1]->count(), 2);
    EXPECT_EQ(plan.gained, 280);

    // one unit short of the next level: one unit of the first item held
    CardState almost{3101, 1, 249};
    const auto one = Select(almost, 2);
    ASSERT_EQ(one.items.size(), 1u);
    EXPECT_EQ(one.items[0]->count(), 1);
    EXPECT_EQ(one.gained, 100);

    // nothing still needed: the first item held enters with 0 units
    const auto none = Select(CardState{3101, 1, 300}, 2);
    ASSERT_EQ(none.items.size(), 1u);
    EXPECT_EQ(none.items[0]->count(), 0);
    EXPECT_EQ(none.gained, 0);
}

TEST_F(CardProgressTest, OneKeySelectionWithoutItemsOfTheListIsEmpty) {
    Give(503, 9);
    const auto plan = Select(CardState{3101, 1}, 2);
    EXPECT_TRUE(plan.items.empty());
    EXPECT_EQ(plan.gained, 0);
}

}  // namespace
}  // namespace Norvane
