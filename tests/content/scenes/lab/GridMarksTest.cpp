// The lab's grid marks: a dot per vertex (and per cell middle when asked) while the grid shows
// them, following the grid through every rebuild.
#include "content/scenes/lab/GridMarks.h"

#include <gtest/gtest.h>
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace {

using Tervane::LevelEditors::GridManager;

// One grid and one set of marks live through the whole test, so each check also depends on the
// switches set before it.
TEST(GridMarks, FollowTheGridAndItsSwitches) {
    engine::World::Reset();
    engine::Entity* e = engine::Entity::Create("Grid");
    auto* grid = e->AddComponent<GridManager>();
    grid->xSize = 3;
    grid->zSize = 4;
    grid->vertSize = 0.3f;
    grid->vertColor = engine::Color::red();
    auto* marks = engine::Entity::Create("Marks")->AddComponent<content::lab::GridMarks>();
    marks->grid = grid;
    marks->dotRadius = 0.15f;
    engine::World::Step(0.02f);
    // One dot per vertex: 3 x 4 = 12, with mid points not yet asked for.
    EXPECT_EQ(marks->Shown(), 12);
    // Children are expected in vertex order, so child 5 must sit on gridVertices[5].
    auto* dot = marks->transform()->GetChild(5);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->position(), grid->gridVertices[5]);
    EXPECT_FLOAT_EQ(dot->localScale().x, 2);  // radius 0.3 from a dot of 0.15
    EXPECT_EQ(dot->entity()->GetComponent<engine::SpriteRenderer>()->color, engine::Color::red());

    struct Step { const char* rule; void (*change)(GridManager&); int shown; };
    // The rows run in order on the same grid and their changes add up. Mid points add one per
    // cell, (3 - 1) x (4 - 1) = 6; they stay on through the resize, so 2 x 2 vertices give 4 + 1,
    // and showing the grid again brings back 5.
    for (const Step& s : {Step{"mid points too", [](GridManager& g) { g.showMidPoint = true; }, 12 + 6},
                          Step{"a resize", [](GridManager& g) { g.SetGridSize(2, 2); }, 4 + 1},
                          Step{"hidden", [](GridManager& g) { g.showInEditor = false; }, 0},
                          Step{"shown again", [](GridManager& g) { g.showInEditor = true; }, 5}}) {
        SCOPED_TRACE(s.rule);
        s.change(*grid);
        engine::World::Step(0.02f);
        EXPECT_EQ(marks->Shown(), s.shown);
    }
    engine::World::Reset();
}

}  // namespace
