// The sprite painting engines' undo history at the page's reference size, 2048 x 1536.
//
// Each stroke start keeps a snapshot of the part's whole buffer (12 MB raw at this size) and each
// undo puts one back and keeps another. Reported: ms per snapshot (pack) and per undo (unpack),
// x_memcpy (that time over a memcpy of the buffer's 12 MB, same run), entry_MB (one snapshot's
// bytes) and history_MB (what the capped history holds: 20 such entries, at most 32 MB).
// "Painted" is a page after a few hundred soft-edged strokes; "Blank" an untouched one;
// "WorstCaseNoise" has no two neighbours alike, so the packing saves nothing and the byte cap
// is what holds the history.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "coloring/sprite_coloring/PaintSnapshot.h"
#include "coloring/sprite_coloring/PaintHistory.h"
#include "engine/gfx/RenderTexture.h"
#include "tools/bench/MemcpyTime.h"

using namespace engine;
using SpriteColoringShared::PaintSnapshot;

namespace {
constexpr int W = 2048, H = 1536;
constexpr size_t Bytes = size_t(W) * H * 4;

enum Kind { Blank, Painted, WorstCaseNoise };

RenderTexturePtr Page(Kind kind) {
    auto rt = RenderTexture::Make(W, H, 0, RenderTextureFormat::ARGB32);
    rt->Create();
    Color32* px = rt->colorBuffer8();
    std::mt19937 rng(11);
    if (kind == WorstCaseNoise) {
        for (size_t i = 0; i < size_t(W) * H; ++i) {
            uint32_t v = rng();
            px[i] = Color32(static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), 255);
        }
    } else if (kind == Painted) {
        // Round stamps of a brush with a soft rim, along 300 strokes of 40 stamps.
        for (int s = 0; s < 300; ++s) {
            Color32 c(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), 255);
            float x = float(rng() % W), y = float(rng() % H), r = 8.0f + float(rng() % 40);
            float dx = float(int(rng() % 17) - 8), dy = float(int(rng() % 17) - 8);
            for (int k = 0; k < 40; ++k, x += dx, y += dy)
                for (int j = std::max(0, int(y - r)); j < std::min(H, int(y + r)); ++j)
                    for (int i = std::max(0, int(x - r)); i < std::min(W, int(x + r)); ++i) {
                        float edge = r - std::hypot(float(i) - x, float(j) - y);
                        if (edge <= 0) continue;
                        uint8_t a = static_cast<uint8_t>(std::min(edge / 2.0f, 1.0f) * 255);
                        Color32& p = px[size_t(j) * W + i];
                        if (a >= p.a) p = Color32(c.r, c.g, c.b, a);
                    }
        }
    }
    return rt;
}

// Times the body alone and reports it beside a memcpy of the buffer's bytes.
template <class F>
void Timed(benchmark::State& state, F&& body) {
    const double memcpy = bench::MemcpySeconds(Bytes);
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double per = total / double(state.iterations());
    state.counters["ms"] = per * 1e3;
    state.counters["memcpy_ms"] = memcpy * 1e3;
    state.counters["x_memcpy"] = per / memcpy;
}

void Sizes(benchmark::State& state, size_t entryBytes) {
    using History = SpriteColoringShared::PaintHistory<RenderTexture>;
    state.counters["entry_MB"] = double(entryBytes) / (1 << 20);
    state.counters["history_MB"] =
        double(std::min(entryBytes * History::MaxEntries, History::MaxBytes)) / (1 << 20);
}

void BM_Snapshot(benchmark::State& state) {
    RenderTexturePtr page = Page(static_cast<Kind>(state.range(0)));
    size_t bytes = 0;
    Timed(state, [&] {
        auto snap = PaintSnapshot::Take(*page);
        bytes = snap->bytes();
        benchmark::DoNotOptimize(snap);
    });
    Sizes(state, bytes);
}

void BM_Undo(benchmark::State& state) {
    RenderTexturePtr page = Page(static_cast<Kind>(state.range(0)));
    auto snap = PaintSnapshot::Take(*page);
    Timed(state, [&] { snap->RestoreInto(*page); });
    Sizes(state, snap->bytes());
}

}  // namespace

BENCHMARK(BM_Snapshot)->ArgName("Blank_Painted_Noise")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });
BENCHMARK(BM_Undo)->ArgName("Blank_Painted_Noise")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });
