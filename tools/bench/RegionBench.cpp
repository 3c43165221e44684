// Region finding on a shipped page (2048 x 1536, from ZORBEL_CONTENT_DIR): the whole-picture
// search, its asynchronous form's total work, the plain breadth-first fills it is held to, the
// alpha-outline trace and point hits on the colliders it makes. Rates are pixels of the page per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/FilterTexture.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SplitTexture.h"
#include "coloring/pictures/StoredPicture.h"
#include "engine/core/World.h"
#include "engine/physics/AlphaOutline.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Shape2D.h"
#include "tests/coloring/VoskBase/RegionFixtures.h"

namespace {

using namespace VoskBase::Core::GameTemplates::Coloring;

// Loaded and filtered once, on the first call. A failed load is kept as null too, so later calls
// do not try again. With the variable unset the path is the relative pictures/Cat.
const engine::TexturePtr& Page() {
    static const engine::TexturePtr page = []() -> engine::TexturePtr {
        const char* env = std::getenv("ZORBEL_CONTENT_DIR");
        std::string error;
        auto picture = ::Coloring::StoredPicture::Load(std::filesystem::path(env ? env : "") / "pictures" / "Cat", error);
        if (!picture) return nullptr;
        auto t = engine::Texture2D::Create(picture->width(), picture->height(), engine::TextureFormat::RGBA32, false);
        t->SetPixels32(picture->LineArt());
        FilterTexture filter(t, engine::Color32(255, 255, 255, 255), 200);
        return filter.GetTexture();
    }();
    return page;
}

// Call before anything that dereferences Page(), Rate included, and return at once on false: the
// skip marks the run but does not leave the benchmark function.
bool NeedPage(benchmark::State& state) {
    if (Page()) return true;
    state.SkipWithError("no baked content (ZORBEL_CONTENT_DIR)");
    return false;
}

void Rate(benchmark::State& state) {
    state.counters["Mpx/s"] = benchmark::Counter(double(Page()->width()) * Page()->height() * 1e-6 *
                                                 double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_AutoSplit(benchmark::State& state) {
    if (!NeedPage(state)) return;
    for (auto _ : state) {
        // A new splitter for each iteration, built with the clock stopped, so the search alone is
        // timed.
        state.PauseTiming();
        SplitTexture split(Page(), 254);
        state.ResumeTiming();
        benchmark::DoNotOptimize(split.AutoSplit());
    }
    Rate(state);
}
BENCHMARK(BM_AutoSplit)->Unit(benchmark::kMillisecond);

// The constructor's one read of the pixels as well.
void BM_SplitTextureWhole(benchmark::State& state) {
    if (!NeedPage(state)) return;
    for (auto _ : state) {
        RegionList regions;
        SplitTexture split(Page(), regions, 254);
        benchmark::DoNotOptimize(regions);
    }
    Rate(state);
}
BENCHMARK(BM_SplitTextureWhole)->Unit(benchmark::kMillisecond);

void BM_AutoSplitAsyncTotal(benchmark::State& state) {
    if (!NeedPage(state)) return;
    // The loop below steps the whole world inside the timing, so entities left by another
    // benchmark would add to the figure.
    engine::World::Reset();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SplitTexture split(Page(), 254);
        state.ResumeTiming();
        engine::Task<RegionList> task = split.AutoSplitAsync();
        frames = 0;
        // Steps run back to back without waiting for real time, so this sums the work rather than
        // the frames' duration. A task already complete takes no steps and reports 0 frames.
        while (!task.IsCompleted()) {
            engine::World::Step(1 / 60.f);
            ++frames;
        }
        benchmark::DoNotOptimize(task.Result());
    }
    // The count from the last iteration, as it restarts at 0 in each one.
    state.counters["frames"] = frames;
    Rate(state);
    engine::World::Reset();
}
BENCHMARK(BM_AutoSplitAsyncTotal)->Unit(benchmark::kMillisecond);

void BM_ReferenceBreadthFirst(benchmark::State& state) {
    if (!NeedPage(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        SplitTexture split(Page(), 254);
        state.ResumeTiming();
        const RegionList regions = regiontest::ReferenceSplit(split);
        benchmark::DoNotOptimize(regions);
    }
    Rate(state);
}
BENCHMARK(BM_ReferenceBreadthFirst)->Unit(benchmark::kMillisecond);

// Point hits through the 2D physics world on colliders traced from each region of the page, as a
// tap on a page of parts finds its part: thousands of vertices in the larger regions.
void BM_PhysicsPointHit(benchmark::State& state) {
    if (!NeedPage(state)) return;
    const engine::TexturePtr& page = Page();
    const int w = page->width(), h = page->height();
    SplitTexture split(page, 254);
    const RegionList regions = split.AutoSplit();
    // One page-sized mask serves all regions. It must be fully transparent between them, or a
    // trace would pick up a neighbour's pixels.
    std::vector<engine::Color32> mask(size_t(w) * h, engine::Color32(0, 0, 0, 0));
    engine::Physics2DWorld world;
    size_t vertices = 0, most = 0;
    for (const Region& region : regions) {
        // The bounds start inside out so that the first pixel sets them. Indices are row by row:
        // with w 2048, i = 5000 is column 904 of row 2.
        int x0 = w, y0 = h, x1 = 0, y1 = 0;
        for (int i : region) {
            mask[size_t(i)].a = 255;
            x0 = std::min(x0, i % w), x1 = std::max(x1, i % w), y0 = std::min(y0, i / w), y1 = std::max(y1, i / w);
        }
        std::vector<std::vector<engine::Vector2>> paths;
        size_t count = 0;
        // The bounds are inclusive, hence the + 1: columns 10 to 14 are 5 wide. Any threshold
        // between the mask's 0 and 255 would separate them.
        for (const auto& traced : engine::AlphaOutline::Trace(mask.data(), w, h, {x0, y0, x1 - x0 + 1, y1 - y0 + 1}, 127)) {
            auto& path = paths.emplace_back();
            // Traced points are relative to the rectangle's corner; adding x0 and y0 puts them
            // back in page pixels, the units the hit points use.
            for (auto p : traced) path.push_back({float(p.x + x0), float(p.y + y0)});
            count += path.size();
        }
        vertices += count;
        most = std::max(most, count);
        // The collider is registered with the address of its region, so regions must not be
        // resized or destroyed while the world is in use.
        world.Add(engine::Shape2D::Polygon(std::move(paths)), engine::Matrix4x4::identity(), &region);
        // Clears just this region's pixels, which costs far less than wiping the page for each
        // region.
        for (int i : region) mask[size_t(i)].a = 0;
    }
    uint32_t seed = 1;
    int hits = 0;
    for (auto _ : state) {
        // A fixed seed and wrapping unsigned arithmetic give the same points on each run. The
        // first seed is 1015568748, which on a 2048 x 1536 page gives the point (364.5, 1291.5), a
        // pixel centre.
        seed = seed * 1664525u + 1013904223u;
        const engine::Vector2 p(float(seed % uint32_t(w)) + 0.5f, float((seed >> 11) % uint32_t(h)) + 0.5f);
        hits += world.OverlapPoint(p) != 0;
    }
    // Using the total keeps the compiler from dropping the queries.
    benchmark::DoNotOptimize(hits);
    state.counters["colliders"] = double(regions.size());
    state.counters["vertices"] = double(vertices);
    state.counters["largest"] = double(most);
}
BENCHMARK(BM_PhysicsPointHit);

// Traces the whole page in one call, unlike the region by region tracing above.
void BM_TraceOutline(benchmark::State& state) {
    if (!NeedPage(state)) return;
    const engine::TexturePtr& page = Page();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::AlphaOutline::Trace(page->RawPixels(), page->width(), page->height(),
                                                             {0, 0, page->width(), page->height()}, 254));
    Rate(state);
}
BENCHMARK(BM_TraceOutline)->Unit(benchmark::kMillisecond);

}  // namespace
