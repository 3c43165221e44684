// Children in a grid of equal cells.
//
// - Every child gets cellSize; cells are spacing apart inside the padding.
// - constraint Flexible fits as many columns (startAxis Horizontal) or rows as the width or
//   height allows; FixedColumnCount / FixedRowCount use constraintCount.
// - startCorner is where the first child goes; startAxis whether the grid fills rows first or
//   columns first. The filled block is placed by childAlignment.
// - As a layout element: width from the columns (min: constraint or 1, preferred: the constraint
//   or about a square), height from the rows the width leaves.
#pragma once
#include "engine/core/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace engine
