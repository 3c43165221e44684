// A tiny learn-to-draw page on the headless host: a main camera, the render camera carrying the
// input, brush and rendering controllers, and one paintable part of 4 x 2 units at (2, 1) whose
// buffer is 40 x 20 pixels.
#pragma once
#include <gtest/gtest.h>
#include <vector>
#include "coloring/sprite_coloring/BrushController.h"
#include "coloring/sprite_coloring/InputController.h"
#include "coloring/sprite_coloring/Paintable.h"
#include "coloring/sprite_coloring/RenderingController.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/InputInjector.h"
#include "learn_to_draw/step_by_step/Step_by_Step_Coloring.h"
#include "tests/support/AppFixture.h"

namespace sprite_coloring_test {

using namespace engine;
using namespace LearnToDraw::SpriteColoring::Scripts;

/// A texture of one colour.
inline TexturePtr SolidTexture(int w, int h, Color32 c) {
    TexturePtr t = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w * h), c));
    t->Apply();
    return t;
}

inline SpritePtr SolidSprite(int w, int h, Color32 c, float ppu, const char* name = "solid") {
    SpritePtr s = Sprite::Create(SolidTexture(w, h, c), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                 {0.5f, 0.5f}, ppu);
    s->name = name;
    return s;
}

class SpriteColoringTest : public engine::testing::AppFixture {
protected:
    SpriteColoringTest() : AppFixture(Content::Empty) {}

    static constexpr Vector3 PartPosition{2, 1, 0};

    void SetUp() override {
        AppFixture::SetUp();
        // The frame the cameras draw into, as the headless app's own run makes it.
        _window = RenderTexture::Make(Screen::width, Screen::height, 24);
        _window->Create();
        Graphics::SetWindowTarget(_window.get());
        Entity* mainCam = Entity::Create("Main Camera");
        mainCam->tag = "MainCamera";
        mainCam->transform()->SetPosition({0, 0, -10});
        main = mainCam->AddComponent<Camera>();
        main->orthographic = true;
        main->orthographicSize = 5;
        main->backgroundColor = Color::clear();

        lesson = Entity::Create("Lesson")->AddComponent<DrawingLessons::Step_by_Step_Coloring>();
        part = MakePart("Part", PartPosition);

        Entity* rig = Entity::Create("RenderCamera");
        rig->SetActive(false);  // the controllers are created with their scene fields set
        rig->transform()->SetPosition({0, 0, -10});
        render = rig->AddComponent<Camera>();
        render->orthographic = true;
        render->orthographicSize = 5;
        render->depth = -10;
        render->cullingMask = 0;
        render->clearFlags = CameraClearFlags::Nothing;
        input = rig->AddComponent<InputController>();
        input->steps = 10;
        brush = rig->AddComponent<BrushController>();
        brush->inputController = input;
        brush->brushColor = Color::red();
        brush->brushTexture = SolidSprite(10, 10, {255, 255, 255, 255}, 10, "brush");
        brush->patternTexture = SolidSprite(4, 4, {255, 255, 255, 255}, 4, "pattern");
        renderer = rig->AddComponent<RenderingController>();
        renderer->inputController = input;
        renderer->brushController = brush;
        rig->SetActive(true);
        StepFrames(1);
    }

    void TearDown() override {
        Graphics::SetWindowTarget(nullptr);
        AppFixture::TearDown();
        _window.reset();
    }

    /// A 4 x 2 unit part (40 x 20 texture at 10 pixels a unit) under the lesson.
    Paintable* MakePart(const char* name, Vector3 at) {
        Entity* e = Entity::Create(name, lesson->transform());
        e->transform()->SetPosition(at);
        e->AddComponent<SpriteRenderer>()->sprite = SolidSprite(40, 20, {255, 255, 255, 255}, 10, name);
        return e->AddComponent<Paintable>();
    }

    Vector2 ScreenOf(Vector3 world) const {
        Vector3 s = main->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    static Color32 Pixel(const RenderTexture& rt, int x, int y) {
        return rt.colorBuffer8()[static_cast<size_t>(x + y * rt.width())];
    }
    Color32 BufferPixel(int x, int y) const { return Pixel(*part->Buffer(), x, y); }

    /// A stamp drawn straight through the renderer into the part, as a tap at a world point.
    void TapAt(Vector3 world) {
        Vector2 s = ScreenOf(world);
        InputInjector::TouchBegin(0, s.x, s.y);
        StepFrames(1);
        InputInjector::TouchEnd(0, s.x, s.y);
        StepFrames(2);  // the frame of the lift, then the first without a touch
    }

    Camera* main = nullptr;
    Camera* render = nullptr;
    DrawingLessons::Step_by_Step_Coloring* lesson = nullptr;
    Paintable* part = nullptr;
    InputController* input = nullptr;
    BrushController* brush = nullptr;
    RenderingController* renderer = nullptr;

private:
    RenderTexturePtr _window;
};

}  // namespace sprite_coloring_test
