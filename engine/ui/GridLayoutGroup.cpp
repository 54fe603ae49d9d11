/*
 * Lays children out in a grid of equal cells. Input reports the size the grid asks for along one
 * axis, and Place positions the children along one axis, working out the same grid on each call.
 * Both derive columns and rows from the constraint or from the space available. Rows can depend on
 * the width, so the width has to be settled before the vertical axis is measured.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/Properties.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Rounds up for a of 0 or more: 7 items in lines of 3 give (7 + 2) / 3 = 3 lines. A divisor of 0
// or less gives 0 instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

LayoutGroup::AxisInput GridLayoutGroup::Input(int axis) const {
    int n = childCountInLayout();
    AxisInput in;
    if (axis == 0) {
        int minColumns = 0, prefColumns = 0;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = prefColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = prefColumns = CeilDiv(n, constraintCount_);
        } else {
            // Without a constraint the grid can shrink to one column but prefers a roughly square
            // shape: 10 children give ceil(3.16) = 4 columns.
            minColumns = 1;
            prefColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
        }
        float pad = static_cast<float>(padding_.horizontal());
        // Each column brings one spacing and the last one is taken off again. With padding 20,
        // cells of 100, spacing 10 and 3 columns this is 20 + 330 - 10 = 340.
        in.min = pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x;
        in.preferred = pad + (cellSize_.x + spacing_.x) * static_cast<float>(prefColumns) - spacing_.x;
        in.flexible = -1;
    } else {
        int rows = 0;
        if (constraint_ == Constraint::FixedColumnCount) {
            rows = CeilDiv(n, constraintCount_);
        } else if (constraint_ == Constraint::FixedRowCount) {
            rows = constraintCount_;
        } else {
            float width = Size(0);
            // Inverts the width formula: (340 - 20 + 10) / 110 gives 3 columns. The added 0.001
            // keeps a rounding error just below a whole number from losing a column, and at least
            // one column is kept.
            int columns = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding_.horizontal()) +
                                                                    spacing_.x + 0.001f) /
                                                                   (cellSize_.x + spacing_.x))));
            rows = CeilDiv(n, columns);
        }
        float pad = static_cast<float>(padding_.vertical());
        in.min = in.preferred = pad + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
        in.flexible = -1;
    }
    return in;
}

void GridLayoutGroup::Place(int axis) {
    std::vector<RectTransform*>& children = scratch_;
    children.clear();
    ForChildren([&children](RectTransform& c) { children.push_back(&c); });
    int n = static_cast<int>(children.size());
    // Needed before the clamps below, whose upper bound n must not be under 1.
    if (n == 0) return;

    float width = Size(0), height = Size(1);
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        // When the children fit in one line, the other count stays at its initial 1.
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        // A cell step of 0 or less cannot be divided by, so the line is treated as practically
        // endless; the clamps below cut the count back to what the children fill.
        if (cellSize_.x + spacing_.x <= 0) cellsX = 1000000;
        else
            cellsX = std::max(1, static_cast<int>(std::floor(
                                     (width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                                     (cellSize_.x + spacing_.x))));
        if (cellSize_.y + spacing_.y <= 0) cellsY = 1000000;
        else
            cellsY = std::max(1, static_cast<int>(std::floor(
                                     (height - static_cast<float>(padding_.vertical()) + spacing_.y + 0.001f) /
                                     (cellSize_.y + spacing_.y))));
    }
    // The corner value packs two flags: odd values mirror the columns, values of 2 and 3 mirror
    // the rows.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMain, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        // perMain is how many cells a line holds before wrapping, while actualX and actualY count
        // only what the children occupy. Two children in a line of 5 give actualX = 2, so
        // alignment uses the filled part.
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                     static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    float start = StartOffset(axis, axis == 0 ? required.x : required.y);
    // With 3 cells per line, child 5 lands at column 2, row 1 when lines run horizontally, and at
    // column 1, row 2 when they run vertically.
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors within the occupied cells: of 3 columns, 0 becomes 2 and 1 stays.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        if (axis == 0) SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0, start + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x);
        else SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, start + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y);
    }
}

void GridLayoutGroup::VisitProperties(PropertyVisitor& v) {
    VisitGroup(v);
    v.Field("cellSize", cellSize_);
    v.Field("spacing", spacing_);
    v.Enum("startCorner", startCorner_);
    v.Enum("startAxis", startAxis_);
    v.Enum("constraint", constraint_);
    v.Field("constraintCount", constraintCount_);
    // Reading writes the member directly, so the loaded count is passed through the setter as
    // well.
    if (v.reading()) SetConstraintCount(constraintCount_);
}

}  // namespace Engine
