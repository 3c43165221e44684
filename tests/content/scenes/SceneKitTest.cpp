// The kit's promises that a screen leans on: where a canvas puts things before the first frame,
// which pieces take a touch, and what missing content does.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include "content/scenes/SceneKit.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "tests/support/AppFixture.h"

namespace {

namespace kit = content::kit;
using engine::Vector2;

class SceneKitTest : public engine::testing::AppFixture {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        AppFixture::SetUp();
        dir = dataDir().parent_path() / "files";
        std::filesystem::create_directories(dir);
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::World::Step(1 / 60.f);
    }
    static Vector2 Centre(engine::RectTransform* rt) {
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
};

// A round button's art: opaque inside the circle, clear in the corners.
engine::SpritePtr Disc() {
    constexpr int N = 64;
    auto tex = engine::Texture2D::Create(N, N, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color32> px(N * N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const float dx = x + 0.5f - N / 2.f, dy = y + 0.5f - N / 2.f;
            px[x + y * N] = dx * dx + dy * dy < N * N / 4.f ? engine::Color32(255, 80, 120, 255)
                                                             : engine::Color32(0, 0, 0, 0);
        }
    tex->SetPixels32(px);
    tex->Apply();
    return engine::Sprite::Create(tex, engine::Rect(0, 0, N, N), {0.5f, 0.5f});
}

}  // namespace

// The rects under a new canvas already sit where the window shows them, before any frame: a
// screen's own code may read them while it is built.
TEST_F(SceneKitTest, CanvasIsLaidOverTheWindowWhenMade) {
    struct Case { int width, height; };
    for (const Case& c : {Case{1024, 768}, Case{1280, 720}, Case{2560, 1080}, Case{768, 1024}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::World::Reset();
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        engine::RectTransform* canvas = kit::MakeCanvas("Canvas");
        engine::RectTransform* corner = kit::MakeRect(canvas, "Corner", kit::TopRight, {-100, -100}, {100, 100});
        // The whole reference screen in view: the smaller of the two ratios.
        const float scale = std::min(c.width / kit::ReferenceWidth, c.height / kit::ReferenceHeight);
        EXPECT_NEAR(canvas->entity()->GetComponent<engine::Canvas>()->scaleFactor, scale, 1e-4f);
        const Vector2 at = Centre(corner);
        EXPECT_NEAR(at.x, c.width - 100 * scale, 0.5f);
        EXPECT_NEAR(at.y, c.height - 100 * scale, 0.5f);
    }
}

// A backdrop stretched over a canvas takes the window's shape; its art must keep its own: the part
// of the sprite it shows has the window's shape, so nothing is drawn wider or taller than drawn.
TEST_F(SceneKitTest, StretchedArtKeepsItsAspectAtAnyWindowShape) {
    auto tex = engine::Texture2D::Create(64, 48, engine::TextureFormat::RGBA32, false);
    const engine::SpritePtr art = engine::Sprite::Create(tex, engine::Rect(0, 0, 64, 48), {0.5f, 0.5f});
    struct Case { int width, height; };
    for (const Case& c : {Case{1024, 768}, Case{1400, 700}, Case{1920, 1080}, Case{768, 1024}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::World::Reset();
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        engine::RectTransform* canvas = kit::MakeCanvas("Canvas");
        engine::Image* backdrop = kit::MakeStretchedImage(canvas, "Background", art);
        Step();
        const engine::Rect drawn = backdrop->DrawRect(), uv = backdrop->DrawUv();
        EXPECT_NEAR(drawn.width / drawn.height, float(c.width) / float(c.height), 1e-3f);  // covers the window
        EXPECT_NEAR(uv.width * 64 / (uv.height * 48), drawn.width / drawn.height, 1e-3f);
    }
}

// Images never take a touch; a button takes it only on its opaque art; a blocker takes all.
TEST_F(SceneKitTest, WhatATapLandsOn) {
    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("Canvas");
    std::vector<std::string> pressed;
    auto count = [&pressed](engine::Button* b) {
        const std::string name = b->entity()->name();
        b->onClick.AddBound([&pressed, name] { pressed.push_back(name); });
    };
    // At 1024 x 768 a reference unit is half a pixel: the disc is 200 pixels across at the centre.
    count(kit::MakeButton(canvas, "Behind", nullptr, kit::Centre, {}, {kit::ReferenceWidth, kit::ReferenceHeight}));
    count(kit::MakeButton(canvas, "Disc", Disc(), kit::Centre, {}, {400, 400}));
    kit::MakeImage(canvas, "Sticker", nullptr, kit::Centre, {100, 0}, {200, 400});   // over the disc's right half
    engine::Image* blocker = kit::MakeBlocker(canvas, "Blocker");
    blocker->entity()->SetActive(false);
    Step(2);

    struct Case { const char* where; Vector2 at; bool blocked; const char* expect; };
    for (const Case& c : std::vector<Case>{
             {"on the art", {470, 384}, false, "Disc"},
             {"on the art under an image", {560, 384}, false, "Disc"},
             {"in the clear corner of the art", {420, 476}, false, "Behind"},
             {"on the art behind a blocker", {470, 384}, true, ""},
         }) {
        SCOPED_TRACE(c.where);
        blocker->entity()->SetActive(c.blocked);
        pressed.clear();
        engine::InputInjector::Tap(c.at);
        Step(4);
        EXPECT_EQ(pressed, c.expect[0] ? std::vector<std::string>{c.expect} : std::vector<std::string>{});
    }
}

// Missing or unreadable content is a fault of the content: one error each, and the screen is built
// all the same.
TEST_F(SceneKitTest, MissingContentIsAnErrorAndThePieceStays) {
    const std::filesystem::path bad = dir / "Broken.png";
    std::ofstream(bad) << "not a picture";
    engine::AssetLocation loc;
    loc.address = "Assets/Sprites/Broken.png";
    loc.kind = "Sprite";
    loc.file = bad;
    engine::Catalog::Add(loc);

    struct Case { const char* address; std::function<bool()> loadsNothing; };
    for (const Case& c : std::vector<Case>{
             {"Assets/Sprites/Nowhere.png", [] { return !kit::LoadSprite("Assets/Sprites/Nowhere.png"); }},
             {"Assets/Sprites/Broken.png", [] { return !kit::LoadSprite("Assets/Sprites/Broken.png"); }},
             {"Assets/Audio/Nowhere.wav", [] { return !kit::Load<engine::AudioClip>("Assets/Audio/Nowhere.wav"); }},
             {"Assets/SpriteAtlas/Nowhere.spriteatlas",
              [] { return !kit::AtlasSprite("Assets/SpriteAtlas/Nowhere.spriteatlas", "Star"); }},
         }) {
        SCOPED_TRACE(c.address);
        engine::LogCapture log;
        EXPECT_TRUE(c.loadsNothing());
        int naming = 0;
        for (const std::string& line : log.Lines(engine::LogLevel::Error)) naming += line.find(c.address) != std::string::npos;
        EXPECT_EQ(naming, 1);
        EXPECT_TRUE(log.Lines(engine::LogLevel::Warning).empty());
    }

    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("Canvas");
    engine::Button* button =
        kit::MakeButton(canvas, "Play", kit::LoadSprite("Assets/Sprites/Nowhere.png"), kit::Centre, {}, {300, 300});
    int presses = 0;
    button->onClick.AddBound([&presses] { ++presses; });
    Step(2);
    engine::InputInjector::Tap(512, 384);
    Step(4);
    EXPECT_EQ(presses, 1);
}
