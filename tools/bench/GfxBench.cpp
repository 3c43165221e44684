// Renderer and PNG speed. Single-threaded unless the name ends in "_threads".
//
// Targets (Release, -O3, no -march): 8 full-screen 1280 x 960 layers drawn 1:1 in at most 8 ms on
// one core; one 2048 x 1536 layer scaled bilinearly into 1280 x 960 in at most 6 ms; a rotated
// bilinear sprite at 200 Mpx/s or more; 30k 64 x 64 brush stamps per second into a 1024 x 1024
// target through a material; a painted 2048 x 1536 layer saved as PNG in at most 120 ms.
// "Painted" and "Sticker" inputs look like the app's pictures (runs of clear and solid pixels);
// "WorstCaseNoise" has random alpha everywhere, so nothing can be skipped.
// Each benchmark reports ms (per iteration) and x_memcpy: that time over the time of a memcpy of
// the bytes it writes, measured in the same run. The machine is shared, so each is run five times
// and reported as median and min.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "MemcpyTime.h"
#include "engine/gfx/FastSpans.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"

using namespace engine;

namespace {

using bench::MemcpySeconds;

// Times the loop itself so the ratio to memcpy can be reported as a counter.
template <class F>
void Run(benchmark::State& state, size_t bytesWritten, F&& body) {
    double memcpy = MemcpySeconds(bytesWritten);
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    double per = total / static_cast<double>(state.iterations());
    state.counters["ms"] = per * 1e3;
    state.counters["memcpy_ms"] = memcpy * 1e3;
    state.counters["x_memcpy"] = per / memcpy;
    state.SetBytesProcessed(static_cast<int64_t>(bytesWritten) * state.iterations());
}

// A layer as a child paints it: mostly clear, with soft-edged strokes of solid colour.
TexturePtr PaintedLayer(int w, int h, uint32_t seed) {
    auto t = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
    std::mt19937 rng(seed);
    Color32* px = t->RawPixels();
    for (int s = 0; s < 40; ++s) {
        Color32 c(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), 255);
        float x = static_cast<float>(rng() % w), y = static_cast<float>(rng() % h);
        float dx = static_cast<float>(static_cast<int>(rng() % 21) - 10), dy = static_cast<float>(static_cast<int>(rng() % 21) - 10);
        float r = 6.0f + static_cast<float>(rng() % 30);
        for (int k = 0; k < 60; ++k, x += dx, y += dy) {
            int x0 = std::max(0, static_cast<int>(x - r - 2)), x1 = std::min(w - 1, static_cast<int>(x + r + 2));
            int y0 = std::max(0, static_cast<int>(y - r - 2)), y1 = std::min(h - 1, static_cast<int>(y + r + 2));
            for (int j = y0; j <= y1; ++j)
                for (int i = x0; i <= x1; ++i) {
                    float d = std::sqrt((i - x) * (i - x) + (j - y) * (j - y));
                    float a = std::clamp(r - d, 0.0f, 1.5f) / 1.5f;
                    Color32& p = px[static_cast<size_t>(j) * w + i];
                    uint8_t na = static_cast<uint8_t>(a * 255);
                    if (na > p.a) p = Color32(c.r, c.g, c.b, na);
                }
        }
    }
    return t;
}

TexturePtr NoiseLayer(int w, int h, uint32_t seed) {
    auto t = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
    std::mt19937 rng(seed);
    for (int i = 0; i < w * h; ++i) {
        uint32_t v = rng();
        t->RawPixels()[i] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                             static_cast<uint8_t>(v >> 24)};
    }
    return t;
}

Mesh Quad(float x0, float y0, float x1, float y1) {
    Mesh m;
    m.SetVertices({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
    m.SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m.SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

void Layers(benchmark::State& state, bool noise) {
    raster::SetWorkerThreads(0);
    const int w = 1280, h = 960;
    auto target = RenderTexture::Make(w, h);
    target->Create();
    std::vector<TexturePtr> layers;
    for (int i = 0; i < 8; ++i) layers.push_back(noise ? NoiseLayer(w, h, i + 1) : PaintedLayer(w, h, i + 1));
    Material m("Sprites/Default");
    Mesh quad = Quad(0, 0, w, h);
    RenderTexture::active = target.get();
    GL::LoadPixelMatrix();
    Graphics::Clear(Color::white());
    Run(state, size_t(8) * w * h * 4, [&] {
        for (auto& l : layers) {
            m.SetMainTexture(l);
            m.SetPass(0);
            Graphics::DrawMeshNow(quad, Matrix4x4::identity());
        }
    });
    RenderTexture::active = nullptr;
}

void BM_EightLayers1280x960_Painted(benchmark::State& state) { Layers(state, false); }
void BM_EightLayers1280x960_WorstCaseNoise(benchmark::State& state) { Layers(state, true); }
// The same on the SSE2 kernels, to see what the AVX2 ones bring.
void BM_EightLayers1280x960_WorstCaseNoise_Sse2(benchmark::State& state) {
    spans::SetWideKernels(false);
    Layers(state, true);
    spans::SetWideKernels(true);
}

void ScaledLayer(benchmark::State& state, int threads) {
    raster::SetWorkerThreads(threads);
    auto target = RenderTexture::Make(1280, 960);
    target->Create();
    auto layer = NoiseLayer(2048, 1536, 3);
    Material m("Sprites/Default");
    m.SetMainTexture(layer);
    Mesh quad = Quad(0, 0, 1280, 960);
    RenderTexture::active = target.get();
    GL::LoadPixelMatrix();
    Run(state, size_t(1280) * 960 * 4, [&] {
        m.SetPass(0);
        Graphics::DrawMeshNow(quad, Matrix4x4::identity());
    });
    RenderTexture::active = nullptr;
}

void BM_ScaledLayer2048To1280_Bilinear(benchmark::State& state) { ScaledLayer(state, 0); }
void BM_ScaledLayer2048To1280_Bilinear_threads(benchmark::State& state) { ScaledLayer(state, 7); }

// A sticker: an opaque disc with a soft rim on a clear square.
TexturePtr StickerTexture(int size) {
    auto t = Texture2D::Create(size, size, TextureFormat::RGBA32, false);
    std::mt19937 rng(17);
    float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
            uint32_t v = rng();
            uint8_t a = static_cast<uint8_t>(255 * std::clamp(c - d, 0.0f, 1.0f));
            t->SetPixel32(x, y, {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), a});
        }
    return t;
}

void RotatedSprite(benchmark::State& state, bool sticker, int threads) {
    raster::SetWorkerThreads(threads);
    // A sticker turned by the child on a screen-sized target.
    auto target = RenderTexture::Make(1280, 960);
    target->Create();
    auto tex = sticker ? StickerTexture(1024) : NoiseLayer(1024, 1024, 5);
    tex->wrapMode = TextureWrapMode::Clamp;
    Material m("Sprites/Default");
    m.SetMainTexture(tex);
    const float side = 700;  // rotated by 30 degrees it stays inside the target
    Mesh quad = Quad(-side / 2, -side / 2, side / 2, side / 2);
    RenderTexture::active = target.get();
    GL::LoadPixelMatrix();
    Matrix4x4 placed = Matrix4x4::TRS({640.3f, 480.7f, 0}, Quaternion::Euler(0, 0, 30), Vector3::one());
    const double pixels = double(side) * side;
    Run(state, static_cast<size_t>(pixels) * 4, [&] {
        m.SetPass(0);
        Graphics::DrawMeshNow(quad, placed);
    });
    state.counters["Mpx_per_s"] = benchmark::Counter(pixels * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    RenderTexture::active = nullptr;
}

void BM_RotatedSpriteBilinear_Sticker(benchmark::State& state) { RotatedSprite(state, true, 0); }
// The per-pixel path that custom fragment programs (and masked sprites) take, for comparison.
void BM_RotatedSpriteBilinear_Sticker_PerPixelPath(benchmark::State& state) {
    raster::SetFastPaths(false);
    RotatedSprite(state, true, 0);
    raster::SetFastPaths(true);
}
void BM_RotatedSpriteBilinear_WorstCaseNoise(benchmark::State& state) { RotatedSprite(state, false, 0); }
void BM_RotatedSpriteBilinear_WorstCaseNoise_Sse2(benchmark::State& state) {
    spans::SetWideKernels(false);
    RotatedSprite(state, false, 0);
    spans::SetWideKernels(true);
}
void BM_RotatedSpriteBilinear_WorstCaseNoise_threads(benchmark::State& state) { RotatedSprite(state, false, 7); }

const Shader* BrushShader() {
    ShaderDef def;
    def.properties = {{"_BrushTex", PropertyType::Texture, {}, "white"},
                      {"_BrushColor", PropertyType::Color, {1, 1, 1, 1}, ""},
                      {"_BlendOp", PropertyType::Int, {0, 0, 0, 0}, ""}};
    ShaderPass pass;
    pass.standard = StandardProgram{"_BrushTex", "_BrushColor", false};
    pass.blend = BlendState::Alpha().WithOpProperty("_BlendOp");
    def.passes.push_back(pass);
    return Shader::Register("Bench/Brush", def);
}

// A home screen as the app draws it: art made for 2048 x 1536 in a 1024 x 768 window, so the
// background and 40 buttons and stickers (256 x 256 texels at 128 x 128) are all halved.
void UiScreen(benchmark::State& state) {
    raster::SetWorkerThreads(0);
    auto target = RenderTexture::Make(1024, 768);
    target->Create();
    auto background = NoiseLayer(2048, 1536, 7);
    auto sprite = StickerTexture(256);
    sprite->wrapMode = TextureWrapMode::Clamp;
    Material back("Sprites/Default"), front("Sprites/Default");
    back.SetMainTexture(background);
    front.SetMainTexture(sprite);
    Mesh full = Quad(0, 0, 1024, 768), small = Quad(0, 0, 128, 128);
    std::vector<Matrix4x4> at;
    for (int i = 0; i < 40; ++i)  // an 8 x 5 grid, some on whole pixels and some between them
        at.push_back(Matrix4x4::Translate({8 + (i % 8) * 126 + (i % 3) * 0.37f, 12 + (i / 8) * 148 + (i % 2) * 0.5f, 0}));
    RenderTexture::active = target.get();
    GL::LoadPixelMatrix();
    Run(state, (size_t(1024) * 768 + size_t(40) * 128 * 128) * 4, [&] {
        back.SetPass(0);
        Graphics::DrawMeshNow(full, Matrix4x4::identity());
        for (auto& m : at) {
            front.SetPass(0);
            Graphics::DrawMeshNow(small, m);
        }
    });
    RenderTexture::active = nullptr;
}

void BM_UiScreenHalvedArt1024x768(benchmark::State& state) { UiScreen(state); }
void BM_UiScreenHalvedArt1024x768_Sse2(benchmark::State& state) {
    spans::SetWideKernels(false);
    UiScreen(state);
    spans::SetWideKernels(true);
}

void BM_BrushStamps64In1024(benchmark::State& state) {
    raster::SetWorkerThreads(0);
    auto target = RenderTexture::Make(1024, 1024);
    target->Create();
    auto brush = Texture2D::Create(64, 64, TextureFormat::RGBA32, false);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float d = std::sqrt((x - 31.5f) * (x - 31.5f) + (y - 31.5f) * (y - 31.5f)) / 32.0f;
            brush->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(255 * std::clamp(1.2f - d * 1.2f, 0.0f, 1.0f))});
        }
    brush->wrapMode = TextureWrapMode::Clamp;
    Material m(BrushShader());
    m.SetTexture("_BrushTex", brush);
    m.SetColor("_BrushColor", Color(0.9f, 0.3f, 0.2f, 0.8f));
    m.SetInt("_BlendOp", static_cast<int>(BlendOp::Add));
    Mesh quad = Quad(-32, -32, 32, 32);
    RenderTexture::active = target.get();
    GL::LoadPixelMatrix();
    // Dabs along a wavy stroke at sub-pixel positions, as a finger drags them.
    std::vector<Matrix4x4> at;
    for (int i = 0; i < 1000; ++i)
        at.push_back(Matrix4x4::Translate({64 + std::fmod(i * 0.83f, 896.0f), 512 + 380 * std::sin(i * 0.01f), 0}));
    const int stamps = 1000;
    Run(state, size_t(stamps) * 64 * 64 * 4, [&] {
        for (int i = 0; i < stamps; ++i) {
            m.SetPass(0);
            Graphics::DrawMeshNow(quad, at[static_cast<size_t>(i)]);
        }
    });
    state.counters["stamps_per_s"] = benchmark::Counter(stamps, benchmark::Counter::kIsIterationInvariantRate);
    RenderTexture::active = nullptr;
}

void BM_SavePng2048x1536Painted(benchmark::State& state) {
    auto layer = PaintedLayer(2048, 1536, 11);
    // A coloured page: opaque background under the strokes, as a saved painting is.
    for (int i = 0; i < 2048 * 1536; ++i) {
        Color32& p = layer->RawPixels()[i];
        int a = p.a;
        p = {static_cast<uint8_t>((p.r * a + 250 * (255 - a)) / 255), static_cast<uint8_t>((p.g * a + 245 * (255 - a)) / 255),
             static_cast<uint8_t>((p.b * a + 235 * (255 - a)) / 255), 255};
    }
    std::vector<uint8_t> out;
    Run(state, size_t(2048) * 1536 * 4, [&] {
        png::Encode(layer->RawPixels(), 2048, 1536, true, out);
        benchmark::DoNotOptimize(out.data());
    });
    state.counters["png_kB"] = static_cast<double>(out.size()) / 1024.0;
}

}  // namespace

#define ZORBEL_BENCH(fn)                                                                                      \
    BENCHMARK(fn)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true) \
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })

ZORBEL_BENCH(BM_EightLayers1280x960_Painted);
ZORBEL_BENCH(BM_EightLayers1280x960_WorstCaseNoise);
ZORBEL_BENCH(BM_EightLayers1280x960_WorstCaseNoise_Sse2);
ZORBEL_BENCH(BM_ScaledLayer2048To1280_Bilinear);
ZORBEL_BENCH(BM_ScaledLayer2048To1280_Bilinear_threads);
ZORBEL_BENCH(BM_UiScreenHalvedArt1024x768);
ZORBEL_BENCH(BM_UiScreenHalvedArt1024x768_Sse2);
ZORBEL_BENCH(BM_RotatedSpriteBilinear_Sticker);
ZORBEL_BENCH(BM_RotatedSpriteBilinear_Sticker_PerPixelPath);
ZORBEL_BENCH(BM_RotatedSpriteBilinear_WorstCaseNoise);
ZORBEL_BENCH(BM_RotatedSpriteBilinear_WorstCaseNoise_Sse2);
ZORBEL_BENCH(BM_RotatedSpriteBilinear_WorstCaseNoise_threads);
ZORBEL_BENCH(BM_BrushStamps64In1024);
ZORBEL_BENCH(BM_SavePng2048x1536Painted);
