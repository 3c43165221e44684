// The page both sprite-painting engines' tests paint on, on the headless host: the window frame
// the cameras draw into, a main camera (orthographic, size 5, at z -10) and the render camera's
// entity, made inactive so each engine's fixture can add its controllers with their scene fields
// set before they are created. Sprites and pixels of one colour for the parts and brushes.
#pragma once
#include <gtest/gtest.h>
#include <vector>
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
#include "tests/support/AppFixture.h"

namespace sprite_coloring_test {

/// A texture of one colour.
inline engine::TexturePtr SolidTexture(int w, int h, engine::Color32 c) {
    engine::TexturePtr t = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(w * h), c));
    t->Apply();
    return t;
}

inline engine::SpritePtr SolidSprite(int w, int h, engine::Color32 c, float ppu, const char* name = "solid") {
    engine::SpritePtr s = engine::Sprite::Create(
        SolidTexture(w, h, c), engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f}, ppu);
    s->name = name;
    return s;
}

inline engine::Color32 Pixel(const engine::RenderTexture& rt, int x, int y) {
    return rt.colorBuffer8()[static_cast<size_t>(x + y * rt.width())];
}

class PaintPageTest : public engine::testing::AppFixture {
protected:
    PaintPageTest() : AppFixture(Content::Empty) {}

    void SetUp() override {
        AppFixture::SetUp();
        // The frame the cameras draw into, as the headless app's own run makes it.
        _window = engine::RenderTexture::Make(engine::Screen::width, engine::Screen::height, 24);
        _window->Create();
        engine::Graphics::SetWindowTarget(_window.get());
        engine::Entity* mainCam = engine::Entity::Create("Main Camera");
        mainCam->tag = "MainCamera";
        mainCam->transform()->SetPosition({0, 0, -10});
        main = mainCam->AddComponent<engine::Camera>();
        main->orthographic = true;
        main->orthographicSize = 5;
        main->backgroundColor = engine::Color::clear();
    }

    void TearDown() override {
        engine::Graphics::SetWindowTarget(nullptr);
        AppFixture::TearDown();
        _window.reset();
    }

    /// The inactive render camera's entity with its camera (set as render); the caller adds the
    /// controllers and then activates it.
    engine::Entity* MakeRig() {
        engine::Entity* rig = engine::Entity::Create("RenderCamera");
        rig->SetActive(false);  // the controllers are created with their scene fields set
        rig->transform()->SetPosition({0, 0, -10});
        render = rig->AddComponent<engine::Camera>();
        render->orthographic = true;
        render->orthographicSize = 5;
        render->depth = -10;
        render->cullingMask = 0;
        render->clearFlags = engine::CameraClearFlags::Nothing;
        return rig;
    }

    /// A 4 x 2 unit part's entity (40 x 20 texture at 10 pixels a unit) at a world point.
    static engine::Entity* MakePartEntity(const char* name, engine::Vector3 at, engine::Transform* parent = nullptr) {
        engine::Entity* e = engine::Entity::Create(name, parent);
        e->transform()->SetPosition(at);
        e->AddComponent<engine::SpriteRenderer>()->sprite = SolidSprite(40, 20, {255, 255, 255, 255}, 10, name);
        return e;
    }

    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        engine::Vector3 s = main->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    /// A touch down at a world point, held for a frame (the stamp is drawn), then lifted.
    void TapAt(engine::Vector3 world) {
        engine::Vector2 s = ScreenOf(world);
        engine::InputInjector::TouchBegin(0, s.x, s.y);
        StepFrames(1);
        engine::InputInjector::TouchEnd(0, s.x, s.y);
        StepFrames(2);  // the frame of the lift, then the first without a touch
    }

    engine::Camera* main = nullptr;
    engine::Camera* render = nullptr;

private:
    engine::RenderTexturePtr _window;
};

}  // namespace sprite_coloring_test
