// A fresh world whose pointer events reach 2D colliders: an 800 x 600 screen, an orthographic
// main camera at 100 pixels a unit with the origin at (400, 300), a Physics2DRaycaster on it and
// an event system.
#pragma once
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Install.h"
#include "engine/physics/ui/Physics2DRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace physics_ui_test {

inline void StartWorldPointerScene() {
    using namespace engine;
    Input::Install();
    World::Reset();
    InputInjector::Reset();
    Graphics::SetWindowTarget(nullptr);
    Screen::width = 800;
    Screen::height = 600;
    Ui::Install();
    physics::Install();
    Entity* camE = Entity::Create("Main Camera");
    camE->tag = "MainCamera";
    camE->transform()->SetPosition({0, 0, -10});
    auto* cam = camE->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 3;   // 6 units over 600 px: 100 px a unit
    camE->AddComponent<Physics2DRaycaster>();
    Entity::Create("EventSystem")->AddComponent<EventSystem>();
}

}  // namespace physics_ui_test
