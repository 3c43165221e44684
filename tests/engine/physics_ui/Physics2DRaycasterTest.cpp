/*
 * Taps the screen over overlapping box colliders and checks that the click goes to one entity
 * only, picked by its sprite's sorting order, or to none.
 */
#include <gtest/gtest.h>
#include <vector>
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Install.h"
#include "engine/physics/ui/Physics2DRaycaster.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"
#include "tests/engine/physics_ui/WorldPointerScene.h"

using namespace engine;

namespace {
// Components are created by the engine and hold no link to the test, so clicks are gathered in a
// global that each case clears.
std::vector<std::string> g_clicks;

struct Clickable : Behaviour, IPointerClickHandler {
    void OnPointerClick(PointerEventData&) override { g_clicks.push_back(name()); }
};

Entity* MakeBox(const std::string& name, Vector3 pos, int order) {
    Entity* e = Entity::Create(name);
    e->transform()->SetPosition(pos);
    e->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    e->AddComponent<SpriteRenderer>()->sortingOrder = order;
    e->AddComponent<Clickable>();
    return e;
}
}  // namespace

TEST(Physics2DRaycaster, ClicksReachTheTopmostWorldEntity) {
    physics_ui_test::StartWorldPointerScene();
    g_clicks.clear();

    // Each box reaches one unit either side of its position: Back covers x -1 to 1, Front 0 to 2.
    // Pixel 460 is x = 0.6, inside both, and order 5 beats 1.
    MakeBox("Back", {0, 0, 0}, 1);
    MakeBox("Front", {1, 0, 0}, 5);
    MakeBox("Right", {3, 0, 0}, 0);
    World::Step(1 / 60.f);

    struct Case { Vector2 screen; std::vector<std::string> clicks; };
    for (const Case& c : std::vector<Case>{
             {{400 - 60, 300}, {"Back"}},   // only the back box
             {{400 + 60, 300}, {"Front"}},  // both: the higher sorting order wins
             {{400 + 320, 300}, {"Right"}},
             {{50, 50}, {}},                // nothing there
         }) {
        g_clicks.clear();
        InputInjector::Tap(c.screen);
        for (int i = 0; i < 4; ++i) World::Step(1 / 60.f);
        EXPECT_EQ(g_clicks, c.clicks) << c.screen.x;
    }
    // There is no fixture to clean up. The checks above are EXPECTs, so a failed one still gets
    // here.
    InputInjector::Reset();
    World::Reset();
}
