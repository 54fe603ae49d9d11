// The outfits of a dialogue scene: the text form of the finish report and replays, and the skins
// of each character with and without outfits forced by the story.
#include "outfits/OutfitsTestSupport.h"
#include "outfits/SPDialogFashionData.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using outfittest::Res;
using outfittest::Row;
using Skins = std::vector<std::string>;

class SPDialogFashionDataTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        outfittest::Player::Start();
        std::string rows, res;
        // Character 1: suits 10001 (own hair 11001, initial hair 11002) and 10002, hairs, beards,
        // glasses and the base pieces 11000 to 14000; character 2: hair 21001.
        for (auto [id, type, r] : std::vector<std::tuple<int, int, std::string>>{
                 {10001, 0, "101;11001&11002"}, {10002, 0, "102;11001&11002"}, {11001, 1, "111"}, {11002, 1, "112"},
                 {11005, 1, "115"}, {12001, 2, "121"}, {13001, 3, "131"}, {11000, 1, "110"}, {12000, 2, "120"},
                 {13000, 3, "130"}, {14000, 4, "140"}}) {
            rows += Row(id, 1, type, r) + ",";
        }
        rows += Row(21001, 2, 1, "211");
        for (int id : {101, 102, 110, 111, 112, 115, 120, 121, 130, 131, 140, 211}) res += Res(id, "r" + std::to_string(id)) + ",";
        res.pop_back();
        outfittest::WriteTable(world, "FashionTable", rows);
        outfittest::WriteTable(world, "FashionResTable", res);
        outfittest::WriteTable(world, "ConstDataTable", R"({"id":7101,"type":3,"valueString":"lover1"})");
    }
    static SPDialogCharacterFashionData Entry(int chr, std::vector<int> worn, std::vector<int> forced = {}) {
        SPDialogCharacterFashionData e;
        e.chr = chr;
        e.fashions = std::move(worn);
        for (int f : forced) e.AddForceFashion(f);
        return e;
    }
    outfittest::Player player;
};

TEST_F(SPDialogFashionDataTest, TheTextFormWritesAndReadsEntries) {
    SPDialogCharacterFashionData e = Entry(3, {30001, 31002}, {30009});
    EXPECT_EQ(e.ToString(), "3,0,30001,31002");  // forced outfits are not written
    e.fashions.clear();
    EXPECT_EQ(e.ToString(), "3,0,");

    SPDialogFashionData set = SPDialogFashionData::FromString("1,1,10001;;2,0,");
    ASSERT_EQ(set.data.size(), 2u);
    EXPECT_EQ(set.data[0].chr, 1);
    EXPECT_TRUE(set.data[0].lover);
    EXPECT_EQ(set.data[0].fashions, std::vector<int>{10001});
    EXPECT_EQ(set.data[1].chr, 2);
    EXPECT_FALSE(set.data[1].lover);
    EXPECT_TRUE(set.data[1].fashions.empty());
    EXPECT_EQ(set.ToString(), "1,1,10001;2,0,");
    EXPECT_EQ(SPDialogFashionData().ToString(), "");

    // Blanks around pieces, pieces that are no numbers, and an entry with one number only.
    world.ClearLogs();
    set = SPDialogFashionData::FromString(" 4 , 2 , x , 40001 ;3;5,0");
    ASSERT_EQ(set.data.size(), 2u);
    EXPECT_EQ(set.data[0].ToString(), "4,1,40001");
    EXPECT_EQ(set.data[1].ToString(), "5,0,");
    EXPECT_TRUE(world.LogContains("fewer than two numbers"));
}

TEST_F(SPDialogFashionDataTest, SkinsOfACharacterWithoutForcedOutfits) {
    // A lone suit goes with its own hair; parts give their own skins.
    EXPECT_EQ(Entry(1, {10001}).GetSkins(), (Skins{"r101", "r111"}));
    EXPECT_EQ(Entry(1, {10001, 11002}).GetSkins(), (Skins{"r101", "r112"}));
    EXPECT_EQ(Entry(1, {11001, 12001, 999}).GetSkins(), (Skins{"r111", "r121"}));
    EXPECT_EQ(Entry(1, {}).GetSkins(), Skins{});
}

TEST_F(SPDialogFashionDataTest, ForcedOutfitsGoOverTheWornOnesSlotBySlot) {
    struct Case {
        const char* what;
        SPDialogCharacterFashionData entry;
        bool useDefaultHair;
        Skins skins;
    } cases[] = {
        {"a forced piece over a worn suit takes the base pieces", Entry(1, {10001}, {11005}), false,
         {"r115", "r120", "r130", "r140"}},
        {"a forced piece of another character still takes the forced rule", Entry(1, {10001}, {21001}), false,
         {"r110", "r120", "r130", "r140"}},
        {"a forced suit with its own hair", Entry(1, {11001}, {10002}), false, {"r102", "r111"}},
        {"a forced suit with its initial hair", Entry(1, {11001}, {10002}), true, {"r102", "r112"}},
        {"the first forced outfit of a slot wins", Entry(1, {11001}, {11005, 11002}), false, {"r115"}},
        {"forced and worn parts together", Entry(1, {11001, 13001}, {12001}), false, {"r111", "r121", "r131"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.entry.SetUseDefaultHair(c.useDefaultHair);
        EXPECT_EQ(c.entry.GetSkins(), c.skins);
    }
    // The lover skin follows the player's record of the character.
    player.Character(1, "", 0, 1);
    EXPECT_EQ(Entry(1, {11001}, {12001}).GetSkins(), (Skins{"r111", "r121", "lover1"}));
}

TEST_F(SPDialogFashionDataTest, EntriesAreMadeFromThePlayersRecord) {
    player.Character(1, "10001", 0, 1);
    SPDialogFashionData set;
    EXPECT_EQ(set.GetSkins(1), (Skins{"r101", "r111"}));
    EXPECT_EQ(set.GetSkins(7), Skins{});  // no record: an empty entry
    EXPECT_EQ(set.ToString(), "1,1,10001;7,0,");

    set.AddForceFashion(1, 11005);
    set.AddForceFashion(2, 21001);  // a new entry for character 2
    EXPECT_EQ(set.ToString(), "1,1,10001;7,0,;2,0,");
    EXPECT_EQ(set.GetSkins(1), (Skins{"r115", "r120", "r130", "r140", "lover1"}));

    set.AddForceFashion(1, 11005);
    set.RemoveForceFashion(1, 11005);  // one of the two goes
    EXPECT_EQ(*set.data[0].forceFashions, std::vector<int>{11005});
    set.SetUseDefaultHair(1, true);
    set.ClearForceFashion(1);
    EXPECT_TRUE(set.data[0].forceFashions->empty());
    EXPECT_FALSE(set.data[0].useDefaultHair);
    EXPECT_EQ(set.GetSkins(1), (Skins{"r101", "r111"}));

    set.RemoveForceFashion(9, 1);  // no entry: nothing happens
    EXPECT_EQ(set.data.size(), 3u);
}

}  // namespace
}  // namespace Norvane
