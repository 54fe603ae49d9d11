// The board: the cell record's card and side values, the grid helpers, and the boards the modes
// start with.
#include "battle/BattleTestSupport.h"
#include "battle/model/CardGameBoardLayout.h"
#include "battle/model/CardGameCardHelper.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Norvane {
namespace {

using battletest::CardRow;
constexpr int Off = CardGameCardBoardInfo::kOff;
constexpr int Free = CardGameCardBoardInfo::kEmpty;

// Writes three card rows for the tests; the four numbers after each id are the sides up, right,
// down and left. Id 99 has no row, which the missing-card checks depend on.
class CardGameBoardTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        battletest::WriteTable(world, "CardsTable", CardRow(11, 7, 3, 5, 2) + "," + CardRow(12, 1, 2, 3, 4) + "," +
                                                        CardRow(13, 9, 9, 9, 9));
    }
    // Reduces a board to its cell states, so that an expected list reads as the grid, row by row.
    static std::vector<int> States(const CardGameBoard& board) {
        std::vector<int> out;
        for (const auto& cell : board) out.push_back(cell.board_state);
        return out;
    }
};

// Follows one record through its life, so the order of steps matters: each check depends on the
// card and side values left by the step before. It covers when side values are read from the
// table, when they are kept and when they are dropped.
TEST_F(CardGameBoardTest, ARecordsSideValuesFollowItsCard) {
    CardGameCardBoardInfo cell;
    EXPECT_EQ(cell.cardId(), 0);
    // No side values exist until a card is set or the values are read.
    EXPECT_FALSE(cell.HasFightingInfo());
    cell.set_cardId(11);
    EXPECT_EQ(cell.fightingInfo().fightingData, (std::array<int, 4>{7, 3, 5, 2})) << "up, right, down, left";

    // A value fight lowered the up side; a copy reads the table's value again.
    cell.fightingInfo().fightingData[0] = 2;
    cell.board_type = CardGameCardBoardInfo::kEnemy;
    const CardGameCardBoardInfo copy(cell);
    // The original now holds 2, so 7 can only come from the table row.
    EXPECT_EQ(copy.fightingInfo().fightingData[0], 7);
    EXPECT_EQ(copy.cardId(), 11);
    EXPECT_EQ(copy.board_type, CardGameCardBoardInfo::kEnemy);

    // A new card without -1 first keeps the old values; after -1 it takes its own.
    cell.set_cardId(12);
    // The 2 is card 11's lowered side; card 12's own up side is 1.
    EXPECT_EQ(cell.fightingInfo().fightingData[0], 2);
    cell.set_cardId(-1);
    EXPECT_FALSE(cell.HasFightingInfo());
    cell.set_cardId(12);
    EXPECT_EQ(cell.fightingInfo().fightingData, (std::array<int, 4>{1, 2, 3, 4}));

    // Only none may be written as side values.
    CardGameFightInfo other;
    // The pointer's content is ignored: the call logs an error and still clears the values.
    cell.set_fightingInfo(&other);
    EXPECT_TRUE(world.LogContains("Must be set to null"));
    EXPECT_FALSE(cell.HasFightingInfo());
    cell.set_fightingInfo(nullptr);
    EXPECT_FALSE(cell.HasFightingInfo());
    // Clearing the values leaves the card id at 12, so reading them makes them anew from that row,
    // whose left side is 4.
    EXPECT_EQ(cell.fightingInfo().fightingData[3], 4) << "read again, they are made from the row";

    // A card without a row has sides of 0 and is used up.
    CardGameCardBoardInfo stray;
    // Owner and state are set by hand, so that the reset to kNone and kEmpty below shows.
    stray.board_state = CardGameCardBoardInfo::kOccupied;
    stray.board_type = CardGameCardBoardInfo::kPlayer;
    stray.set_cardId(99);
    EXPECT_EQ(stray.fightingInfo().fightingData, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(world.LogContains("no Cards row for card 99"));
    // Sides of 0 count as invalid, so the card leaves the cell at once.
    EXPECT_TRUE(stray.EmptyIfUsedUp());
    EXPECT_EQ(stray.cardId(), -1);
    EXPECT_EQ(stray.board_type, CardGameCardBoardInfo::kNone);
    EXPECT_EQ(stray.board_state, Free);
    EXPECT_FALSE(stray.EmptyIfUsedUp()) << "an empty cell stays as it is";
}

TEST_F(CardGameBoardTest, GridEdgesNeighboursAndUsedUpSides) {
    // Cells are numbered row by row from the top left, so 0 to 2 are the top row and 2, 5, 8 the
    // right column.
    for (int p = 0; p < 9; ++p) {
        EXPECT_EQ(CardGameCardHelper::IsBoardTop(p), p <= 2) << p;
        EXPECT_EQ(CardGameCardHelper::IsBoardRight(p), p == 2 || p == 5 || p == 8) << p;
        EXPECT_EQ(CardGameCardHelper::IsBoardDown(p), p >= 6) << p;
        EXPECT_EQ(CardGameCardHelper::IsBoardLeft(p), p == 0 || p == 3 || p == 6) << p;
    }
    // The facing side is the own side plus two, modulo four: left (3) meets right (1). The vectors
    // compare in order, so the sequence up, right, down, left is checked as well. Corner 0 has
    // only cell 1 to its right and cell 3 below; cell 7, on the bottom row, has nothing below.
    struct Case {
        int pos;
        std::vector<std::array<int, 3>> met;  // neighbour, own side, facing side
    } cases[] = {
        {4, {{1, 0, 2}, {5, 1, 3}, {7, 2, 0}, {3, 3, 1}}},
        {0, {{1, 1, 3}, {3, 2, 0}}},
        {8, {{5, 0, 2}, {7, 3, 1}}},
        {7, {{4, 0, 2}, {8, 1, 3}, {6, 3, 1}}},
    };
    for (const Case& c : cases) {
        std::array<CardGameNeighbour, 4> out;
        const int n = CardGameCardHelper::GetNeighbours(c.pos, out);
        std::vector<std::array<int, 3>> met;
        // Only the first n entries are results; the array always has room for four.
        for (int i = 0; i < n; ++i) met.push_back({out[i].boardId, out[i].side, out[i].facingSide});
        EXPECT_EQ(met, c.met) << c.pos;
    }
    // One side at or below 0 is enough to make a card invalid, and so is having no values; 1 is
    // the lowest valid side.
    const std::array<int, 4> used{3, 0, 5, 2}, negative{1, 1, 1, -2}, fine{1, 1, 1, 1};
    EXPECT_TRUE(CardGameCardHelper::HasInvalidValue(nullptr));
    EXPECT_TRUE(CardGameCardHelper::HasInvalidValue(&used));
    EXPECT_TRUE(CardGameCardHelper::HasInvalidValue(&negative));
    EXPECT_FALSE(CardGameCardHelper::HasInvalidValue(&fine));
}

TEST_F(CardGameBoardTest, EachModeStartsWithItsLayout) {
    CardGameBoard board;
    std::vector<int> working;
    // Card 11 is in the deck twice, to show that only its first occurrence goes to the centre.
    ASSERT_TRUE(CardGameBoardLayout::CreateBoard(2, {11, 12, 11}, board, working));
    // The 0 in the middle is the occupied state of the enemy card, not a free cell.
    EXPECT_EQ(States(board), (std::vector<int>{Off, Free, Off, Off, 0, Off, Off, Free, Off}));
    EXPECT_EQ(board[4].cardId(), 11);
    EXPECT_EQ(board[4].board_type, CardGameCardBoardInfo::kEnemy);
    EXPECT_EQ(working, (std::vector<int>{12, 11}));
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(board[i].boardId, i);
        EXPECT_EQ(board[i].missionId, -1);
        if (i != 4) {
            EXPECT_EQ(board[i].cardId(), -1);
        }
    }

    // Reuses the board and deck of the mode 2 call, so old content must be replaced, not added to.
    ASSERT_TRUE(CardGameBoardLayout::CreateBoard(3, {13, 12}, board, working));
    EXPECT_EQ(States(board), (std::vector<int>{Off, Off, Off, Free, 0, Free, Off, Off, Off}));
    EXPECT_EQ(board[4].cardId(), 13);
    EXPECT_EQ(working, (std::vector<int>{12}));

    // The capture modes share a layout: nine free cells, no locked side and the enemy deck left
    // whole.
    for (int mode : {1, 4}) {
        ASSERT_TRUE(CardGameBoardLayout::CreateBoard(mode, {11, 12}, board, working));
        EXPECT_EQ(States(board), std::vector<int>(9, Free));
        EXPECT_EQ(working, (std::vector<int>{11, 12}));
        EXPECT_EQ(*CardGameBoardLayout::LockedSidesOf(mode), (std::array<int, 4>{-1, -1, -1, -1}));
    }
    // Mode 2 plays on the middle column, so its right and left sides are locked; mode 3 plays on
    // the middle row, so up and down are.
    EXPECT_EQ(*CardGameBoardLayout::LockedSidesOf(2), (std::array<int, 4>{-1, 1, -1, 1}));
    EXPECT_EQ(*CardGameBoardLayout::LockedSidesOf(3), (std::array<int, 4>{1, -1, 1, -1}));

    // No layout, or no card for the centre: nothing is built.
    EXPECT_FALSE(CardGameBoardLayout::CreateBoard(5, {11}, board, working));
    EXPECT_FALSE(CardGameBoardLayout::CreateBoard(2, {}, board, working));
    EXPECT_TRUE(world.LogContains("mode 5 has no board layout"));
}

}  // namespace
}  // namespace Norvane
