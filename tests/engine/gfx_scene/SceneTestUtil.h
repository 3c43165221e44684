// A tiny world with a 64 x 48 window frame, an orthographic camera showing 10 pixels per unit
// with world (0, 0) at pixel (32, 24), and quick ways to make sprites and read pixels back.
#pragma once
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/Install.h"
#include "engine/gfx/scene/SceneRendering.h"
#include "tests/support/AppFixture.h"
#include "engine/gfx/scene/SortingLayer.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace scenetest {

using namespace engine;

constexpr int W = 64, H = 48;

class SceneTest : public engine::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Random::InitState(1234);
        window = RenderTexture::Make(W, H, 24);
        window->Create();
        Graphics::SetWindowTarget(window.get());
    }

public:
    /// An orthographic camera at z = -10 looking along +z, 10 pixels per unit in the window.
    static Camera* MakeCamera(const std::string& name = "Main Camera", Color background = Color::black()) {
        Entity* e = Entity::Create(name);
        e->transform()->SetPosition({0, 0, -10});
        auto* cam = e->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 2.4f;
        cam->backgroundColor = background;
        return cam;
    }

    /// A sprite of one colour, w x h texels, pivot in the middle, one texel per window pixel.
    static SpritePtr SolidSprite(Color32 c, int w = 8, int h = 8) {
        auto tex = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
        tex->filterMode = FilterMode::Point;
        tex->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * h, c));
        tex->Apply();
        return Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                              {0.5f, 0.5f}, 10.0f);
    }

    static SpriteRenderer* MakeSprite(Vector3 position, Color32 c, int w = 8, int h = 8,
                                      const std::string& name = "Sprite") {
        Entity* e = Entity::Create(name);
        e->transform()->SetPosition(position);
        auto* sr = e->AddComponent<SpriteRenderer>();
        sr->sprite = SolidSprite(c, w, h);
        return sr;
    }

    Color32 Px(int x, int y) const { return std::as_const(*window).colorBuffer8()[y * W + x]; }
    static Color32 Px(const RenderTexture& rt, int x, int y) { return rt.colorBuffer8()[y * rt.width() + x]; }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) World::Step(1.0f / 60.0f);
    }

    RenderTexturePtr window;
};

inline bool Near(Color32 a, Color32 b, int tol = 2) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

inline constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255},
    White{255, 255, 255, 255};

}  // namespace scenetest
