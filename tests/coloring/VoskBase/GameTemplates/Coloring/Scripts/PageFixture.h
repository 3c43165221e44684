// A tiny page for the tap-to-fill components, on the headless host: a 1024 x 768 screen seen by
// an orthographic camera at 100 pixels a unit, so one screen pixel is one picture pixel of a
// sprite of 100 pixels per unit centred on the origin. Touches go through the event system and
// the 2D raycaster to the parts' colliders, as on a device.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/EventTrigger.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/ui/Physics2DRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/AppFixture.h"

namespace page {

using engine::Color32;
inline constexpr Color32 Line{0, 0, 0, 255};
inline constexpr Color32 Paper{255, 255, 255, 255};
inline constexpr Color32 Clear{0, 0, 0, 0};

/// Rectangles of white paper framed by 1-pixel black lines: each rect {x, y, w, h} is a region.
struct Picture {
    int width = 0, height = 0;
    std::vector<Color32> pixels;

    Picture(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), Clear) {}
    Color32& at(int x, int y) { return pixels[size_t(x) + size_t(y) * size_t(width)]; }
    Color32 at(int x, int y) const { return pixels[size_t(x) + size_t(y) * size_t(width)]; }
    /// A region of w x h paper pixels at (x, y), with its frame one pixel around it.
    Picture& Room(int x, int y, int w, int h) {
        for (int j = y - 1; j <= y + h; ++j)
            for (int i = x - 1; i <= x + w; ++i) {
                const bool frame = i < x || j < y || i >= x + w || j >= y + h;
                if (i >= 0 && j >= 0 && i < width && j < height) at(i, j) = frame ? Line : Paper;
            }
        return *this;
    }
    engine::TexturePtr Texture() const {
        auto t = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, false);
        t->SetPixels32(pixels);
        t->Apply(false);
        return t;
    }
};

/// Two rooms side by side: left (1..18, 1..18), right (20..38, 1..18), on a 40 x 20 picture.
inline Picture TwoRooms() {
    Picture p(40, 20);
    p.Room(1, 1, 18, 18).Room(20, 1, 19, 18);
    return p;
}

class PageFixture : public engine::testing::AppFixture {
protected:
    PageFixture() : AppFixture(Content::Empty, DevicePanels::Answered) {}

    void SetUp() override {
        AppFixture::SetUp();
        engine::InputInjector::Reset();
        engine::Entity* cam = engine::Entity::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 3.84f;  // 768 px over 7.68 units
        cam->AddComponent<engine::Physics2DRaycaster>();
        engine::Entity::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    /// An entity showing the picture at the origin, 100 pixels a unit.
    static engine::Entity* Show(const Picture& p, const std::string& name = "Page") {
        engine::Entity* e = engine::Entity::Create(name);
        auto* r = e->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Create(p.Texture(), engine::Rect(0, 0, float(p.width), float(p.height)), {0.5f, 0.5f});
        r->sprite->name = name;
        return e;
    }

    /// The screen point over the centre of picture pixel (x, y) of a picture shown by Show.
    static engine::Vector2 ScreenOf(const Picture& p, int x, int y) {
        return {512.0f - float(p.width) * 0.5f + float(x) + 0.5f, 384.0f - float(p.height) * 0.5f + float(y) + 0.5f};
    }

    struct RoutineHost : engine::Behaviour {};
    /// Runs a routine on a helper component of e, as a host that waits for it would; true when it
    /// ended within the frames.
    static bool RunRoutine(engine::Entity& e, engine::Routine routine, int frames = 10) {
        auto* host = e.GetComponent<RoutineHost>();
        if (!host) host = e.AddComponent<RoutineHost>();
        const engine::RoutineHandle h = host->StartRoutine(std::move(routine));
        for (int i = 0; i < frames && h.IsRunning(); ++i) StepFrames(1);
        return !h.IsRunning();
    }

    static void Tap(engine::Vector2 screen) {
        engine::InputInjector::Tap(screen);
        StepFrames(3);
    }

    engine::Camera* camera = nullptr;
};

}  // namespace page
