// A fresh run with a small window frame, a main camera that clears to opaque blue and the layer
// "Character" named, so a test can place sprites on layers and read what was rendered.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/storage/AtomicFile.h"
#include "tests/support/AppFixture.h"

namespace thumbnails_test {

constexpr int CharacterLayer = 8;
// The app options and the frame texture both take this size, so the window and its render target
// agree.
constexpr int ScreenWidth = 320, ScreenHeight = 240;

/// A picture read back from a PNG file, rows bottom-up.
struct Picture {
    int width = 0, height = 0;
    std::vector<engine::Color32> pixels;
    bool ok = false;
    // Row 0 is the bottom one: at width 320, (5, 2) is index 645. There is no bounds check, so x
    // and y must lie inside the picture.
    engine::Color32 at(int x, int y) const { return pixels[static_cast<size_t>(x + y * width)]; }
    int Count(bool (*match)(engine::Color32)) const {
        int n = 0;
        for (engine::Color32 p : pixels) n += match(p);
        return n;
    }
};

// A failed load shows only in ok, and the error text is dropped, so test ok before reading pixels.
inline Picture ReadPicture(const std::filesystem::path& path) {
    Picture p;
    std::string error;
    p.ok = engine::png::LoadFile(path.string(), p.width, p.height, p.pixels, error);
    return p;
}

inline bool IsRed(engine::Color32 c) { return c.r > 200 && c.g < 60 && c.b < 60 && c.a > 200; }
// Alpha is not tested here, unlike in IsRed. The bound is strict, so the fill WritePng uses, with
// g at exactly 200, does not match.
inline bool IsGreen(engine::Color32 c) { return c.g > 200 && c.r < 60 && c.b < 60; }
inline bool IsClear(engine::Color32 c) { return c.a == 0; }

/// A solid sprite of side pixels at 100 pixels per unit.
inline engine::SpritePtr SolidSprite(engine::Color32 colour, int side, const std::string& name = "solid") {
    auto tex = engine::Texture2D::Create(side, side, engine::TextureFormat::RGBA32, false);
    tex->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(side * side), colour));
    tex->Apply(false);
    engine::SpritePtr s = engine::Sprite::Create(tex, {0, 0, float(side), float(side)}, {0.5f, 0.5f}, 100);
    s->name = name;
    return s;
}

class ThumbnailsTest : public engine::testing::AppFixture {
protected:
    ThumbnailsTest() : AppFixture(Content::Empty) {
        // Set in the constructor because gtest runs it before SetUp, where the base class starts.
        options.width = ScreenWidth;
        options.height = ScreenHeight;
    }

    void SetUp() override {
        AppFixture::SetUp();
        frame = engine::RenderTexture::Make(ScreenWidth, ScreenHeight, 24);
        frame->Create();
        // Only a raw pointer is handed over; the fixture's frame member keeps the texture alive.
        engine::Graphics::SetWindowTarget(frame.get());
        engine::Layers::Define(CharacterLayer, "Character");

        engine::Entity* cam = engine::Entity::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        // Half the view height: 2.4 units over 240 rows gives 100 pixels a unit, so x runs from
        // -1.6 to 1.6 and an unobstructed Square covers about 100 x 100 pixels.
        camera->orthographicSize = 1.2f;
        camera->backgroundColor = {0, 0, 1, 1};
    }

    void TearDown() override {
        // The base is torn down first, so the window target outlives it.
        AppFixture::TearDown();
        frame.reset();
    }

    /// A 1 x 1 unit square at (x, 0) on the layer.
    static engine::SpriteRenderer* Square(engine::Color32 colour, float x, int layer) {
        engine::Entity* e = engine::Entity::Create("Square");
        e->layer = layer;
        e->transform()->SetPosition({x, 0, 0});
        auto* r = e->AddComponent<engine::SpriteRenderer>();
        r->sprite = SolidSprite(colour, 100);
        return r;
    }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        // Binary mode stops newline translation, and the temporary stream closes at the end of the
        // statement, so the bytes are flushed before returning.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static void WritePng(const std::filesystem::path& path, int width, int height) {
        std::vector<engine::Color32> px(static_cast<size_t>(width * height), engine::Color32(10, 200, 30, 255));
        std::vector<uint8_t> bytes;
        // A failed ASSERT leaves only this helper; the calling test runs on unless it checks
        // HasFatalFailure.
        ASSERT_TRUE(engine::png::Encode(px.data(), width, height, true, bytes));
        ASSERT_TRUE(engine::WriteFileAtomic(path, bytes));
    }

    engine::RenderTexturePtr frame;
    // Not owned: the camera belongs to the entity made in SetUp.
    engine::Camera* camera = nullptr;
};

}  // namespace thumbnails_test
