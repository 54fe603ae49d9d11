/*
 * Runs the item, reward, icon and name lookups against small JSON tables. SetUp writes the item
 * and reward rows before each test, and the picture test writes three more tables before it asks
 * for those models. Expected values are worked out from these rows, so changing a row can shift
 * results in several tests. Ids such as 99, 555 and 777 are left out of the tables to exercise the
 * missing-row paths. Logged errors are counted through CapturedCount.
 */
#include "tables/ItemBadges.h"
#include "tables/IconModel.h"
#include "tables/ItemModel.h"
#include "tables/NametoPicModel.h"
#include "tables/RewardModel.h"
#include "tables/TexIconModel.h"
#include "ui/resources/TablesTestFixture.h"

#include <algorithm>

namespace Norvane {
namespace {

class ItemsAndRewardsTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // Rows differ in the fields the tests turn on: only id 1 sets visible, 2004 has chr 0,
        // 3001 needs 10 pieces, and 4001 shares chr 2 with 3001 but has another type.
        WriteTable("ItemTable",
                   R"({"id":1,"name":"钻石","type":3,"visible":true,"priority":5},)"
                   R"({"id":1001,"name":"信件","chr":1,"type":7,"subtype":1,"priority":1},)"
                   R"({"id":2001,"name":"卡片2","chr":2,"type":1,"subtype":1,"priority":1},)"
                   R"({"id":2002,"name":"卡片3","chr":3,"type":1,"subtype":1,"priority":1},)"
                   R"({"id":2003,"name":"卡片4","chr":4,"type":1,"subtype":1,"priority":1},)"
                   R"({"id":2004,"name":"无主","chr":0,"type":1,"subtype":1,"priority":1},)"
                   R"({"id":3001,"name":"碎片","chr":2,"type":2,"numCompose":10,"priority":1},)"
                   R"({"id":4001,"name":"第10号","chr":2,"type":9,"subtype":10})");
        // Reward 2 exists with an empty list, which is a different path from the missing id 99.
        // Reward 3 names item 2, which has no row in ItemTable.
        WriteTable("RewardTable", R"({"id":1,"itemList":"1&50;2&3"},{"id":2,"itemList":""},{"id":3,"itemList":"2&9"})");
    }
};

TEST_F(ItemsAndRewardsTest, RewardTextsBecomeItemEntries) {
    // Each case pairs a bundle text with the id and count pairs it must yield. In the first, the
    // empty piece and the bare "2" both drop out, leaving 1 and 50.
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {"1&50;;2", {{1, 50}}},
        {"5&3&9", {{5, 3}}},
        {"1&50;2&3;", {{1, 50}, {2, 3}}},
        {";1&2", {{1, 2}}},
        {"", {}},
        {"x&1;3&4", {{3, 4}}},  // not numbers: skipped with an error
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (const ItemStack& s : RewardModel::ParseItemList(c.text)) {
            // Parsed entries are not owned items, so their uid stays 0.
            EXPECT_EQ(s.item_uid, 0);
            got.emplace_back(s.item_id, s.count);
        }
        // The text is printed on failure because all cases share this one assertion.
        EXPECT_EQ(got, c.expected) << c.text;
    }
    // The error quotes the whole piece, so the bad pair is found by its own text. It must be
    // logged once.
    EXPECT_EQ(CapturedCount("x&1"), 1u);

    const RewardModel& r = RewardModel::Instance();
    EXPECT_EQ(r.ConvertToItem(1).size(), 2u);
    EXPECT_TRUE(r.ConvertToItem(99).empty());
    // The result follows the order of the vector, not of the ids: reward 3 comes first, so its
    // "2&9" supplies the front item.
    EXPECT_EQ(RewardModel::ConvertToItem(std::vector<Reward>{*r.GetRewardById(3), *r.GetRewardById(1)}).front().item_id, 2);
    // Reward 1 also holds "2&3", but the text covers just the first pair.
    EXPECT_EQ(r.GetRewardTxtDesc(1), "<sprite name=dimond>x50");
    EXPECT_EQ(r.GetRewardTxtDesc(2), "");
    EXPECT_EQ(RewardModel::GetRewardTxtSprite(999601), "<sprite name=lottery03>");
    // An id without a sprite still gives a complete tag, with an empty name.
    EXPECT_EQ(RewardModel::GetRewardTxtSprite(7), "<sprite name=>");
}

TEST_F(ItemsAndRewardsTest, VisibilityOfEntriesAndRewards) {
    const ItemModel& items = ItemModel::Instance();
    EXPECT_FALSE(items.CheckHasVisible(std::vector<ItemStack>{}));
    // Neither entry counts: the row of 1001 does not set visible, and 777 has no row.
    EXPECT_FALSE(items.CheckHasVisible(std::vector<ItemStack>{{0, 1001, 1}, {0, 777, 1}}));
    // One visible entry is enough, wherever it stands in the list.
    EXPECT_TRUE(items.CheckHasVisible(std::vector<ItemStack>{{0, 1001, 1}, {0, 1, 1}}));
    const RewardModel& r = RewardModel::Instance();
    EXPECT_TRUE(items.CheckHasVisible(std::vector<Reward>{*r.GetRewardById(1)}));
    EXPECT_FALSE(items.CheckHasVisible(std::vector<Reward>{*r.GetRewardById(3)}));
    EXPECT_FALSE(items.CheckHasVisible(std::vector<Reward>{}));
}

TEST_F(ItemsAndRewardsTest, CataloguesAndSearch) {
    const ItemModel& items = ItemModel::Instance();
    EXPECT_EQ(items.GetAllCards().size(), 4u);
    EXPECT_EQ(items.GetAllNotes().size(), 1u);
    // ASSERT stops the test here on null, before the next line dereferences the pointer.
    ASSERT_TRUE(items.GetFragmentItem(2));
    // Both 3001 and 4001 have chr 2; the type 9 row is the one returned, not the type 2 piece.
    EXPECT_EQ(items.GetFragmentItem(2)->id, 4001);
    EXPECT_FALSE(items.GetFragmentItem(3));
    std::vector<int> found;
    for (const Item* i : items.FuzzySearch("10")) found.push_back(i->id);
    EXPECT_EQ(found, (std::vector<int>{1001, 4001}));  // by id, and by a name holding "10"
    // Item 1 has type 3 and 555 has no row, so both drop out while 2001 and 2002 keep their order.
    auto cards = items.FilterItem(std::vector<ItemStack>{{0, 2001, 1}, {0, 1, 1}, {0, 555, 1}, {0, 2002, 1}},
                                  [](const Item& i) { return i.type == 1; });
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1].item_id, 2002);
}

TEST_F(ItemsAndRewardsTest, SortOrderPutsTheChosenCharacterFirstThenUnownedThenByCharacter) {
    const ItemModel& items = ItemModel::Instance();
    std::vector<ItemStack> bag = {{1, 2003, 1}, {2, 2002, 1}, {3, 1001, 1}, {4, 2004, 1}, {5, 2001, 1}};
    // The comparer gives a signed result; testing for below 0 makes it the strict ordering
    // std::sort requires, with equal entries never less than each other.
    std::sort(bag.begin(), bag.end(),
              [&](const ItemStack& x, const ItemStack& y) { return items.ComparerItemPriority(x, y, 2) < 0; });
    std::vector<int> order;
    for (const ItemStack& s : bag) order.push_back(s.item_id);
    // With character 2 chosen, the chr values run 2, 0, 1, 3, 4.
    EXPECT_EQ(order, (std::vector<int>{2001, 2004, 1001, 2002, 2003}));

    // A piece that can be combined sorts before the same piece below the count.
    ItemStack ready{6, 3001, 10}, short_{7, 3001, 9};
    // Row 3001 has numCompose 10, so a count of 10 reaches it and 9 does not.
    EXPECT_LT(items.ComparerItemPriority(ready, short_, 0), 0);
    EXPECT_GT(items.ComparerItemPriority(short_, ready, 0), 0);
    EXPECT_EQ(items.CalcSortNum(ready), 1001);
    // A badge counts for owned items that are not pieces; a given sort number gets the character part.
    struct Badges final : ItemBadges {
        // Uid 1 is used for a card and uid 6 for the piece, so both sides of the badge rule are
        // covered.
        bool HasBadge(std::int64_t uid) override { return uid == 1 || uid == 6; }
    };
    // Registered after the sort above, which also uses uid 1 and is meant to run without this
    // badge.
    Ports::Stand<ItemBadges>(std::make_shared<Badges>());
    EXPECT_EQ(items.CalcSortNum(ItemStack{1, 2003, 1}), 10001);
    // The piece has a badge too, yet its number stays at the 1001 seen before.
    EXPECT_EQ(items.CalcSortNum(ready), 1001);
    // For a card of character 4 with character 2 chosen, the character part is 600000, added on
    // top of the badge number.
    EXPECT_EQ(items.GetSortNum(ItemStack{1, 2003, 1}, 2), 10001 + 600000);
    // Even with 10001 against 1, the card of character 4 stays behind the card of the chosen
    // character 2.
    EXPECT_EQ(items.ComparerItemPriority(ItemStack{1, 2003, 1}, ItemStack{5, 2001, 1}, 2, 10001, 1), 1);
}

TEST_F(ItemsAndRewardsTest, PicturesIconsAndNames) {
    WriteTable("TexIconTable", R"({"id":2311,"picName":"tag_3_off"},{"id":11,"picName":"bg_r1"})");
    // The states cover 0, -1 and 1, since rows with -1 are returned under a different condition
    // from the others.
    WriteTable("IconTable", R"({"id":1,"texlconId":11,"state":0},{"id":2,"texlconId":12,"state":-1},)"
                            R"({"id":3,"texlconId":13,"state":-1},{"id":4,"texlconId":14,"state":1})");
    WriteTable("NametoPicTable", R"({"id":1,"name":"猫","icon":7},{"id":2,"name":"猫","icon":8})");
    const TexIconModel& tex = TexIconModel::Instance();
    EXPECT_EQ(tex.GetTagByType(3, 1)->picName, "tag_3_off");
    // Type 3 gives 2321 for state 0, 2311 for state 1 and 2312 for state 2; a state such as 5
    // gives -1.
    EXPECT_EQ(TexIconModel::GetTagIdByType(3, 0), 2321);
    EXPECT_EQ(TexIconModel::GetTagIdByType(3, 2), 2312);
    EXPECT_EQ(TexIconModel::GetTagIdByType(3, 5), -1);
    EXPECT_FALSE(tex.GetTagByType(3, 5));
    // The id helper alone logs nothing of this kind; the single message comes from looking up -1
    // as a row.
    EXPECT_EQ(CapturedCount("Get Icon Failed -1"), 1u);
    EXPECT_EQ(TexIconModel::GetItemBgIdByRare(1), 11);
    // Changing the first argument from 1 to 0 lowers the id by 10, from 42 to 32.
    EXPECT_EQ(TexIconModel::GetFationBgIdByRare(1, 2), 42);
    EXPECT_EQ(TexIconModel::GetFationBgIdByRare(0, 2), 32);
    EXPECT_EQ(TexIconModel::GetCharacterSmallIconById(3), 53);
    EXPECT_EQ(TexIconModel::GetItemChrByChrId(3), 103);

    auto ids = [](const std::vector<const Icon*>& icons) {
        std::vector<int> out;
        for (const Icon* i : icons) out.push_back(i->id);
        return out;
    };
    EXPECT_EQ(ids(IconModel::Instance().GetIconsHead({})), (std::vector<int>{1, 4}));
    // Id 3 has state -1 and appears once it is listed; 9 has no row and is ignored. The result
    // stays in table order.
    EXPECT_EQ(ids(IconModel::Instance().GetIconsHead({3, 9})), (std::vector<int>{1, 3, 4}));

    EXPECT_EQ(NametoPicModel::Instance().GetTexIconIdByName("猫"), 8);  // the last row of a name
    EXPECT_EQ(NametoPicModel::Instance().GetTexIconIdByName("狗"), -1);
}

}  // namespace
}  // namespace Norvane
