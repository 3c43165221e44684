// A tiny page of the older sprite-painting engine on the headless host: a main camera, the render
// camera carrying the input, brush and rendering controllers with their tool sounds and the
// history, a fill-effect manager, and two parts of 4 x 2 units (40 x 20 pixel buffers) at
// (2, 1) and (-3, -2).
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "coloring/sprite_coloring/old/BrushController.h"
#include "coloring/sprite_coloring/old/FillEffectManager.h"
#include "coloring/sprite_coloring/old/FillEffectScaler.h"
#include "coloring/sprite_coloring/old/HistoryController.h"
#include "coloring/sprite_coloring/old/InputController.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "coloring/sprite_coloring/old/RenderingController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/InputInjector.h"
#include "tests/support/AppFixture.h"

namespace old_paint_test {

using namespace engine;
using namespace Old::SpriteColoring;

inline TexturePtr SolidTexture(int w, int h, Color32 c) {
    TexturePtr t = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w * h), c));
    t->Apply();
    return t;
}

inline SpritePtr SolidSprite(int w, int h, Color32 c, float ppu, const char* name) {
    SpritePtr s = Sprite::Create(SolidTexture(w, h, c), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                 {0.5f, 0.5f}, ppu);
    s->name = name;
    return s;
}

/// A second of silence, long enough to be playing when the next stamp asks.
inline std::shared_ptr<AudioClip> Tone(const char* name) {
    return AudioClip::FromSamples(name, std::vector<float>(44100, 0.0f), 1, 44100);
}

inline Color32 Pixel(const RenderTexture& rt, int x, int y) {
    return rt.colorBuffer8()[static_cast<size_t>(x + y * rt.width())];
}

class OldPaintTest : public engine::testing::AppFixture {
protected:
    OldPaintTest() : AppFixture(Content::Empty) {}

    static constexpr Vector3 APosition{2, 1, 0};
    static constexpr Vector3 BPosition{-3, -2, 0};
    static constexpr const char* BlobKey = "test.FillBlob";

    /// The tool sounds the renderer is built with; a test may shorten the list before SetUp.
    size_t soundCount = 5;

    void SetUp() override {
        AppFixture::SetUp();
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

        a = MakePart("PartA", APosition);
        b = MakePart("PartB", BPosition);

        Templates::Register(BlobKey, [](Entity& root) {
            root.AddComponent<SpriteRenderer>()->sprite = SolidSprite(4, 4, {255, 255, 255, 255}, 4, "blob");
            root.AddComponent<ColoringGames::FillEffectScaler>();
        });
        fill = Entity::Create("FillEffects")->AddComponent<ColoringGames::FillEffectManager>();
        fill->fillEffectPref = BlobKey;

        Entity* rig = Entity::Create("RenderCamera");
        rig->SetActive(false);  // the controllers are created with their scene fields set
        rig->transform()->SetPosition({0, 0, -10});
        render = rig->AddComponent<Camera>();
        render->orthographic = true;
        render->orthographicSize = 5;
        render->depth = -10;
        render->cullingMask = 0;
        render->clearFlags = CameraClearFlags::Nothing;
        rig->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        input = rig->AddComponent<InputController>();
        input->steps = 10;
        brush = rig->AddComponent<BrushController>();
        brush->inputController = input;
        brush->brushColor = Color::red();
        brush->brushScale = 40;  // a stamp of about 6 x 6 pixels on the 40 x 20 buffers
        brush->brushTexture = SolidSprite(10, 10, {255, 255, 255, 255}, 10, "brush");
        brush->patternTexture = SolidSprite(4, 4, {255, 255, 255, 255}, 4, "pattern");
        brush->sprayTexture = SolidSprite(4, 4, {255, 255, 255, 255}, 4, "spray");
        renderer = rig->AddComponent<RenderingController>();
        renderer->inputController = input;
        renderer->brushController = brush;
        renderer->fillMang = fill;
        for (size_t i = 0; i < soundCount; ++i)
            renderer->sfxs.push_back({static_cast<BrushType>(i), Tone("tool")});
        history = rig->AddComponent<HistoryController>();
        history->inputController = input;
        rig->SetActive(true);
        StepFrames(1);
    }

    void TearDown() override {
        Graphics::SetWindowTarget(nullptr);
        AppFixture::TearDown();
        _window.reset();
    }

    Paintable* MakePart(const char* name, Vector3 at) {
        Entity* e = Entity::Create(name);
        e->transform()->SetPosition(at);
        e->AddComponent<SpriteRenderer>()->sprite = SolidSprite(40, 20, {255, 255, 255, 255}, 10, name);
        return e->AddComponent<Paintable>();
    }

    Vector2 ScreenOf(Vector3 world) const {
        Vector3 s = main->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    /// A touch down at a world point, held for a frame (the stamp is drawn), then lifted.
    void TapAt(Vector3 world) {
        Vector2 s = ScreenOf(world);
        InputInjector::TouchBegin(0, s.x, s.y);
        StepFrames(1);
        InputInjector::TouchEnd(0, s.x, s.y);
        StepFrames(2);
    }

    /// One stroke of the current brush on a part, in colour c.
    void PaintStroke(Paintable* part, Color c) {
        brush->SetBrushColor(c);
        TapAt(part->transform()->position());
    }

    static Color32 Centre(const Paintable* p) { return Pixel(*p->Buffer(), 20, 10); }

    Camera* main = nullptr;
    Camera* render = nullptr;
    Paintable* a = nullptr;
    Paintable* b = nullptr;
    ColoringGames::FillEffectManager* fill = nullptr;
    InputController* input = nullptr;
    BrushController* brush = nullptr;
    RenderingController* renderer = nullptr;
    HistoryController* history = nullptr;

private:
    RenderTexturePtr _window;
};

}  // namespace old_paint_test
