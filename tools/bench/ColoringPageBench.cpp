// A coloring page of the character coloring screen from the moment its template is made to the
// first frame where the child can color it: the template read from the library, then
// ColoringMultipleSprites' split and its parts, frame by frame on the headless host at 1280 x 960,
// the page placed as the screen places it (x -2, scale 2).
//
//   ready_ms      what the child waits: the template's build plus every set-up frame, each at
//                 least a 60 Hz refresh (16.7 ms). Goal 1000 ms.
//   build_ms      instantiating the template (the library picture composed; it was read and
//                 decoded ahead on the engine's worker while frames went on, as the screen does).
//   frames        set-up frames until the page is loaded.
//   max_frame_ms  the longest of them: the screen must not stall while the page comes in.
//   parts         the parts made.
//
// Run for the pages with the most regions (Fairy_18: 49 parts). There, handing out one region
// and making one part a frame took 100 frames, 1.8 s; sixteen regions a frame and parts in
// batches (PartsColoringBase) take 13 frames, about 0.33 s, of which some 85 ms is the build and
// the longest frame (the outline filter and the region labels) under 40 ms. Reading the picture
// ahead on the worker took the build from 54 to 88 ms down to what is measured now.
//
// Needs the baked content (ZORBEL_CONTENT_DIR). Build with -DZORBEL_BENCH=ON and run
// bench_coloring_page.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "content/templates/coloring/ColoringPages.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/host/HeadlessHost.h"
#include "tools/bench/PageHost.h"

namespace {
using Clock = std::chrono::steady_clock;
namespace Template = VoskBase::Core::GameTemplates::Coloring;
constexpr double RefreshMs = 1000.0 / 60.0;

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void BM_ColoringPageReady(benchmark::State& state, const char* key) {
    if (!std::getenv("ZORBEL_CONTENT_DIR")) {
        state.SkipWithError("set ZORBEL_CONTENT_DIR to the baked content");
        return;
    }
    double readyMs = 0, buildMs = 0, maxMs = 0;
    int frames = 0, parts = 0;
    for (auto _ : state) {
        bench::PageHost page("zorbel-coloring-page-bench", 1280, 960, [] { content::templates::RegisterColoringPages(); });
        engine::HeadlessHost& host = page.host;

        frames = 0;
        maxMs = 0;
        readyMs = 0;
        // One set-up frame, paced as a display paces the app so the worker has the time it would.
        auto frame = [&] {
            const Clock::time_point t = Clock::now();
            host.StepFrame();
            const double ms = MsSince(t);
            maxMs = std::max(maxMs, ms);
            readyMs += std::max(ms, RefreshMs);
            ++frames;
            if (ms < RefreshMs) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(RefreshMs - ms));
        };
        // As the screen does it: the picture read ahead on the engine's worker while frames go on.
        engine::Templates::Prepare(key);
        while (engine::Templates::Preparing(key)) frame();
        const Clock::time_point start = Clock::now();
        engine::Entity* root = engine::Templates::Instantiate(key);
        buildMs = MsSince(start);
        engine::Transform* picture = root ? root->transform()->Find("Picture") : nullptr;
        auto* coloring = picture ? picture->entity()->GetComponent<Template::ColoringMultipleSprites>() : nullptr;
        if (!coloring) {
            state.SkipWithError("the page did not build: is the content baked?");
            return;
        }
        root->transform()->SetPosition({-2, 0, 0});
        root->transform()->SetLocalScale({2, 2, 2});
        readyMs += buildMs;
        while (!coloring->_loadComplete && frames < 2000) frame();
        parts = int(coloring->PaintManagers().size());
    }
    state.counters["ready_ms"] = readyMs;
    state.counters["goal_ms"] = 1000;
    state.counters["build_ms"] = buildMs;
    state.counters["frames"] = frames;
    state.counters["max_frame_ms"] = maxMs;
    state.counters["parts"] = parts;
}
BENCHMARK_CAPTURE(BM_ColoringPageReady, Fairy_18, "Fairy_18.prefab")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColoringPageReady, Fairy_14, "Fairy_14.prefab")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColoringPageReady, Princess_3, "Princess_3.prefab")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
