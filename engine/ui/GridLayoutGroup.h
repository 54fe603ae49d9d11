#pragma once
// Places the children in a grid of equal cells (cellSize, with spacing between), filling rows
// (startAxis Horizontal) or columns from startCorner. The number of columns is fixed, the number
// of rows is fixed, or (Flexible) as many columns as fit the width.
#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { Set(cellSize_, s); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { Set(spacing_, s); }
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { Set(startCorner_, c); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { Set(startAxis_, a); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { Set(constraint_, c); }
    // At least 1.
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) { Set(constraintCount_, n < 1 ? 1 : n); }

    void SetLayoutHorizontal() override { Place(0); }
    void SetLayoutVertical() override { Place(1); }

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    AxisInput Input(int axis) const override;

private:
    void Place(int axis);

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
    std::vector<RectTransform*> scratch_;
};

}  // namespace Engine
