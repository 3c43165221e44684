// toolkit/leveleditors/GridManager.h
// A rectangular grid of vertices on the horizontal plane and the cells between them.
//
// Rules:
// - Vertex (i, j), i along x and j along z, is stored at i x zSize + j, cellSize apart, from the
//   world origin or, with updateWithObjectTransform, from the object's position and turned with it.
// - Cell n lies in row n div (zSize - 1) and column n mod (zSize - 1); a grid with one row or
//   column of vertices has no cells.
// - A point finds the first cell whose mid point lies less than half a cell from it, measured at
//   the height of the grid's object.
// - The grid is built on its first frame and again on every size change; ClearGrid empties the
//   cells and leaves the vertices.
// - showInEditor and showMidPoint ask for the vertex and mid-point marks; whoever draws the grid
//   reads them (GridMarks in the lab, for one).
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace Tervane::LevelEditors {

struct CellHolder {
    engine::Vector3 bottomLeft, topLeft, bottomRight, topRight, midPos;
    int EntitiesInCell = 0;  // kept for the scene; nothing counts it
};

class GridManager : public engine::Behaviour {
public:
    // from the scene content
    float cellSize = 1;
    unsigned int xSize = 10;
    unsigned int zSize = 10;
    std::vector<engine::Vector3> gridVertices;
    engine::Color vertColor;
    float vertSize = 1;
    bool showInEditor = true;
    bool showMidPoint = false;
    bool updateWithObjectTransform = false;
    std::vector<CellHolder> cells;

    void GenerateGrid();
    /// Takes the sizes' absolute values.
    void SetGridSize(int x, int z);
    void SetCellSize(float size);
    void ClearGrid();
    /// The cell at point, or -1.
    int GetNearestCellIndex(engine::Vector3 point) const;
    const std::vector<engine::Vector3>& GetVerticeData() const { return gridVertices; }
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angles);
    static engine::Vector3 CalculateMidPoint(engine::Vector3 a, engine::Vector3 b);

protected:
    void OnFirstFrame() override { GenerateGrid(); }

private:
    void BuildCells();
};

}  // namespace Tervane::LevelEditors
