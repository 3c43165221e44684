// The palette tests' fixture: the headless host with a main camera at 100 pixels a unit, an
// event system, and builders for an overlay canvas and its plates.
#pragma once
#include <string>
#include "coloring/palettes/ColorPlateScript.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"

namespace palettes_testing {

// Base for the test classes in this folder that need a scene. A derived SetUp must call this one
// first, because camera, events and WorldAt are usable only after it.
class PalettesFixture : public engine::testing::AppFixture {
protected:
    static constexpr float PixelsPerUnit = 100;

    void SetUp() override {
        AppFixture::SetUp();
        // Injected input is static state, so a button or touch left held by an earlier test is
        // cleared before the scene is built.
        engine::InputInjector::Reset();
        camera = MakeCamera();
        events = engine::Entity::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    static engine::Camera* MakeCamera() {
        engine::Entity* e = engine::Entity::Create("Main Camera");
        e->tag = "MainCamera";
        e->transform()->SetPosition({0, 0, -10});
        auto* cam = e->AddComponent<engine::Camera>();
        cam->orthographic = true;
        // The orthographic size is half the visible height in units: a screen 600 pixels high
        // gives 600 / 100 / 2 = 3, so 6 units are shown and one unit covers 100 pixels.
        cam->orthographicSize = static_cast<float>(engine::Screen::height) / PixelsPerUnit / 2;
        return cam;
    }

    static engine::Canvas* MakeCanvas(const std::string& name) {
        engine::Entity* e = engine::Entity::Create<engine::RectTransform>(name);
        e->layer = engine::Layers::NameToLayer("UI");
        auto* c = e->AddComponent<engine::Canvas>();
        e->AddComponent<engine::CanvasRaycaster>();
        // Sizes the canvas at once, so boxes can be placed on it before a frame has run.
        c->UpdateRect();
        return c;
    }

    /// A box whose lower-left corner sits at (x, y) screen pixels on an overlay canvas.
    static engine::RectTransform* MakeBox(engine::Transform* parent, const std::string& name, engine::Rect r) {
        engine::Entity* e = engine::Entity::Create<engine::RectTransform>(name, parent);
        e->layer = engine::Layers::NameToLayer("UI");
        auto* rt = static_cast<engine::RectTransform*>(e->transform());
        // With both anchors and the pivot at the lower-left corner, size delta is the plain size
        // and anchored position the plain corner: {100, 100, 80, 80} covers pixels 100 to 180 each
        // way.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(r.size());
        rt->SetAnchoredPosition(r.position());
        return rt;
    }

    static ColoringGames::ColorPlateScript* MakePlate(engine::Transform* parent, const std::string& name, engine::Rect r,
                                                      engine::Color color) {
        engine::RectTransform* rt = MakeBox(parent, name, r);
        // The Image is what a canvas raycast can hit, so without it a plate would be invisible to
        // the pointer and to the magnifier.
        rt->entity()->AddComponent<engine::Image>();
        auto* plate = rt->entity()->AddComponent<ColoringGames::ColorPlateScript>();
        plate->Init(color);
        return plate;
    }

    /// The world point the main camera shows at a screen pixel.
    engine::Vector3 WorldAt(float x, float y) const {
        // The depth of 10 is the distance from the camera at z = -10 to the plane z = 0; z is then
        // set to exactly 0 so no rounding is left in it.
        engine::Vector3 w = camera->ScreenToWorldPoint({x, y, 10});
        return {w.x, w.y, 0};
    }

    engine::Camera* camera = nullptr;
    engine::EventSystem* events = nullptr;
};

}  // namespace palettes_testing
