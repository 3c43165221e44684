// A frame of the glow drawing while a trail grows: the night (the camera's clear), a trace picture
// over most of the view, twenty finished trails and the one being drawn, all under the glow post-process with the
// glow screen's own settings. Every frame is drawn in full (a growing trail changes the frame,
// and the glow spreads it over the whole view).
//
// BM_GlowTrailFrame/<width>/<workers>: 1280 x 960 on the calling thread alone (the target is at
// most 6 ms), 2048 x 1536 with the tile workers (at most 8 ms). BM_GlowPass: the post-process
// alone on a frame of the same picture.
//
// Build with -DZORBEL_BENCH=ON in a Release build (-O3) and run bench_glow.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "coloring/glow/NeonSceneHandler.h"
#include "coloring/glow/TracePicture.h"
#include "tools/bench/BenchCamera.h"
#include "content/templates/glow/GlowPages.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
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
#include "engine/gfx/scene/TrailRenderer.h"

namespace {

using namespace engine;

// Line art like a glow page's trace: rings and strokes of soft light on clear paper.
SpritePtr TraceArt(int side) {
    auto tex = Texture2D::Create(side, side);
    std::vector<Color32> px(size_t(side) * side, Color32{130, 122, 190, 0});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float u = float(x) / side - 0.5f, v = float(y) / side - 0.5f;
            const float ring = std::abs(std::sqrt(u * u + v * v) * 9 - std::round(std::sqrt(u * u + v * v) * 9));
            const float cross = std::min(std::abs(u - v * 0.5f), std::abs(u + v)) * 60;
            const float ink = std::max(0.0f, 1 - std::min(ring * 30, cross * 4));
            px[size_t(y) * side + x].a = uint8_t(255 * ink);
        }
    tex->SetPixels32(px);
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, float(side), float(side)), {0.5f, 0.5f}, float(side) / content::templates::GlowPageSide);
}

struct GlowScene {
    RenderTexturePtr window;
    Entity* drawing = nullptr;
    Camera* camera = nullptr;
    float t = 0;
    int frames = 0;

    GlowScene(int width, int height) : window(RenderTexture::Make(width, height, 24)) {
        World::Reset();
        SceneRendering::Reset();
        gfx::scene::Install();
        content::templates::RegisterGlowTemplates();
        Random::InitState(3);
        window->Create();
        Graphics::SetWindowTarget(window.get());
        camera = bench::PageCamera();
        Entity* ce = camera->entity();
        camera->orthographicSize = 5;
        camera->backgroundColor = {0.055f, 0.04f, 0.15f, 1};
        const ColoringGames::NeonSceneHandler::GlowSettings look;
        auto* glow = ce->AddComponent<GlowPostProcess>();
        glow->threshold = look.threshold;
        glow->intensity = look.intensity;
        glow->radius = look.radius;

        Entity* trace = Entity::Create("Trace");
        auto* tr = trace->AddComponent<SpriteRenderer>();
        tr->sprite = TraceArt(ColoringGames::TraceSide);
        tr->sortingOrder = 10;

        // Twenty finished trails, each a wavy stroke of a few dozen points.
        for (int i = 0; i < 20; ++i) {
            Entity* e = Templates::Instantiate(content::templates::TrailKey(1 + i % 12));
            for (TrailRenderer* r : e->GetComponentsInChildren<TrailRenderer>()) r->widthMultiplier = 0.13f;
            const float y0 = Random::Range(-2.8f, 2.8f), x0 = Random::Range(-3.0f, 0.0f);
            for (int k = 0; k <= 40; ++k) {
                e->transform()->SetPosition({x0 + k * 0.08f, y0 + 0.3f * std::sin(k * 0.3f), -1});
                World::Step(1.0f / 60);
            }
        }
        drawing = Templates::Instantiate(content::templates::TrailKey(3));
        for (TrailRenderer* r : drawing->GetComponentsInChildren<TrailRenderer>()) r->widthMultiplier = 0.13f;
    }
    ~GlowScene() {
        World::Reset();
        Graphics::SetWindowTarget(nullptr);
    }
    // The finger moves on: the stroke grows by a point a frame, round and round the picture; a
    // stroke lasts five seconds, as a child's do.
    void Frame() {
        if (++frames % 300 == 0)
            for (TrailRenderer* r : drawing->GetComponentsInChildren<TrailRenderer>()) r->Clear();
        t += 0.05f;
        drawing->transform()->SetPosition({2.5f * std::cos(t), 2.5f * std::sin(t * 1.3f), -1});
        World::Step(1.0f / 60);
    }
};

void BM_GlowTrailFrame(benchmark::State& state) {
    const int width = int(state.range(0)), height = width * 3 / 4;
    const int threads = raster::WorkerThreads();
    if (state.range(1) == 0) raster::SetWorkerThreads(0);
    {
        GlowScene scene(width, height);
        for (int i = 0; i < 10; ++i) scene.Frame();
        for (auto _ : state) scene.Frame();
        state.counters["rendered"] = SceneRendering::lastFrame().camerasRendered;
    }
    raster::SetWorkerThreads(threads);
}
BENCHMARK(BM_GlowTrailFrame)->Args({1280, 0})->Args({2048, 1})->Args({2048, 0})->Unit(benchmark::kMillisecond);

// The post-process alone, on the picture the scene drew.
void BM_GlowPass(benchmark::State& state) {
    const int width = int(state.range(0)), height = width * 3 / 4;
    const int threads = raster::WorkerThreads();
    if (state.range(1) == 0) raster::SetWorkerThreads(0);
    {
        GlowScene scene(width, height);
        scene.camera->GetComponent<GlowPostProcess>()->SetEnabled(false);
        scene.Frame();
        GlowPostProcess glow;
        const ColoringGames::NeonSceneHandler::GlowSettings look;
        glow.threshold = look.threshold;
        glow.intensity = look.intensity;
        glow.radius = look.radius;
        const std::vector<Color32> picture(scene.window->colorBuffer8(), scene.window->colorBuffer8() + size_t(width) * height);
        for (auto _ : state) {
            std::copy(picture.begin(), picture.end(), scene.window->colorBuffer8());
            glow.Apply(*scene.window, {0, 0, width, height});
        }
    }
    raster::SetWorkerThreads(threads);
}
BENCHMARK(BM_GlowPass)->Args({1280, 0})->Args({2048, 1})->Unit(benchmark::kMillisecond);

}  // namespace
