// The outfit catalogue: listing a character's outfits, the skins of one outfit, the hair of a
// suit, and the skins of a worn outfit.
#include "core/boot/GamePlayManager.h"
#include "engine/GameObject.h"
#include "outfits/FashionModel.h"
#include "outfits/FashionResModel.h"
#include "outfits/OutfitsTestSupport.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using outfittest::Res;
using outfittest::Row;
using Skins = std::vector<std::string>;

class FashionCatalogueTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        outfittest::Player::Start();
        outfittest::WriteTable(world, "FashionTable",
                               Row(7, 1, 1, "7") + "," + Row(8, 1, 1, "8") + "," + Row(9, 1, 1, "3;-1;x;4") + "," +
                                   Row(20, 1, 2, "-1") + "," + Row(100, 1, 0, "50;7&8") + "," +
                                   Row(101, 1, 0, "51;-1&7") + "," + Row(102, 1, 0, "52") + "," +
                                   Row(103, 1, 0, "53;x&y") + "," + Row(104, 1, 0, "54;99&7") + "," +
                                   Row(30, 1, 3, "1", 1, 0, "", false) + "," + Row(31, 1, 3, "1", 1, 0, "", true, 3) + "," +
                                   Row(200, 2, 0, "60") + "," + Row(7, 1, 1, "1"));
        outfittest::WriteTable(world, "FashionResTable",
                               Res(3, "r3") + "," + Res(4, "r4") + "," + Res(7, "hair7") + "," + Res(8, "hair8") + "," +
                                   Res(50, "suit50") + "," + Res(51, "suit51") + "," + Res(52, "suit52") + "," +
                                   Res(53, "suit53") + "," + Res(54, "suit54") + "," + Res(60, "suit60") + "," +
                                   Res(7, "repeated"));
        outfittest::WriteTable(world, "ConstDataTable", R"({"id":7101,"type":3,"valueString":"lover1"})");
    }
    static std::vector<int> Ids(const std::vector<const Fashion*>& rows) {
        std::vector<int> ids;
        for (const Fashion* f : rows) ids.push_back(f->id);
        return ids;
    }
    outfittest::Player player;
};

TEST_F(FashionCatalogueTest, WornOutfitsTurnIntoSkins) {
    struct Case {
        const char* fashion;
        int cpState;
        Skins skins;
    } cases[] = {
        {"100,9", 0, {"suit50", "r3", "r4"}},             // suit and hair: the worn hair, not the suit's own
        {"100", 0, {"suit50", "hair7"}},                  // suit alone: its own hair
        {"100,102", 0, {"suit50", "hair7"}},              // two suits: the first only
        {"101", 0, {"suit51"}},                           // own hair "-1&7" worn alone: the -1 is taken
        {"102", 0, {"suit52"}},                           // no hair piece
        {"103", 0, {"suit53"}},                           // a hair piece without an integer
        {"104", 0, {"suit54"}},                           // a hair id without a row
        {"9,20", 0, {"r3", "r4"}},                        // parts: their resources in order, -1 skipped
        {"x,9,999", 0, {"r3", "r4"}},                     // pieces that are no ids, ids without a row
        {"", 0, {}},
        {"", 1, {"lover1"}},                              // the lover skin alone
        {"100", 1, {"suit50", "hair7", "lover1"}},        // the lover skin last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fashion);
        SprotoType::CharacterData record;
        record.set_id(1);
        record.set_fashion(c.fashion);
        record.set_cp_state(c.cpState);
        EXPECT_EQ(FashionModel::Instance().GetSkins(record), c.skins);
    }
}

TEST_F(FashionCatalogueTest, SkinsOfACharacterComeFromThePlayersRecord) {
    EXPECT_EQ(FashionModel::Instance().GetSkins(1), Skins{});  // no record
    player.Character(1, "100,9");
    EXPECT_EQ(FashionModel::Instance().GetSkins(1), (Skins{"suit50", "r3", "r4"}));
    player.Character(1, "", 0, 1);
    EXPECT_EQ(FashionModel::Instance().GetSkins(1), Skins{"lover1"});
}

TEST_F(FashionCatalogueTest, OneOutfitsSkinsAndASuitsHair) {
    const FashionModel& m = FashionModel::Instance();
    EXPECT_EQ(m.GetFashionsRes(9), (Skins{"r3", "r4"}));
    EXPECT_EQ(m.GetFashionsRes(20), Skins{});
    EXPECT_EQ(m.GetFashionsRes(100), Skins{"suit50"});  // the '&' piece reads as no id
    EXPECT_EQ(m.GetFashionsRes(999), Skins{});
    EXPECT_EQ(m.GetFashionsRes(7), Skins{"hair7"});     // the first row and resource of an id
    struct Hair {
        int id, own, initial;
    } hairs[] = {{100, 7, 8}, {101, 7, -1}, {102, -1, -1}, {103, -1, -1}, {9, -1, -1}, {999, -1, -1}};
    for (const Hair& h : hairs) {
        SCOPED_TRACE(h.id);
        EXPECT_EQ(m.GetFashionDefaultRes(h.id), h.own);
        EXPECT_EQ(m.GetFashionExtHairRes(h.id), h.initial);
    }
}

TEST_F(FashionCatalogueTest, ACharactersListFollowsAvailabilityAndChannel) {
    const FashionModel& m = FashionModel::Instance();
    EXPECT_EQ(Ids(m.GetAllFashionByChr(1)), (std::vector<int>{7, 8, 9, 20, 100, 101, 102, 103, 104, 7}));
    EXPECT_EQ(m.GetFashionById(30)->id, 30);  // not listed, still found
    EXPECT_EQ(m.GetFashionTypes(), (std::vector<int>{1, 2, 0, 3}));

    auto* gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    gpm->channelType = ChannelType::StoreChannel3;
    EXPECT_EQ(Ids(m.GetAllFashionByChr(1)), (std::vector<int>{7, 8, 9, 20, 100, 101, 102, 103, 104, 31, 7}));
    EXPECT_EQ(Ids(m.GetAllFashionByChr(2)), std::vector<int>{200});
}

}  // namespace
}  // namespace Norvane
