/*
 * Reports the size a grid of equal cells wants, then places the children in it. The height depends
 * on how many columns fit the width, so the width has to be settled before the vertical input is
 * calculated. The horizontal layout pass only sizes the children; the vertical pass positions them
 * on both axes, because the number of rows and columns can depend on both dimensions of the rect.
 */
#include "engine/ui/GridLayoutGroup.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up: 7 children in columns of 3 give (7 + 3 - 1) / 3 = 3. The sum is done in long long
// because b can be INT_MAX, which would overflow an int.
int CeilDiv(int a, int b) { return b > 0 ? static_cast<int>((static_cast<long long>(a) + b - 1) / b) : a; }
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int cc = std::max(1, constraintCount);
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = cc;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, cc);
    } else {
        minColumns = 1;
        // The smallest square that holds all the children: 10 of them give a root of 3.16, so 4
        // columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // Each column is counted with a gap after it and the last gap is taken off again: 3 columns of
    // 100 with spacing 10 and padding 20 make 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int cc = std::max(1, constraintCount);
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, cc);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = cc;
    } else {
        RectTransform* rt = rectTransform();
        float width = rt ? rt->rect().width : 0;
        // One spacing is added to the width because the last column has no gap after it: 320 wide
        // without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps float
        // rounding from losing a column that fits exactly.
        int cellsX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                              (cellSize.x + spacing.x))));
        minRows = CeilDiv(n, cellsX);
    }
    float pad = static_cast<float>(padding.vertical());
    float h = pad + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& kids = rectChildren();
    int n = static_cast<int>(kids.size());
    if (axis == 0) {
        // Sizes first; positions once both axes are known.
        for (RectTransform* child : kids) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    RectTransform* rt = rectTransform();
    // The clamps below have n as an upper bound and 1 as the lower one, so an empty grid must
    // leave here.
    if (!rt || n == 0) return;
    float width = rt->rect().width, height = rt->rect().height;
    int cc = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = cc;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = cc;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        // Cells that take up no room along the axis have no limit to how many fit, and the
        // division must not run with a zero step. The clamps below bring INT_MAX back to a count
        // based on n.
        cellsX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
        cellsY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
    }
    // The corner's value holds two flags: the remainder is right, the quotient is lower. LowerLeft
    // is 2, so cornerX is 0 and cornerY is 1.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        // Counts only the cells in use, so that alignment moves the filled block and not the empty
        // room: 2 children where 5 columns fit give actualX = 2.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
    }
    Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors the index inside the filled block. With 3 columns filled by rows, child 3 has px
        // 0 and py 1; from the right it gets px = 3 - 1 - 0 = 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(kids[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(kids[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace engine
