/*
 * Lays out the vertices from the two sizes and the cell size, then derives the cells from them.
 * Both size setters rebuild everything through GenerateGrid, which hands over to BuildCells.
 * Moving the object or writing a public field has no effect on the vertices until GenerateGrid
 * runs again.
 */
#include "toolkit/leveleditors/GridManager.h"

#include <cstdlib>
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace Tervane::LevelEditors {

using engine::Vector3;

void GridManager::GenerateGrid() {
    gridVertices.assign(size_t(xSize) * size_t(zSize), Vector3());
    cells.clear();
    engine::Transform* t = transform();
    const Vector3 origin = updateWithObjectTransform ? t->position() : Vector3();
    const Vector3 angles = updateWithObjectTransform ? t->eulerAngles() : Vector3();
    for (unsigned i = 0; i < xSize; ++i)
        for (unsigned j = 0; j < zSize; ++j) {
            // Laid out flat first and then turned around origin: i = 3, j = 4 with cellSize 2
            // starts at offset (6, 0, 8).
            Vector3 v = origin + Vector3(cellSize * float(i), 0, cellSize * float(j));
            if (updateWithObjectTransform) v = RotatePointAroundPivot(v, origin, angles);
            gridVertices[size_t(i) * zSize + j] = v;
        }
    if (xSize > 0 && zSize > 0) BuildCells();
}

// Appends to cells, so GenerateGrid has to clear them first. 10 by 10 vertices give 9 columns and
// 81 cells; cell 10 is r = 1, c = 1, with its corners at vertices 11, 12, 22 and 21.
void GridManager::BuildCells() {
    // Keeps the unsigned subtractions below from wrapping at 0.
    if (xSize < 2 || zSize < 2) return;
    const unsigned columns = zSize - 1;
    const unsigned count = (xSize - 1) * columns;
    auto vertex = [&](unsigned r, unsigned c) { return gridVertices[size_t(r) * zSize + c]; };
    cells.reserve(count);
    for (unsigned n = 0; n < count; ++n) {
        const unsigned r = n / columns, c = n % columns;
        CellHolder cell;
        cell.bottomLeft = vertex(r, c);
        cell.topLeft = vertex(r, c + 1);
        cell.topRight = vertex(r + 1, c + 1);
        cell.bottomRight = vertex(r + 1, c);
        cell.midPos = CalculateMidPoint(cell.topRight, cell.bottomLeft);
        cells.push_back(cell);
    }
}

void GridManager::SetGridSize(int x, int z) {
    xSize = unsigned(std::abs(x));
    zSize = unsigned(std::abs(z));
    GenerateGrid();
}

void GridManager::SetCellSize(float size) {
    cellSize = size;
    GenerateGrid();
}

void GridManager::ClearGrid() {
    // With the sizes at 0, a later SetCellSize builds an empty grid until SetGridSize gives new
    // ones.
    xSize = zSize = 0;
    cells.clear();
}

int GridManager::GetNearestCellIndex(Vector3 point) const {
    const Vector3 at(point.x, transform()->position().y, point.z);
    // The reach is a circle: with cellSize 1 and a mid point at x = z = 0.5, a point at x = z =
    // 0.9 lies 0.57 away and does not match.
    for (size_t n = 0; n < cells.size(); ++n)
        if (Vector3::Distance(cells[n].midPos, at) < cellSize / 2) return int(n);
    return -1;
}

Vector3 GridManager::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    return pivot + engine::Quaternion::Euler(angles) * (point - pivot);
}

Vector3 GridManager::CalculateMidPoint(Vector3 a, Vector3 b) { return (a + b) * 0.5f; }

}  // namespace Tervane::LevelEditors
