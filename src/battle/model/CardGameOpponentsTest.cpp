// The computer opponents: the easy opponent's weights, its attack or defence and its choice among
// equal moves; the centre opponent of the value modes.
#include "battle/BattleTestSupport.h"
#include "battle/model/CardGameHealingRule.h"
#include "battle/model/EasyCardGameAI.h"
#include "battle/model/GoldCardGameAI.h"
#include "engine/Random.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <set>

namespace Norvane {
namespace {

using battletest::CardRow;
using battletest::Put;
constexpr int P = CardGameCardBoardInfo::kPlayer;
constexpr int E = CardGameCardBoardInfo::kEnemy;

// Each test starts with its own Cards table: even cards (11 has 1 on each side, 99 has 9), one
// card with mixed sides, and the twins 101 and 102, which differ only in their id.
class CardGameOpponentsTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        battletest::WriteTable(world, "CardsTable", battletest::EvenCards() + "," + CardRow(5372, 5, 3, 7, 2) + "," +
                                                        CardRow(101, 5, 5, 5, 5) + "," + CardRow(102, 5, 5, 5, 5));
    }
    // Must stay declared before easy: members are initialised in declaration order, and easy is
    // constructed from this pointer.
    std::shared_ptr<ICardGameRule> rule = std::make_shared<CardGameHealingRule>();
    EasyCardGameAI easy{rule};
};

TEST_F(CardGameOpponentsTest, WeightsOfAMove) {
    CardGameBoard board = battletest::EmptyBoard();
    std::vector<int> hand{5372};
    // The weights below follow later changes to board without a second Keep, so the opponent works
    // on this very board, which has to outlive those calls.
    easy.Keep(board, hand);
    EXPECT_EQ(easy.GetBoardWeight(4, 5372, false), 20) << "w4 = 10 x the left side 2, no bonus";
    EXPECT_EQ(easy.GetBoardWeight(4, 5372, true), 20);
    // In the corner only the right side 3 and the down side 7 face free cells; the smaller gives
    // 30, which leaves 40 for the bonus.
    EXPECT_EQ(easy.GetBoardWeight(0, 5372, false), 70) << "w4 = 30 from the right side, and the defence bonus";

    // Attacking: one capture beside free cells faced with side 4, then two captures.
    Put(board, 1, 33, P);
    EXPECT_EQ(easy.GetBoardWeight(4, 44, true), 10 + 40 + 50);
    Put(board, 5, 33, P);
    // Cells 3 and 7 are still free and both meet a side of 4, so that part stays at 40 while the
    // second capture raises the rest.
    EXPECT_EQ(easy.GetBoardWeight(4, 44, true), 98 + 40);
    // Equal sides capture nothing; the opponent's own cards never count.
    Put(board, 5, 44, P);
    // With cell 5 now equal and cell 7 the opponent's own, only the capture of cell 1 is left, and
    // cell 3 is the one free neighbour.
    Put(board, 7, 11, E);
    EXPECT_EQ(easy.GetBoardWeight(4, 44, true), 10 + 40 + 50);

    // No side toward a free cell: w4 999, which outweighs every move facing a free cell.
    CardGameBoard corner = battletest::EmptyBoard();
    // Cells 1 and 3 are the only neighbours of cell 0, so filling both closes the corner off.
    Put(corner, 1, 99, E);
    Put(corner, 3, 99, E);
    std::vector<int> cards{11, 99};
    int pos = -1, card = -1;
    easy.Do(corner, cards, pos, card);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(card, 11) << "every card weighs the same there: the first of the hand";
    EXPECT_EQ(cards, (std::vector<int>{99})) << "the card played leaves the hand";
    EXPECT_TRUE(world.LogContains("\"posId\": 0"));
}

TEST_F(CardGameOpponentsTest, AttackOrDefenceFollowsTheCellsOwned) {
    // Fills the player's cells from 0 upwards and the opponent's from 8 downwards, which cannot
    // overlap while p + e is at most 9. The answers of 32 seeds go into a set: one element means
    // the seeds made no difference, two mean a random draw.
    auto decide = [&](int p, int e) {
        CardGameBoard board = battletest::EmptyBoard();
        for (int i = 0; i < p; ++i) Put(board, i, 11, P);
        for (int i = 0; i < e; ++i) Put(board, 8 - i, 11, E);
        std::vector<int> hand;
        easy.Keep(board, hand);
        std::set<bool> seen;
        for (std::uint32_t seed = 1; seed <= 32; ++seed) {
            Engine::Random::Seed(seed);
            seen.insert(easy.CalcNeedAttack());
        }
        return seen;
    };
    // The cases lie around the player's cells less one, set against the opponent's own: 3 against
    // 2 attacks, 1 against 2 defends, and 2 against 2 is drawn.
    EXPECT_EQ(decide(4, 2), (std::set<bool>{true}));
    EXPECT_EQ(decide(2, 2), (std::set<bool>{false}));
    EXPECT_EQ(decide(3, 2), (std::set<bool>{false, true})) << "one short of the player less one: at random";
}

TEST_F(CardGameOpponentsTest, EqualMovesAndAFullBoard) {
    // Cells 0 and 8 free, each between cards of the opponent's own: the two weigh the same, and
    // either may be played.
    std::set<int> cells;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::Seed(seed);
        CardGameBoard board = battletest::EmptyBoard();
        for (int i = 1; i < 8; ++i) Put(board, i, 99, E);
        // The higher id stands first, so a choice by id instead of by place in the hand would show
        // up as 101. The hand is rebuilt for each seed because Do removes the card it plays.
        std::vector<int> hand{102, 101};
        int pos = -1, card = -1;
        easy.Do(board, hand, pos, card);
        EXPECT_EQ(card, 102) << "of two equal cards the earlier in the hand";
        cells.insert(pos);
    }
    EXPECT_EQ(cells, (std::set<int>{0, 8}));

    CardGameBoard full = battletest::EmptyBoard();
    for (int i = 0; i < 9; ++i) Put(full, i, 11, i % 2 ? P : E);
    std::vector<int> hand{11};
    // Starting at 0 and not at -1 shows that Do itself writes the -1 of a skipped move.
    int pos = 0, card = 0;
    easy.Do(full, hand, pos, card);
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(card, -1);
    EXPECT_EQ(hand, (std::vector<int>{11}));
    EXPECT_TRUE(world.LogContains("错误：棋盘已满， AI无法下子"));
}

TEST_F(CardGameOpponentsTest, TheCentreOpponentPlaysOnlyTheCentre) {
    GoldCardGameAI centre(rule);
    CardGameBoard board;
    std::vector<int> working;
    board = battletest::EmptyBoard();
    // Eight other cells are free, yet a card on the centre, even the opponent's own, makes it pass
    // and keep its hand.
    Put(board, 4, 33, E);
    std::vector<int> hand{21, 22};
    int pos = 0, card = 0;
    centre.Do(board, hand, pos, card);
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(card, -1);
    EXPECT_EQ(hand, (std::vector<int>{21, 22}));

    std::set<int> played;
    for (std::uint32_t seed = 1; seed <= 32; ++seed) {
        Engine::Random::Seed(seed);
        CardGameBoard free = battletest::EmptyBoard();
        std::vector<int> cards{21, 22};
        centre.Do(free, cards, pos, card);
        EXPECT_EQ(pos, 4);
        // A fatal check, because calling front() on an empty vector in the next line would be
        // undefined behaviour.
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_NE(cards.front(), card);
        played.insert(card);
    }
    EXPECT_EQ(played, (std::set<int>{21, 22})) << "every card of the hand may be drawn, the last too";
}

}  // namespace
}  // namespace Norvane
