// The card battle's tables: stage lists by mode and character, the open slots of the shared
// decks, and the random enemy decks of each kind.
#include "battle/BattleTestSupport.h"
#include "battle/data/CardsModel.h"
#include "battle/data/CardsQuestModel.h"
#include "battle/data/DeckCardModel.h"
#include "battle/data/DeckModel.h"
#include "battle/data/MissionModel.h"
#include "battle/data/RandomDeckCardModel.h"
#include "engine/Random.h"
#include "protocol/SprotoType/DHCardData.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <set>

namespace Norvane {
namespace {

// Keeps the order of the rows, so the expectations below check order as well as content.
std::vector<int> Ids(const std::vector<const Mission*>& rows) {
    std::vector<int> out;
    for (const Mission* m : rows) out.push_back(m->id);
    return out;
}

// Builds a card list as the server would send it, from (id, status) pairs. Status 1 stands for
// healed and 0 for not yet healed. An empty argument gives an empty list, not a null one.
sproto::RecordList<SprotoType::DHCardData> Cards(const std::vector<std::pair<int, int>>& idAndStatus) {
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::DHCardData>>>();
    for (auto [id, status] : idAndStatus) {
        auto c = std::make_shared<SprotoType::DHCardData>();
        c->set_id(id);
        c->set_status(status);
        list->push_back(c);
    }
    return list;
}

class BattleTablesTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // Twelve rows name eleven different cards: 501 appears in rows 1 and 4, under different
        // types.
        battletest::WriteTable(world, "MissionTable", R"(
            {"id":1,"type":1,"chr":1,"cardsId":501},{"id":2,"type":2,"chr":1,"cardsId":502},
            {"id":3,"type":4,"chr":3,"cardsId":503},{"id":4,"type":2,"chr":2,"cardsId":501},
            {"id":5,"type":1,"chr":3,"cardsId":504},{"id":6,"type":4,"chr":2,"cardsId":505},
            {"id":7,"type":4,"chr":3,"cardsId":506},{"id":8,"type":1,"chr":2,"cardsId":507},
            {"id":9,"type":1,"chr":2,"cardsId":508},{"id":10,"type":1,"chr":2,"cardsId":509},
            {"id":11,"type":1,"chr":2,"cardsId":510},{"id":12,"type":1,"chr":2,"cardsId":511})");
        // Row 1 is keyed by character, the others by mode. An entry of cardsNeeded belongs to the
        // slot at its position, so with defaultDeck 2 the entries 3, 6 and 10 are the thresholds
        // of the third to fifth slot.
        battletest::WriteTable(world, "DeckTable", R"(
            {"id":1,"chr":1,"defaultDeck":5},{"id":2,"type":2,"defaultDeck":2,"cardsNeeded":"0;0;3;6;10"},
            {"id":3,"type":3,"defaultDeck":0,"cardsNeeded":"1;2;"},{"id":4,"type":5,"defaultDeck":3,"cardsNeeded":"0;1"})");
        // Id 1 occurs with two types, so a deck is found by id and type together. The parts x and
        // y, the stray spaces and the empty ends check how the text is parsed.
        battletest::WriteTable(world, "RandomDeckCardTable", R"(
            {"id":1,"type":2,"randomCards":"11&12&x&13&14"},{"id":1,"type":3,"randomCards":"101&102;103"},
            {"id":2,"type":4,"randomCards":"201&202; 203 ;"},{"id":3,"type":5,"randomCards":"1&2"},
            {"id":4,"type":3,"randomCards":"7;y;8"})");
    }
};

TEST_F(BattleTablesTest, StagesByModeCharacterAndCard) {
    const MissionModel& m = MissionModel::Instance();
    // A character of -1 takes every character: row 2 has chr 1 and row 4 has chr 2.
    EXPECT_EQ(Ids(m.GetMissionsByType(2, -1)), (std::vector<int>{2, 4}));
    // Row 6 has type 4 too, but belongs to character 2.
    EXPECT_EQ(Ids(m.GetMissionsByType(4, 3)), (std::vector<int>{3, 7}));
    EXPECT_EQ(Ids(m.GetMissions()), (std::vector<int>{1, 5, 8, 9, 10, 11, 12})) << "healing stages of every character";
    ASSERT_NE(m.GetMissionByCardId(501), nullptr);
    EXPECT_EQ(m.GetMissionByCardId(501)->id, 1) << "the first of two modes naming the card";
    EXPECT_EQ(m.GetMissionByCardId(999), nullptr);
    EXPECT_EQ(m.GetMissionById(6)->chr, 2);
    EXPECT_EQ(m.GetMissionById(99), nullptr);
}

TEST_F(BattleTablesTest, SharedDeckSlotsOpenWithHealedCards) {
    const DeckModel& d = DeckModel::Instance();
    // With thresholds 3, 6 and 10 after two default slots, 3 healed cards open the third slot and
    // the next one needs 6. Reaching a threshold exactly is enough.
    struct Case {
        int healed;  // healed cards that some stage names
        // The count of healed cards at which another slot opens. With all five open it falls back
        // to the row's defaultDeck, hence 2 for 10 and 11 healed cards.
        int open, next;
    } cases[] = {{0, 2, 3}, {1, 2, 3}, {3, 3, 6}, {4, 3, 6}, {6, 4, 10}, {10, 5, 2}, {11, 5, 2}};
    // The eleven different stage cards. A case with more than 11 healed cards would read past the
    // end.
    const int stageCards[] = {501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511};
    for (const Case& c : cases) {
        // Neither of the first two counts: no stage names 900, and 501 is listed not yet healed.
        std::vector<std::pair<int, int>> cards{{900, 1}, {501, 0}};
        // From one healed card on, 501 is listed twice, first with status 0 and then with 1. The
        // healed entry must still count, or the case of 3 would open just 2 slots.
        for (int i = 0; i < c.healed; ++i) cards.emplace_back(stageCards[i], 1);
        // No case expects -1, so a call that leaves next unset fails.
        int next = -1;
        EXPECT_EQ(d.GetUnLockCount(2, Cards(cards), next), c.open) << c.healed;
        EXPECT_EQ(next, c.next) << c.healed;
    }
    int next = -1;
    // A null list counts as no healed card, which leaves the two default slots.
    EXPECT_EQ(d.GetUnLockCount(2, nullptr, next), 2);

    // "1;2;" counts three slots but holds two thresholds.
    EXPECT_EQ(d.GetTotalCount(3), 3);
    // Three healed cards reach both thresholds, 1 and 2; the empty part after the last semicolon
    // opens nothing.
    EXPECT_EQ(d.GetUnLockCount(3, Cards({{501, 1}, {502, 1}, {503, 1}}), next), 2);
    EXPECT_EQ(next, 0) << "every threshold reached: next keeps defaultDeck";
    // A threshold list with no entry after the default slots opens those (logged).
    EXPECT_EQ(d.GetUnLockCount(5, Cards({}), next), 3);
    EXPECT_TRUE(world.LogContains("lists no slot after its 3 open ones"));

    // The overload with one argument looks up by character, not by mode, and needs no cards: row 1
    // gives its defaultDeck.
    EXPECT_EQ(d.GetUnLockCount(1), 5);
    EXPECT_EQ(d.GetUnLockCount(4), 0);
    EXPECT_EQ(d.GetTotalCount(7), 0);
    EXPECT_EQ(d.GetUnLockCount(7, Cards({}), next), 0);
    EXPECT_EQ(next, 0);
    EXPECT_TRUE(world.LogContains("no deck row for character 4"));
    EXPECT_TRUE(world.LogContains("no shared deck row for mode 7"));
}

TEST_F(BattleTablesTest, RandomEnemyDecksOfEachKind) {
    const RandomDeckCardModel& r = RandomDeckCardModel::Instance();
    std::set<int> firsts;
    // Fixed seeds make the run repeatable, and forty of them give both alternatives of the first
    // slot ample chance to be drawn.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::Seed(seed);
        // Kind 3 is a list of slots: a semicolon parts the slots and an ampersand the alternatives
        // of one. "101&102;103" gives 101 or 102, then 103; the count of 99 changes nothing.
        const std::vector<int> slots = r.GetRandomCards(1, 3, 99);
        ASSERT_EQ(slots.size(), 2u);
        EXPECT_EQ(slots[1], 103);
        firsts.insert(slots[0]);

        // Kind 2 is one pool from which the asked number is drawn without repeats; x is no number
        // and is never drawn.
        const std::vector<int> pool = r.GetRandomCards(1, 2, 3);
        ASSERT_EQ(pool.size(), 3u);
        EXPECT_EQ(std::set<int>(pool.begin(), pool.end()).size(), 3u) << "picks leave the pool";
        for (int id : pool) EXPECT_TRUE(id >= 11 && id <= 14) << id;
    }
    EXPECT_EQ(firsts, (std::set<int>{101, 102})) << "every alternative of a slot may be drawn";

    EXPECT_TRUE(r.GetRandomCards(1, 2, 0).empty());
    EXPECT_EQ(r.GetRandomCards(1, 2, 9).size(), 4u) << "a pool gives what it holds";
    EXPECT_TRUE(world.LogContains("deck 1 holds 4 cards, 9 were asked"));
    // Kind 4 is read in slots like kind 3, and the spaces around 203 do no harm.
    const std::vector<int> trailing = r.GetRandomCards(2, 4, 0);
    ASSERT_EQ(trailing.size(), 2u) << "no id for the empty part";
    EXPECT_EQ(trailing[1], 203);
    EXPECT_EQ(r.GetRandomCards(4, 3, 0), (std::vector<int>{7, 8})) << "a slot without an id is skipped";
    // Deck 3 does exist with type 5, so the empty result comes from its kind and not from a
    // missing row.
    EXPECT_TRUE(r.GetRandomCards(3, 5, 2).empty()) << "kinds other than 2, 3, 4";
    EXPECT_TRUE(r.GetRandomCards(9, 2, 2).empty());
    EXPECT_TRUE(world.LogContains("no deck 9 of kind 2"));
    // This lookup goes by id alone and so cannot reach the second row of deck 1.
    ASSERT_NE(r.GetRandomDeckCardById(1), nullptr);
    EXPECT_EQ(r.GetRandomDeckCardById(1)->type, 2) << "the first row of the id";
}

// Adds three tables that the fixture does not write. Quest 3 is there twice to show which row
// wins.
TEST_F(BattleTablesTest, LookupsByIdFindTheFirstRow) {
    battletest::WriteTable(world, "CardsTable", battletest::CardRow(7, 1, 2, 3, 4) + "," + battletest::CardRow(8, 5, 5, 5, 5));
    battletest::WriteTable(world, "CardsQuestTable", R"({"id":3,"name":"a","reward":100},{"id":3,"name":"b"})");
    battletest::WriteTable(world, "DeckCardTable", R"({"id":1,"deckCards":"7;8;x;7"})");
    ASSERT_NE(CardsModel::Instance().GetCard(7), nullptr);
    EXPECT_EQ(CardsModel::Instance().GetCard(7)->right, 2);
    EXPECT_EQ(CardsModel::Instance().GetCardsById(8)->up, 5);
    EXPECT_EQ(CardsModel::Instance().GetCard(9), nullptr);
    EXPECT_EQ(CardsQuestModel::Instance().GetCardsQuestById(3)->name, "a");
    // The row keeps its text as written, with the x and the repeated 7; this lookup does not parse
    // it.
    EXPECT_EQ(DeckCardModel::Instance().GetDeckCardById(1)->deckCards, "7;8;x;7");
    EXPECT_EQ(DeckModel::Instance().GetDeckById(2)->defaultDeck, 2);
}

}  // namespace
}  // namespace Norvane
