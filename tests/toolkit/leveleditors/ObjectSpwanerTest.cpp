/*
 * Runs ObjectSpwaner in its generation modes and checks where copies land, how many are kept and
 * how many were made on the way. Placement goes through the spawner's own GridManager, so expected
 * positions are read from its cells. A counter in the registered template tells copies made from
 * copies kept, which is how the overlap retries become visible. The last test covers
 * RoomGenerator, which builds a GridManager on its own entity.
 */
#include "toolkit/leveleditors/ObjectSpwaner.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "toolkit/leveleditors/RoomGenerator.h"

namespace Tervane::LevelEditors {
namespace {

using engine::Vector3;

class ObjectSpwanerTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::World::Reset();
        // A fixed seed makes the random offsets the same on each run.
        engine::Random::InitState(7);
        made = 0;
        // Runs for each copy built from the template, including copies that are rejected later, so
        // made can exceed Live().
        engine::Templates::Register("Rock", [this](engine::Entity&) { ++made; });
        spawner = engine::Entity::Create("Spawner")->AddComponent<ObjectSpwaner>();
        spawner->SpwanableTemplates = {{"Rock", 0.5f}};
    }
    void TearDown() override { engine::World::Reset(); }
    // Copies still in the scene, destroyed ones not counted.
    static int Live() {
        // Destruction may still be pending when the test looks, so entities marked for it are left
        // out along with dead ones.
        int n = 0;
        for (engine::Entity* e : engine::World::AllEntities())
            n += e->IsAlive() && !e->IsDestroyPending() && e->name() == "Rock(Clone)";
        return n;
    }
    Vector3 Placed(size_t i) const { return spawner->CurtActiveObjects.at(i).TargetObj->transform()->position(); }
    engine::Entity* Box(Vector3 at, Vector3 size) {
        engine::Entity* e = engine::Entity::Create("Surface");
        e->transform()->SetPosition(at);
        e->AddComponent<engine::BoxCollider>()->SetSize(size);
        return e;
    }

    ObjectSpwaner* spawner = nullptr;
    int made = 0;
};

TEST_F(ObjectSpwanerTest, OrderedGridWalksTheCellsAndWraps) {
    spawner->GenerationMode = AvailableGenerationModes::OrderedGrid;
    spawner->GenerateObjects();
    ASSERT_EQ(spawner->CurtActiveObjects.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(Placed(i), spawner->gridMang->cells[i].midPos);
    EXPECT_EQ(spawner->gridMang->cells.size(), 81u);
    EXPECT_EQ(spawner->gridMang->vertColor, engine::Color::red());
    EXPECT_TRUE(spawner->gridMang->updateWithObjectTransform);

    // Four cells and ten steps: two and a half rounds.
    spawner->GridXSize = spawner->GridZSize = 3;
    spawner->GenerateObjects();
    std::map<int, int> perCell;
    for (size_t i = 0; i < spawner->CurtActiveObjects.size(); ++i) ++perCell[spawner->gridMang->GetNearestCellIndex(Placed(i))];
    // Ten steps over four cells use index i modulo 4: cells 0 and 1 are visited at steps 0, 4, 8
    // and 1, 5, 9, the other two just twice.
    EXPECT_EQ(perCell, (std::map<int, int>{{0, 3}, {1, 3}, {2, 2}, {3, 2}}));
    // The list CurtActiveObjects holds the latest run alone, yet the world holds 10 + 10 copies.
    EXPECT_EQ(Live(), 20);  // the first run's copies stay
}

TEST_F(ObjectSpwanerTest, RandomGridJittersInsideTheCellAndOtherModesPlaceNothing) {
    spawner->GridCellSize = 2;
    spawner->MaxObjectsToGenerate = 30;
    spawner->GenerateObjects();
    ASSERT_EQ(spawner->CurtActiveObjects.size(), 30u);
    bool moved = false;
    for (size_t i = 0; i < 30; ++i) {
        // No mode is set before this run, so it uses the default one. Thirty objects fit into the
        // 81 cells without wrapping, so copy i belongs to cell i.
        const Vector3 d = Placed(i) - spawner->gridMang->cells[i].midPos;
        // Half of the cell size 2 is the largest offset that keeps a copy inside its cell.
        EXPECT_LE(std::fabs(d.x), 1.0f);
        EXPECT_LE(std::fabs(d.z), 1.0f);
        EXPECT_EQ(d.y, 0);
        // Without this flag the bounds above would also pass if the copies sat exactly on the
        // middles.
        moved = moved || d.x != 0;
    }
    EXPECT_TRUE(moved);
    for (auto mode : {AvailableGenerationModes::RandomInRadius, AvailableGenerationModes::RandomBetweenVectors,
                      AvailableGenerationModes::RemoveRandomObjects}) {
        spawner->GenerationMode = mode;
        spawner->GenerateObjects();
        EXPECT_TRUE(spawner->CurtActiveObjects.empty());
    }
}

// One template whose avoidance radius covers the whole grid: only the first copy passes the check.
TEST_F(ObjectSpwanerTest, OverlapRules) {
    struct Case { bool skip; int iterations; size_t kept; int made; };
    // Ten steps run in each case and the first copy passes. With ten attempts and no skipping,
    // each of the other nine steps makes 11 copies and keeps one: 1 + 9 * 11 = 100. With skipping
    // each makes 10 and keeps none: 91. Zero or negative attempts still make one copy per step, 10
    // in all, and keep just the first.
    for (const Case& c : {Case{false, 10, 10, 1 + 9 * 11}, Case{true, 10, 1, 1 + 9 * 10}, Case{false, 0, 1, 10},
                          Case{false, -2, 1, 10}, Case{true, 1, 1, 10}}) {
        SCOPED_TRACE(::testing::Message() << "skip " << c.skip << ", attempts " << c.iterations);
        // Starts each case with an empty world and made back at 0, since both totals are compared
        // exactly.
        SetUp();
        spawner->SpwanableTemplates = {{"Rock", 100}};
        spawner->GenerationMode = AvailableGenerationModes::OrderedGrid;
        spawner->AvoidObjectOverlaps = true;
        spawner->SkipOnOverlap = c.skip;
        spawner->MaxOverlapItteration = c.iterations;
        spawner->GenerateObjects();
        EXPECT_EQ(spawner->CurtActiveObjects.size(), c.kept);
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(Live(), int(c.kept));  // rejected copies are gone at once
    }
}

TEST_F(ObjectSpwanerTest, SurfaceStep) {
    // One cell, its middle at (0.5, 0, 0.5); the copy casts down, then backward (-z).
    struct Case { const char* rule; bool floor, wall; Vector3 at; int hits; };
    // The wall is centred at z = -1 and 0.5 deep, so its near face is at -0.75, where the third
    // copy ends up. Its y stays 0 although the floor's top is at -0.5, because the final position
    // comes from the second hit. In the first case the wall is there but nothing is logged: the
    // backward cast depends on a hit below.
    for (const Case& c : {Case{"no surface below: the copy stays", false, true, {0.5f, 0, 0.5f}, 0},
                          Case{"nothing behind: the copy stays", true, false, {0.5f, 0, 0.5f}, 1},
                          Case{"both hit: the copy moves to the hit behind", true, true, {0.5f, 0, -0.75f}, 2}}) {
        SCOPED_TRACE(c.rule);
        SetUp();
        if (c.floor) Box({0.5f, -1, 0.5f}, {10, 1, 10});
        if (c.wall) Box({0.5f, 0, -1}, {10, 10, 0.5f});
        engine::LogCapture log;
        spawner->GenerationMode = AvailableGenerationModes::OrderedGrid;
        // Two vertices a side give a single cell, so the one copy starts at a known point.
        spawner->GridXSize = spawner->GridZSize = 2;
        spawner->MaxObjectsToGenerate = 1;
        spawner->MatchSurfaceHeight = true;
        spawner->GenerateObjects();
        ASSERT_EQ(spawner->CurtActiveObjects.size(), 1u);
        const Vector3 p = Placed(0);
        EXPECT_NEAR(p.x, c.at.x, 1e-4f);
        EXPECT_NEAR(p.y, c.at.y, 1e-4f);
        EXPECT_NEAR(p.z, c.at.z, 1e-4f);
        // One line is logged per hit, so the count shows how far the two casts got.
        EXPECT_EQ(log.Count(ObjectSpwaner::SurfaceHitLine), c.hits);
    }
}

TEST_F(ObjectSpwanerTest, RoomGridAndItsFloorWarning) {
    auto* room = engine::Entity::Create("Room")->AddComponent<RoomGenerator>();
    room->floorSize = 2;
    engine::LogCapture log;
    room->GenerateRoom();
    const GridManager* grid = room->GetComponent<GridManager>();
    ASSERT_NE(grid, nullptr);
    // 25 vertices are five a side. Cell 0's middle at (1, 0, 1) means an edge of 2, the floorSize
    // set above.
    EXPECT_EQ(grid->gridVertices.size(), 25u);
    EXPECT_EQ(grid->cells[0].midPos, Vector3(1, 0, 1));
    EXPECT_EQ(log.Count(RoomGenerator::NoFloorWarning), 1);
    room->AvailableFloors = {{"Rock", FloorPlacementOptions::Fill}};
    room->GenerateRoom();
    // The captured log keeps the first run's warning, so a count of still 1 means the second run,
    // which has a floor, added none.
    EXPECT_EQ(log.Count(RoomGenerator::NoFloorWarning), 1);
    // Generating twice must reuse the GridManager on the room's entity instead of adding another.
    EXPECT_EQ(room->GetComponents<GridManager>().size(), 1u);
}

}  // namespace
}  // namespace Tervane::LevelEditors
