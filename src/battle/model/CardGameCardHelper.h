#pragma once
// Where a cell lies on the 3x3 board, which neighbours a card placed in it meets, and whether a
// card is used up. Cells are numbered row by row from the top left:
//
//   0 1 2
//   3 4 5
//   6 7 8
#include <array>

namespace Norvane {

// One neighbour a card meets: the direction (0 up, 1 right, 2 down, 3 left), the neighbour's
// cell, the side of the placed card and the neighbour's side that faces it.
struct CardGameNeighbour {
    int direction = 0;
    int boardId = 0;
    int side = 0;
    int facingSide = 0;
};

class CardGameCardHelper {
public:
    static constexpr int c_row = 3;
    static constexpr int c_col = 3;

    static bool IsBoardTop(int posId) { return posId / c_col == 0; }
    static bool IsBoardRight(int posId) { return posId % c_col == c_col - 1; }
    static bool IsBoardDown(int posId) { return posId / c_col == c_row - 1; }
    static bool IsBoardLeft(int posId) { return posId % c_col == 0; }

    // True for none and for side values of which any is below 1: the card is used up.
    static bool HasInvalidValue(const std::array<int, 4>* data);

    // The neighbours of a cell in the order a placed card meets them (up, right, down, left),
    // skipping the edges of the grid; the count is returned, the first entries of out are set.
    static int GetNeighbours(int posId, std::array<CardGameNeighbour, 4>& out);
};

}  // namespace Norvane
