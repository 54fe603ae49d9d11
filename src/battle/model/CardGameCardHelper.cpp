/*
 * Turns cell arithmetic into the meetings a placed card has, and tells when a card is used up by
 * finding a side below 1.
 */
#include "battle/model/CardGameCardHelper.h"

#include <algorithm>

namespace Norvane {

bool CardGameCardHelper::HasInvalidValue(const std::array<int, 4>* data) {
    return !data || std::any_of(data->begin(), data->end(), [](int side) { return side < 1; });
}

int CardGameCardHelper::GetNeighbours(int posId, std::array<CardGameNeighbour, 4>& out) {
    constexpr int kCells = c_row * c_col;
    int n = 0;
    auto add = [&](int direction, int neighbour, bool onEdge) {
        // The edge test keeps rows apart: right of cell 2 is index 3, which exists but lies on the
        // next row.
        if (onEdge || neighbour < 0 || neighbour >= kCells) return;
        // Two steps on is the opposite side: right (1) meets left (3), and left (3) wraps round to
        // right (1).
        out[static_cast<std::size_t>(n++)] = CardGameNeighbour{direction, neighbour, direction, (direction + 2) % 4};
    };
    add(0, posId - c_col, IsBoardTop(posId));
    add(1, posId + 1, IsBoardRight(posId));
    add(2, posId + c_col, IsBoardDown(posId));
    add(3, posId - 1, IsBoardLeft(posId));
    return n;
}

}  // namespace Norvane
