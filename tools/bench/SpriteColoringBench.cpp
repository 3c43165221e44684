// Speed of the learn-to-draw sprite painting engine. Single-threaded unless the name ends in
// "_threads".
//
// Targets (Release, -O3, no -march): 64 x 64 brush stamps into a 2048 x 1536 part buffer at
// 50,000 a second or more on one core, through the stroke's own path (the brush material's
// standard program, the stamp mesh made from the brush sprite, properties set per stamp as the
// renderer sets them); the brush texture is read bilinearly, as a 64 x 64 stamp of a 64 x 64
// brush drawn at sub-pixel positions is. And a fast stroke across a 2048 x 1536 page, a whole
// frame each 1/60 s with the page shown, in under 16.7 ms at the slowest frame.
// Each stamp benchmark reports ms (per 1000 stamps) and x_memcpy: that time over the time of a
// memcpy of the stamped bytes, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "coloring/sprite_coloring/BrushController.h"
#include "coloring/sprite_coloring/BrushMaterials.h"
#include "coloring/sprite_coloring/InputController.h"
#include "coloring/sprite_coloring/Paintable.h"
#include "coloring/sprite_coloring/RenderingController.h"
#include "coloring/sprite_coloring/SpriteToMesh.h"
#include "coloring/sprite_coloring/Stamping.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/InputInjector.h"
#include "MemcpyTime.h"

using namespace engine;
using namespace LearnToDraw::SpriteColoring::Scripts;

namespace {

// A soft round brush, as the shipped brushes are: full in the middle, fading to clear at the rim.
SpritePtr SoftBrush(int n, float ppu) {
    auto t = Texture2D::Create(n, n, TextureFormat::RGBA32, false);
    const float c = (n - 1) * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (n * 0.5f);
            t->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(255 * std::clamp(1.2f - d * 1.2f, 0.0f, 1.0f))});
        }
    t->filterMode = FilterMode::Bilinear;
    t->wrapMode = TextureWrapMode::Clamp;
    t->Apply(false);
    SpritePtr s = Sprite::Create(t, Rect(0, 0, static_cast<float>(n), static_cast<float>(n)), {0.5f, 0.5f}, ppu);
    s->name = "SoftBrush";
    return s;
}

// 1000 stamps of 64 x 64 pixels along a wavy stroke at sub-pixel positions, drawn as the
// renderer draws each one: blend op and colour set, model matrix built, pass set, mesh drawn.
void Stamps(benchmark::State& state, int blendOp, float rotation, bool dab = true) {
    const int workers = raster::WorkerThreads();
    Stamping::SetDabStamps(dab);
    raster::SetWorkerThreads(0);
    auto buffer = RenderTexture::Make(2048, 1536, 0, RenderTextureFormat::ARGB32);
    buffer->Create();
    SpriteToMesh converter;
    MeshPtr mesh = converter.ConvertToMesh(SoftBrush(64, 1));  // 64 x 64 units: 1 unit = 1 pixel below
    MaterialPtr mat = NewBrushMaterial();
    mat->SetTexture("_BrushTex", SoftBrush(64, 1)->texture());
    RenderTexture::active = buffer.get();
    GL::LoadPixelMatrix();
    const int stamps = 1000;
    std::vector<Vector3> at;
    for (int i = 0; i < stamps; ++i)
        at.push_back({64 + std::fmod(i * 1.83f, 1900.0f), 768 + 600 * std::sin(i * 0.01f), 0});
    // Palette colours are opaque; the eraser's is opaque black, as the renderer sets it.
    const Color color = blendOp == 2 ? Color(0, 0, 0, 1) : Color(0.9f, 0.3f, 0.2f, 1);
    const double memcpy = bench::MemcpySeconds(size_t(stamps) * 64 * 64 * 4);
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < stamps; ++i) {
            mat->SetInt("_BlendOp", blendOp);
            mat->SetColor("_BrushColor", color);
            Stamping::DrawStamp(*mesh, *mat, Stamping::StampMatrix(at[static_cast<size_t>(i)], rotation, {1, 1, 1}));
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double per = total / static_cast<double>(state.iterations());
    state.counters["ms"] = per * 1e3;
    state.counters["memcpy_ms"] = memcpy * 1e3;
    state.counters["x_memcpy"] = per / memcpy;
    state.counters["stamps_per_s"] = benchmark::Counter(stamps, benchmark::Counter::kIsIterationInvariantRate);
    RenderTexture::active = nullptr;
    raster::SetWorkerThreads(workers);
    Stamping::SetDabStamps(true);
}

void BM_Stamps64In2048x1536_Stroke(benchmark::State& state) { Stamps(state, 0, 0); }
// The same stamps through the general rasterizer (what a turned stamp takes), for comparison.
void BM_Stamps64In2048x1536_Stroke_Rasterizer(benchmark::State& state) { Stamps(state, 0, 0, false); }
void BM_Stamps64In2048x1536_Eraser(benchmark::State& state) { Stamps(state, 2, 0); }
void BM_Stamps64In2048x1536_Rotated30(benchmark::State& state) { Stamps(state, 0, 30); }

// A 2048 x 1536 page (main camera at 100 pixels a unit) with one part over all of it, a stroke
// from the left edge to the right in half a second: 68 pixels a frame at 4 pixels a stamp.
void FastStroke(benchmark::State& state, bool oneCore, BrushType type = BrushType::Stroke) {
    const int workers = raster::WorkerThreads();
    if (oneCore) raster::SetWorkerThreads(0);
    auto frame = RenderTexture::Make(2048, 1536, 24);
    frame->Create();
    Graphics::SetWindowTarget(frame.get());
    HeadlessHost host;
    HostOptions options;
    options.headless = true;
    options.width = 2048;
    options.height = 1536;
    options.nosound = true;
    options.quiet = true;
    double worst = 0, sum = 0, painted = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host.Start(options, {}, "");
        Entity* mainCam = Entity::Create("Main Camera");
        mainCam->tag = "MainCamera";
        mainCam->transform()->SetPosition({0, 0, -10});
        auto* cam = mainCam->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 7.68f;
        Entity* page = Entity::Create("Page");
        auto art = Texture2D::Create(2048, 1536, TextureFormat::RGBA32, false);
        std::fill(art->RawPixels(), art->RawPixels() + 2048 * 1536, Color32(255, 255, 255, 255));
        art->Apply(false);
        page->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(art, Rect(0, 0, 2048, 1536), {0.5f, 0.5f}, 100);
        auto* part = page->AddComponent<Paintable>();
        Entity* rig = Entity::Create("RenderCamera");
        rig->SetActive(false);
        rig->transform()->SetPosition({0, 0, -10});
        auto* render = rig->AddComponent<Camera>();
        render->orthographic = true;
        render->orthographicSize = 7.68f;
        render->depth = -10;
        render->cullingMask = 0;
        render->clearFlags = CameraClearFlags::Nothing;
        auto* input = rig->AddComponent<InputController>();
        input->steps = 4;
        auto* brush = rig->AddComponent<BrushController>();
        brush->inputController = input;
        brush->brushTexture = SoftBrush(64, 100);
        // The pattern stroke stamps a page-sized pattern through its round mask, stamp for stamp
        // as large as the colour stroke's.
        brush->patternTexture = SoftBrush(type == BrushType::Pattern ? 64 : 16, 100);
        brush->brushScale = 1 / 0.15f;  // a 64-pixel stamp
        brush->SetBrushType(type);
        auto* renderer = rig->AddComponent<RenderingController>();
        renderer->inputController = input;
        renderer->brushController = brush;
        rig->SetActive(true);
        host.RunFrames(3);
        state.ResumeTiming();
        InputInjector::TouchBegin(0, 0, 700);
        for (int f = 0; f <= 30; ++f) {
            if (f > 0) InputInjector::TouchMove(0, f * 2048.0f / 30, 700 + 200 * std::sin(f * 0.2f));
            auto t0 = std::chrono::steady_clock::now();
            host.StepFrame();
            double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, s);
            sum += s;
            ++frames;
        }
        InputInjector::TouchEnd(0, 2048, 700);
        host.RunFrames(2);
        state.PauseTiming();
        const Color32* px = part->Buffer()->colorBuffer8();
        painted = static_cast<double>(std::count_if(px, px + 2048 * 1536, [](Color32 c) { return c.a > 0; }));
        host.Shutdown();
        World::Reset();
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worst * 1e3;
    state.counters["mean_frame_ms"] = sum / frames * 1e3;
    state.counters["painted_px"] = painted;  // the stroke really reached the buffer
    Graphics::SetWindowTarget(nullptr);
    raster::SetWorkerThreads(workers);
}

void BM_FastStrokeFrames2048x1536(benchmark::State& state) { FastStroke(state, true); }
void BM_FastStrokeFrames2048x1536_threads(benchmark::State& state) { FastStroke(state, false); }
void BM_FastPatternStrokeFrames2048x1536(benchmark::State& state) { FastStroke(state, true, BrushType::Pattern); }
void BM_FastPatternStrokeFrames2048x1536_threads(benchmark::State& state) {
    FastStroke(state, false, BrushType::Pattern);
}

}  // namespace

#define ZORBEL_BENCH(fn)                                                                                      \
    BENCHMARK(fn)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true) \
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })

ZORBEL_BENCH(BM_Stamps64In2048x1536_Stroke);
ZORBEL_BENCH(BM_Stamps64In2048x1536_Stroke_Rasterizer);
ZORBEL_BENCH(BM_Stamps64In2048x1536_Eraser);
ZORBEL_BENCH(BM_Stamps64In2048x1536_Rotated30);
ZORBEL_BENCH(BM_FastStrokeFrames2048x1536);
ZORBEL_BENCH(BM_FastStrokeFrames2048x1536_threads);
ZORBEL_BENCH(BM_FastPatternStrokeFrames2048x1536);
ZORBEL_BENCH(BM_FastPatternStrokeFrames2048x1536_threads);
