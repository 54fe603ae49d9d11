// Whole battles played headless: the turn order of a capture battle, the end of a battle whose
// decks run dry, the count a value battle reports, scripted player moves, and replays from a seed.
#include "battle/BattleTestSupport.h"
#include "battle/model/CardGameBattle.h"
#include "battle/model/CardGameSimulator.h"
#include "engine/Random.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <set>

namespace Norvane {
namespace {

using battletest::CardRow;
using Sim = CardGameSimulator;

class CardGameSimulatorTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        std::string rows = battletest::EvenCards();
        // Player cards 1 to 6 and enemy cards 21 to 26 with mixed sides.
        const int sides[6][4] = {{5, 3, 7, 2}, {4, 6, 2, 5}, {3, 5, 6, 4}, {6, 2, 4, 7}, {7, 4, 3, 5}, {2, 6, 5, 3}};
        for (int i = 0; i < 6; ++i) {
            rows += "," + CardRow(i + 1, sides[i][0], sides[i][1], sides[i][2], sides[i][3]);
            rows += "," + CardRow(i + 21, sides[5 - i][1], sides[5 - i][2], sides[5 - i][3], sides[5 - i][0]);
        }
        battletest::WriteTable(world, "CardsTable", rows);
    }
    static std::vector<int> Placers(const Sim::Outcome& o) {
        std::vector<int> out;
        for (const auto& t : o.turnLog) out.push_back(t.pos == -1 ? 0 : t.cursor);
        return out;
    }
};

TEST_F(CardGameSimulatorTest, ACaptureBattleAlternatesAndEndsWithAFullBoard) {
    for (int mode : {1, 4}) {
        Engine::Random::Seed(7);
        const Sim::Outcome o = Sim::Play(mode, {1, 2, 3, 4, 5}, {21, 22, 23, 24}, {});
        ASSERT_TRUE(o.finished) << o.error;
        EXPECT_EQ(Placers(o), (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 1})) << mode;
        EXPECT_TRUE(o.result == 3 || o.result == 1) << o.result;
        EXPECT_EQ(o.reportValue, o.result == 3 ? 1 : 0);
        for (const auto& t : o.turnLog)
            for (const auto& f : t.fights) EXPECT_EQ(f.result, 1) << "a capture fight is a capture";
    }
    // Too few cards: the sides skip when empty-handed, and the battle ends when neither has any.
    const Sim::Outcome few = Sim::Play(1, {1, 2}, {21}, {});
    ASSERT_TRUE(few.finished) << few.error;
    EXPECT_EQ(Placers(few), (std::vector<int>{1, 2, 1}));
}

TEST_F(CardGameSimulatorTest, AValueBattleReportsTheEnemyCardsBeaten) {
    for (int mode : {2, 3}) {
        Sim::Options options;
        options.moneyCards = 5;
        Engine::Random::Seed(11);
        const Sim::Outcome o = Sim::Play(mode, {1, 2, 3, 4, 5, 6}, {21, 22, 23, 24, 25}, options);
        ASSERT_TRUE(o.finished) << o.error;
        EXPECT_EQ(o.reportValue, 5 - o.result);
        EXPECT_GE(o.result, 0);
        EXPECT_LE(o.result, 5);
        // The centre opponent plays only cell 4; every placed card of the player fights it.
        for (const auto& t : o.turnLog) {
            if (t.cursor == 2 && t.pos != -1) {
                EXPECT_EQ(t.pos, 4);
            }
            if (t.cursor == 1 && t.pos != -1) {
                EXPECT_EQ(t.fights.size(), 1u) << "the centre is never empty then";
            }
        }
    }
    // The player's last card is placed and fights before the empty deck ends it: the enemy's
    // card of 2s is beaten by a card of 9s, and the one after it is never placed.
    Sim::Options options;
    options.moneyCards = 2;
    options.scripted = true;
    options.playerMoves = {{1, 99}};
    const Sim::Outcome o = Sim::Play(2, {99}, {22, 33}, options);
    ASSERT_TRUE(o.finished) << o.error;
    ASSERT_EQ(o.turnLog.size(), 1u);
    ASSERT_EQ(o.turnLog[0].fights.size(), 1u);
    EXPECT_EQ(o.turnLog[0].fights[0].result, 1);
    EXPECT_EQ(o.result, 1) << "one enemy card left in the deck";
    EXPECT_EQ(o.reportValue, 1);
}

TEST_F(CardGameSimulatorTest, ScriptedMovesArePlayedOrRefused) {
    Sim::Options options;
    options.scripted = true;
    options.playerMoves = {{0, 99}, {2, 99}, {6, 99}, {8, 99}, {4, 99}};
    // An enemy without cards skips every turn; the player's five cards are placed where the
    // moves say, and with both decks empty the battle ends with four cells free: five cells lose.
    const Sim::Outcome alone = Sim::Play(1, {99, 99, 99, 99, 99}, {}, options);
    ASSERT_TRUE(alone.finished) << alone.error;
    std::vector<int> cells;
    for (const auto& t : alone.turnLog) cells.push_back(t.pos);
    EXPECT_EQ(cells, (std::vector<int>{0, -1, 2, -1, 6, -1, 8, -1, 4}));
    EXPECT_EQ(alone.result, 1);

    options.playerMoves = {{0, 99}, {0, 99}};
    const Sim::Outcome taken = Sim::Play(1, {99, 99}, {11, 11}, options);
    EXPECT_FALSE(taken.finished);
    EXPECT_NE(taken.error.find("move 2 (card 99 on cell 0) cannot be played"), std::string::npos) << taken.error;

    options.playerMoves = {{0, 55}};
    EXPECT_FALSE(Sim::Play(1, {99}, {11}, options).finished) << "a card that is not in the hand";
    options.playerMoves = {};
    EXPECT_NE(Sim::Play(1, {99}, {11}, options).error.find("the player's moves ended"), std::string::npos);
    EXPECT_NE(Sim::Play(2, {99}, {}, {}).error.find("cannot be set up"), std::string::npos);
}

TEST_F(CardGameSimulatorTest, OneSeedReplaysABattleMoveForMove) {
    for (int mode : {1, 2, 3, 4}) {
        Sim::Options options;
        options.moneyCards = 5;
        const std::vector<int> player{1, 2, 3, 4, 5, 6}, enemy{21, 22, 23, 24, 25};
        Engine::Random::Seed(2024);
        const Sim::Outcome first = Sim::Play(mode, player, enemy, options);
        Engine::Random::Seed(2024);
        const Sim::Outcome again = Sim::Play(mode, player, enemy, options);
        ASSERT_TRUE(first.finished) << first.error;
        EXPECT_EQ(first.turnLog, again.turnLog) << mode;
        EXPECT_EQ(first.result, again.result);
    }
    // The shuffle of a deck of more than five cards is part of the replay.
    std::set<std::vector<int>> openings;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Engine::Random::Seed(seed);
        CardGameBattle battle;
        ASSERT_TRUE(battle.Start(1, {1, 2, 3, 4, 5, 6}, {21}));
        openings.insert(battle.playerDeck());
    }
    EXPECT_GT(openings.size(), 1u);
    CardGameBattle five;
    ASSERT_TRUE(five.Start(1, {1, 2, 3, 4, 5}, {21}));
    EXPECT_EQ(five.playerDeck(), (std::vector<int>{1, 2, 3, 4, 5})) << "five cards are not shuffled";
    EXPECT_EQ(five.Hand().size(), 5u);
}

}  // namespace
}  // namespace Norvane
