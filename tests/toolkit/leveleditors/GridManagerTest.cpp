/*
 * Checks the vertices and cells that GridManager builds, and the lookup from a point to a cell.
 * Sizes count vertices, so a grid of x by z vertices has (x - 1) * (z - 1) cells. Vertices and
 * cells are both numbered along z first, and the worked numbers in these tests depend on that
 * order.
 */
#include "toolkit/leveleditors/GridManager.h"

#include <gtest/gtest.h>
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tervane::LevelEditors {
namespace {

using engine::Vector3;

class GridManagerTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::World::Reset();
        grid = engine::Entity::Create("Grid")->AddComponent<GridManager>();
    }
    void TearDown() override { engine::World::Reset(); }
    GridManager* grid = nullptr;
};

TEST_F(GridManagerTest, TenByTenGridNumbers) {
    engine::World::Step(0.02f);  // built on its first frame
    ASSERT_EQ(grid->GetVerticeData().size(), 100u);
    // Ten vertices along a side leave nine gaps, hence 9 * 9 = 81 cells.
    ASSERT_EQ(grid->cells.size(), 81u);
    // Vertex 23 is 2 * 10 + 3, so i is 2 and j is 3.
    EXPECT_EQ(grid->gridVertices[23], Vector3(2, 0, 3));  // i x zSize + j
    // Cell 9 is the first of the second row.
    const CellHolder& c = grid->cells[9];
    EXPECT_EQ(c.bottomLeft, grid->gridVertices[10]);
    EXPECT_EQ(c.topLeft, grid->gridVertices[11]);
    EXPECT_EQ(c.topRight, grid->gridVertices[21]);
    EXPECT_EQ(c.bottomRight, grid->gridVertices[20]);
    EXPECT_EQ(c.midPos, Vector3(1.5f, 0, 0.5f));
}

TEST_F(GridManagerTest, SizeChanges) {
    struct Case { int x, z; size_t vertices, cells; };
    // A negative size counts by its absolute value: -3 by 4 gives 12 vertices and 2 * 3 = 6 cells.
    // A side of one vertex has no gap and so no cells, and the cell count must not wrap below zero
    // when a size is 0.
    for (const Case& c : {Case{-3, 4, 12, 6}, Case{1, 5, 5, 0}, Case{4, -1, 4, 0}, Case{0, 0, 0, 0}}) {
        grid->SetGridSize(c.x, c.z);
        EXPECT_EQ(grid->xSize, unsigned(std::abs(c.x)));
        EXPECT_EQ(grid->zSize, unsigned(std::abs(c.z)));
        EXPECT_EQ(grid->gridVertices.size(), c.vertices);
        EXPECT_EQ(grid->cells.size(), c.cells);
    }
    grid->SetGridSize(3, 3);
    grid->SetCellSize(2);
    // Three vertices a side make 2 * 2 cells, and cell 3 is the far one. With edges of 2 it spans
    // 2 to 4 on both axes, so its middle is (3, 0, 3).
    EXPECT_EQ(grid->cells[3].midPos, Vector3(3, 0, 3));
    grid->ClearGrid();
    EXPECT_EQ(grid->xSize + grid->zSize, 0u);
    EXPECT_TRUE(grid->cells.empty());
    EXPECT_EQ(grid->gridVertices.size(), 9u);  // left as they were
}

TEST_F(GridManagerTest, NearestCellIsStrictlyWithinHalfACell) {
    grid->GenerateGrid();
    struct Case { Vector3 point; int cell; };
    // The limit is a distance of 0.5 for cells of size 1. The point (0.5, 0, 0.01) is 0.49 from
    // cell 0's middle and counts, whereas (8.6, 0, 8.6) is about 0.14 from the middle of cell 80.
    // A result of -1 means no cell is near enough.
    for (const Case& c : {Case{{1.5f, 0, 0.5f}, 9},
                          Case{{1.5f, 7, 0.5f}, 9},          // measured at the grid's own height
                          Case{{0.5f, 0, 0}, -1},            // exactly half a cell from cell 0's middle
                          Case{{0.5f, 0, 0.01f}, 0},
                          Case{{1, 0, 1}, -1},               // a vertex: 0.707 from four middles
                          Case{{8.6f, 0, 8.6f}, 80},
                          Case{{-3, 0, 2}, -1}}) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(grid->GetNearestCellIndex(c.point), c.cell);
    }
}

TEST_F(GridManagerTest, FollowsItsObjectWhenAsked) {
    grid->transform()->SetPosition({10, 2, 0});
    grid->transform()->SetEulerAngles({0, 90, 0});
    grid->GenerateGrid();
    EXPECT_EQ(grid->gridVertices[10], Vector3(1, 0, 0));  // not asked: from the world origin
    grid->updateWithObjectTransform = true;
    grid->GenerateGrid();
    // Turning (1, 0, 0) by 90 degrees about y gives (0, 0, -1); adding the object's (10, 2, 0)
    // gives (10, 2, -1).
    const Vector3 v = grid->gridVertices[10];  // (1, 0, 0) from the object, turned 90 about y
    EXPECT_NEAR(v.x, 10, 1e-4f);
    EXPECT_NEAR(v.y, 2, 1e-4f);
    EXPECT_NEAR(v.z, -1, 1e-4f);
    EXPECT_EQ(grid->GetNearestCellIndex(grid->cells[5].midPos + Vector3(0, 9, 0)), 5);
}

TEST(GridManagerMath, PivotAndMidPoint) {
    // The offset from the pivot is (1, 0, 0). A turn of 90 degrees about z makes it (0, 1, 0), and
    // adding the pivot back gives (1, 1, 1).
    const Vector3 turned = GridManager::RotatePointAroundPivot({2, 0, 1}, {1, 0, 1}, {0, 0, 90});
    EXPECT_NEAR(turned.x, 1, 1e-5f);
    EXPECT_NEAR(turned.y, 1, 1e-5f);
    EXPECT_EQ(GridManager::CalculateMidPoint({0, 2, 4}, {2, 0, -4}), Vector3(1, 1, 0));
}

}  // namespace
}  // namespace Tervane::LevelEditors
