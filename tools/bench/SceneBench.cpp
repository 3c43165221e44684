// Frame cost of the scene renderer: 200 sprites in a 1024 x 768 window through one orthographic
// camera, alone and under a screen of UI. Build with -DZORBEL_BENCH=ON in a Release build (-O3) and run bench_gfx_scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/Application.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/GlowPostProcess.h"
#include "engine/gfx/scene/Install.h"
#include "engine/gfx/scene/SceneRendering.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

struct Scene {
    RenderTexturePtr window = RenderTexture::Make(1024, 768, 24);
    std::vector<SpriteRenderer*> sprites;
    Camera* camera = nullptr;

    Scene(int count, int spriteSize, bool turned = true) {
        World::Reset();
        SceneRendering::Reset();
        gfx::scene::Install();
        Random::InitState(7);
        window->Create();
        Graphics::SetWindowTarget(window.get());
        Entity* ce = Entity::Create("Main Camera");
        ce->transform()->SetPosition({0, 0, -10});
        camera = ce->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 3.84f;  // 100 pixels per unit
        // A round sprite with soft edges, as most of the app's art is.
        auto tex = Texture2D::Create(spriteSize, spriteSize);
        for (int y = 0; y < spriteSize; ++y)
            for (int x = 0; x < spriteSize; ++x) {
                float dx = (x + 0.5f) / spriteSize - 0.5f, dy = (y + 0.5f) / spriteSize - 0.5f;
                float d = (dx * dx + dy * dy) * 4;
                tex->SetPixel32(x, y, {200, 120, 40, static_cast<uint8_t>(d < 1 ? 255 * (1 - d * d) : 0)});
            }
        tex->Apply();
        auto sprite = Sprite::Create(tex, Rect(0, 0, static_cast<float>(spriteSize), static_cast<float>(spriteSize)),
                                     {0.5f, 0.5f}, 100);
        for (int i = 0; i < count; ++i) {
            Entity* e = Entity::Create("Sprite");
            e->transform()->SetPosition({Random::Range(-5.0f, 5.0f), Random::Range(-3.6f, 3.6f), 0});
            if (turned) e->transform()->SetEulerAngles({0, 0, Random::Range(0.0f, 30.0f)});
            auto* sr = e->AddComponent<SpriteRenderer>();
            sr->sprite = sprite;
            sr->sortingOrder = i;
            sprites.push_back(sr);
        }
    }
    ~Scene() {
        World::Reset();
        Graphics::SetWindowTarget(nullptr);
    }
};

// Every frame drawn in full (one sprite moves each frame, as in a live scene). Args: sprite
// size in pixels, and whether the sprites are turned (upright ones take the separable fetch).
void BM_Frame200Sprites(benchmark::State& state) {
    Scene scene(200, static_cast<int>(state.range(0)), state.range(1) != 0);
    raster::ResetCounters();
    SceneRendering::skipUnchangedFrames = false;
    for (auto _ : state) {
        scene.sprites[0]->transform()->Translate({0.001f, 0, 0});
        World::Step(1.0f / 60);
    }
    SceneRendering::skipUnchangedFrames = true;
    raster::Counters c = raster::GetCounters();
    state.counters["fastShare"] =
        static_cast<double>(c.fastTriangles) / static_cast<double>(std::max<int64_t>(1, c.fastTriangles + c.genericTriangles));
}
BENCHMARK(BM_Frame200Sprites)->Args({64, 1})->Args({128, 1})->Args({64, 0})->Args({128, 0})->Unit(benchmark::kMillisecond);

// The same on the calling thread alone.
void BM_Frame200SpritesOneThread(benchmark::State& state) {
    Scene scene(200, static_cast<int>(state.range(0)), false);
    SceneRendering::skipUnchangedFrames = false;
    int threads = raster::WorkerThreads();
    raster::SetWorkerThreads(0);
    for (auto _ : state) {
        scene.sprites[0]->transform()->Translate({0.001f, 0, 0});
        World::Step(1.0f / 60);
    }
    raster::SetWorkerThreads(threads);
    SceneRendering::skipUnchangedFrames = true;
}
BENCHMARK(BM_Frame200SpritesOneThread)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

// A still scene: what recognising an unchanged frame costs.
void BM_UnchangedFrame200Sprites(benchmark::State& state) {
    Scene scene(200, 128);
    World::Step(1.0f / 60);
    for (auto _ : state) World::Step(1.0f / 60);
    state.counters["rendered"] = SceneRendering::lastFrame().camerasRendered;
}
BENCHMARK(BM_UnchangedFrame200Sprites)->Unit(benchmark::kMillisecond);

void BM_Frame200SpritesWithGlow(benchmark::State& state) {
    Scene scene(200, 128);
    scene.camera->entity()->AddComponent<GlowPostProcess>();
    SceneRendering::skipUnchangedFrames = false;
    for (auto _ : state) World::Step(1.0f / 60);
    SceneRendering::skipUnchangedFrames = true;
}
BENCHMARK(BM_Frame200SpritesWithGlow)->Unit(benchmark::kMillisecond);

// A menu screen: the 200-sprite scene under an overlay canvas of 40 rounded buttons with labels.
// Arg 0: nothing changes (what recognising the unchanged screen costs); 1: one button's colour
// changes every frame, so the whole window is drawn.
void BM_ScreenWithCanvases(benchmark::State& state) {
    Scene scene(200, 128);
    Screen::width = 1024;
    Screen::height = 768;
    Entity* ce = Entity::Create<RectTransform>("Canvas");
    ce->AddComponent<Canvas>()->UpdateRect();
    auto tex = Texture2D::Create(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            float dx = std::max(std::abs(x - 63.5f) - 40, 0.0f), dy = std::max(std::abs(y - 63.5f) - 40, 0.0f);
            float d = std::sqrt(dx * dx + dy * dy);
            tex->SetPixel32(x, y, {90, 200, 120, static_cast<uint8_t>(255 * std::clamp(24 - d, 0.0f, 1.0f))});
        }
    auto sprite = Sprite::Create(tex, Rect(0, 0, 128, 128), {0.5f, 0.5f}, 100);
    std::vector<Image*> buttons;
    for (int i = 0; i < 40; ++i) {
        Entity* e = Entity::Create<RectTransform>("Button", ce->transform());
        auto* rt = static_cast<RectTransform*>(e->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({110, 70});
        rt->SetAnchoredPosition({20.0f + static_cast<float>(i % 8) * 125, 40.0f + static_cast<float>(i / 8) * 140});
        auto* img = e->AddComponent<Image>();
        img->sprite = sprite;
        buttons.push_back(img);
        Entity* le = Entity::Create<RectTransform>("Label", e->transform());
        auto* label = le->AddComponent<Text>();
        label->text = "Play";
        label->fontSize = 24;
    }
    const bool changing = state.range(0) != 0;
    World::Step(1.0f / 60);
    int frame = 0;
    for (auto _ : state) {
        if (changing) buttons[0]->color = (++frame & 1) ? Color::white() : Color(0.9f, 0.9f, 0.9f, 1);
        World::Step(1.0f / 60);
    }
    state.counters["rendered"] = SceneRendering::lastFrame().camerasRendered;
}
BENCHMARK(BM_ScreenWithCanvases)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
