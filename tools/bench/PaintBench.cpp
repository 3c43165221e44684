// The coloring frame and the brush dab. Build with -DZORBEL_BENCH=ON in a Release build (-O3)
// and run bench_paint with ZORBEL_CONTENT_DIR set to the baked content.
//
// A page is the shipped picture "Cat" at 2048 x 1536 shown in a 1280 x 960 window: one paint
// layer per region of its Regions.png (each a power-of-two square around its region, masked
// by it, as the tap-to-fill template makes them) under its line art. While the sky's bucket
// fill grows (a concentric stamp a frame), a frame costs at most 4 ms on one core; a frame
// drawn in full at most 8 ms. Both report x_memcpy: the frame over a memcpy of the window.
// BM_Dab: 64 x 64 dabs of the default brush into a 2048 x 1536 layer, as dabs_per_s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <vector>

#include "MemcpyTime.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/WindowFrame.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/Install.h"
#include "engine/gfx/scene/SceneRendering.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/paint/PaintManager.h"
#include "engine/storage/AtomicFile.h"

namespace {

using namespace engine;

constexpr int WindowW = 1280, WindowH = 960;
constexpr float Ppu = 100;

using bench::MemcpySeconds;

TexturePtr LoadPng(const char* name) {
    const char* dir = std::getenv("ZORBEL_CONTENT_DIR");
    if (!dir) return nullptr;
    std::vector<uint8_t> bytes;
    if (!ReadFile(std::string(dir) + "/pictures/Cat/" + name, bytes)) return nullptr;
    auto t = Texture2D::Create(4, 4);
    return t->LoadImage(bytes) ? t : nullptr;
}

int NextPow2(int n) {
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

struct Page {
    RenderTexturePtr window = RenderTexture::Make(WindowW, WindowH, 24);
    std::vector<PaintManager*> layers;
    PaintManager* sky = nullptr;
    Vector2 skyTouch;
    float skyReach = 0;
    bool ok = false;

    Page() {
        World::Reset();
        SceneRendering::Reset();
        gfx::scene::Install();
        raster::SetWorkerThreads(0);
        window->Create();
        Graphics::SetWindowTarget(window.get());
        Entity* ce = Entity::Create("Main Camera");
        ce->tag = "MainCamera";
        ce->transform()->SetPosition({0, 0, -10});
        auto* cam = ce->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 7.68f;  // the 15.36-unit page fills the window's height
        cam->backgroundColor = Color::white();

        TexturePtr regions = LoadPng("Regions.png"), line = LoadPng("Line.png");
        if (!regions || !line) return;
        const int W = regions->width(), H = regions->height();
        const Color32* rp = std::as_const(*regions).RawPixels();
        struct Box { int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1; int64_t n = 0; };
        std::map<int, Box> boxes;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int v = rp[size_t(y) * size_t(W) + size_t(x)].r;
                if (v == 0) continue;
                Box& b = boxes[v];
                b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
                ++b.n;
            }
        int order = 0;
        int64_t largest = 0;
        for (auto& [label, b] : boxes) {
            if (b.n < 64) continue;
            // A square of a power of two around the region, sized and centred as the tap-to-fill
            // template does (a region pixel beyond the square is left out).
            const int side = std::max(NextPow2(b.x1 - b.x0), NextPow2(b.y1 - b.y0));
            const int cx = b.x0 + (b.x1 - b.x0) / 2, cy = b.y0 + (b.y1 - b.y0) / 2;
            const int px = cx - side / 2, py = cy - side / 2;
            auto mask = Texture2D::Create(side, side, TextureFormat::RGBA32, false);
            Color32* m = mask->RawPixels();
            for (int y = b.y0; y <= b.y1; ++y)
                for (int x = b.x0; x <= b.x1; ++x)
                    if (rp[size_t(y) * size_t(W) + size_t(x)].r == label && x - px < side && y - py < side &&
                        x >= px && y >= py)
                        m[size_t(y - py) * size_t(side) + size_t(x - px)] = {255, 255, 255, 255};
            Entity* e = Entity::Create("Part");
            e->transform()->SetPosition({(float(cx) - W * 0.5f) / Ppu, (float(cy) - H * 0.5f) / Ppu, 0});
            auto* sr = e->AddComponent<SpriteRenderer>();
            sr->sprite = Sprite::Create(mask, Rect(0, 0, float(side), float(side)), {0.5f, 0.5f}, Ppu);
            sr->sortingOrder = order++;
            auto* pm = e->AddComponent<PaintManager>();
            pm->material = std::make_shared<Material>("AlphaMaskPaint");
            pm->material->SetTexture("_MaskTex", mask);
            pm->paintObject().processInput = false;
            layers.push_back(pm);
            if (b.n > largest) {
                largest = b.n;
                sky = pm;
                skyTouch = {float(side / 2), float(side / 2)};
                skyReach = float(side / 2) / Ppu * 1.414f + 0.5f;
            }
        }
        // The line art over the parts: dark lines opaque, the rest clear.
        auto art = Texture2D::Create(W, H, TextureFormat::RGBA32, false);
        const Color32* lp = std::as_const(*line).RawPixels();
        Color32* ap = art->RawPixels();
        for (size_t i = 0; i < size_t(W) * size_t(H); ++i) ap[i] = {0, 0, 0, uint8_t(255 - lp[i].r)};
        Entity* le = Entity::Create("Border");
        auto* lr = le->AddComponent<SpriteRenderer>();
        lr->sprite = Sprite::Create(art, Rect(0, 0, float(W), float(H)), {0.5f, 0.5f}, Ppu);
        lr->sortingOrder = order + 1;
        for (int i = 0; i < 3; ++i) World::Step(1.0f / 60);
        ok = sky && sky->initialized();
    }
    ~Page() {
        World::Reset();
        Graphics::SetWindowTarget(nullptr);
    }
};

// Args: 1 draws every frame in full; 1 also draws the fill's gradient stamp over each grown
// stamp (a smaller concentric one in another colour through its own brush texture).
void BM_ColoringFrame(benchmark::State& state) {
    Page page;
    if (!page.ok) {
        state.SkipWithError("set ZORBEL_CONTENT_DIR to the baked content");
        return;
    }
    const bool full = state.range(0) != 0, gradient = state.range(1) != 0;
    auto stamp = Texture2D::Create(64, 64, TextureFormat::RGBA32, false);
    stamp->SetPixels32(dab::SoftRound(64, 0.8f));
    const double memcpy = MemcpySeconds(size_t(WindowW) * WindowH * 4);
    PaintManager& pm = *page.sky;
    pm.undo().recording = false;
    // A fill takes two seconds at 60 frames a second, then starts again in another colour.
    const float step = page.skyReach / 120;
    float size = 0.0141844f;
    int colour = 0;
    const Color colours[] = {Color(1, 0.3f, 0.3f, 1), Color(0.3f, 0.6f, 1, 1), Color(0.4f, 0.9f, 0.3f, 1)};
    pm.brush().color = colours[0];
    double total = 0;
    for (auto _ : state) {
        size += step;
        if (size > page.skyReach) {
            size = 0.0141844f;
            pm.brush().color = colours[++colour % 3];
        }
        pm.brush().size = size;
        if (full) WindowFrame::Invalidate();
        auto t0 = std::chrono::steady_clock::now();
        pm.paintObject().DrawPointTexel(page.skyTouch);
        if (gradient) {
            const Color c = pm.brush().color;
            pm.brush().size = std::min(size, 0.6f);
            pm.brush().texture = stamp;
            pm.brush().color = Color(1, 1, 1, 1);
            pm.paintObject().DrawPointTexel(page.skyTouch);
            pm.brush().texture = nullptr;
            pm.brush().color = c;
        }
        World::Step(1.0f / 60);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double per = total / double(state.iterations());
    state.counters["ms"] = per * 1e3;
    state.counters["x_memcpy"] = per / memcpy;
    state.counters["layers"] = double(page.layers.size());
    // What the layers keep (cropped) against whole squares, and the undo tiles the fill holds.
    size_t bytes = 0, squares = 0, undo = 0;
    for (PaintManager* l : page.layers) {
        bytes += size_t(l->layer()->texture()->width()) * size_t(l->layer()->texture()->height()) * 4;
        squares += size_t(l->width()) * size_t(l->height()) * 4;
        undo += l->undo().bytes();
    }
    state.counters["layers_MB"] = double(bytes) / (1 << 20);
    state.counters["squares_MB"] = double(squares) / (1 << 20);
    state.counters["undo_MB"] = double(undo) / (1 << 20);
}
BENCHMARK(BM_ColoringFrame)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Iterations(240)->Unit(benchmark::kMillisecond)->Repetitions(3)
    ->ReportAggregatesOnly(false);

void BM_Dab(benchmark::State& state) {
    auto start = Texture2D::Create(2048, 1536, TextureFormat::RGBA32, false);
    std::fill(start->RawPixels(), start->RawPixels() + 2048 * 1536, Color32{255, 255, 255, 255});
    PaintLayer layer(2048, 1536, start.get(), nullptr);
    layer.undo().recording = false;
    const TexturePtr& brush = DefaultBrushTexture();
    const dab::Shape shape{std::as_const(*brush).RawPixels(), brush->width(), brush->height()};
    const dab::ShapeInfo info = dab::Measure(shape);
    std::mt19937 rng(3);
    std::vector<Vector2> at(4096);
    for (Vector2& p : at) p = {float(rng() % 1900) + 64.3f, float(rng() % 1400) + 64.7f};
    size_t i = 0;
    for (auto _ : state) {
        dab::Params p;
        p.cx = at[i % at.size()].x, p.cy = at[i % at.size()].y, p.radius = 32;
        p.color = {uint8_t(i * 37), uint8_t(i * 11), 200, 255};
        layer.Stamp(shape, info, p);
        ++i;
        // Undo tiles gather while recording is off; let them go now and then.
        if (i % 512 == 0) layer.undo().Clear();
    }
    state.counters["dabs_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Dab);

// The kernel alone, without the layer's undo tiles and change notes.
void BM_DabKernel(benchmark::State& state) {
    std::vector<Color32> px(size_t(2048) * 1536, Color32{255, 255, 255, 255});
    const TexturePtr& brush = DefaultBrushTexture();
    const dab::Shape shape{std::as_const(*brush).RawPixels(), brush->width(), brush->height()};
    const dab::ShapeInfo info = dab::Measure(shape);
    std::mt19937 rng(3);
    size_t i = 0;
    for (auto _ : state) {
        dab::Params p;
        p.cx = float(rng() % 1900) + 64.3f, p.cy = float(rng() % 1400) + 64.7f, p.radius = 32, p.reach = info.reach;
        p.color = {uint8_t(i * 37), uint8_t(i * 11), 200, 255};
        dab::Stamp({px.data(), 2048, {0, 0, 2048, 1536}}, shape, p, {0, 0, 2048, 1536});
        ++i;
    }
    state.counters["dabs_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DabKernel);

}  // namespace
