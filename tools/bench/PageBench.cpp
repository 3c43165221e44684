// One tap-to-fill page as a child colors it: the shipped "Cat" (2048 x 1536, hand-drawn) split
// into its parts by ColoringMultipleSprites on the headless host, every part bucket-filled once
// and 19 undo states kept, as the undo list holds at most that many.
//
//   page_MB         heap the page holds once built and painted (components, part pictures,
//                   paint layers, masks, outline, undo states), measured with the allocator's
//                   own count before and after. Goal 68 MB (see AppBench's page_MB for the budget).
//   init_frames     frames from the first frame to loaded: the set-up spreads over them.
//   init_max_ms     the longest of those frames: a page must never stall the screen.
//   parts, undo_MB  the parts made, and what their undo states hold.
//   layers_MB       the paint layers' cropped textures, which the part sprites show too.
//   masks_MB        the layers' masks, one alpha byte a texel over their crops.
//
// Where it goes (Cat, 53 MB): line art 12 (a whole-page RGBA picture), outline 3 (one index a
// texel into its few greys: it was a second RGBA picture of 12, 62 MB in all), layers 17, masks
// 4, undo 14 (one copy of each touched tile). Each part's power-of-two square lives only until
// its layer has read it.
//
// Needs the baked content (ZORBEL_CONTENT_DIR). Build with -DZORBEL_BENCH=ON and run bench_page.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/host/HeadlessHost.h"
#include "engine/paint/PaintManager.h"
#include "tools/bench/PageHost.h"

namespace {
namespace fs = std::filesystem;
using namespace VoskBase::Core::GameTemplates::Coloring;
using Clock = std::chrono::steady_clock;

double HeapMB() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

void BM_PageMemory(benchmark::State& state) {
    if (!std::getenv("ZORBEL_CONTENT_DIR")) {
        state.SkipWithError("set ZORBEL_CONTENT_DIR to the baked content");
        return;
    }
    constexpr int UndoStates = 19;
    double pageMB = 0, undoMB = 0, maxMs = 0, masksMB = 0, layersMB = 0;
    int slowFrame = -1;
    int frames = 0, parts = 0;
    for (auto _ : state) {
        bench::PageHost pageHost("zorbel-page-bench", 2048, 1536);
        engine::HeadlessHost& host = pageHost.host;
        engine::Camera* camera = pageHost.camera;

        const double before = HeapMB();
        auto picture = LoadLibraryPicture("Cat");
        if (!picture) {
            state.SkipWithError("no picture \"Cat\" in the content");
            return;
        }
        engine::Entity* page = engine::Entity::Create("Cat");
        ShowLineArt(*page, *picture);
        picture.reset();
        auto* coloring = page->AddComponent<ColoringMultipleSprites>();
        coloring->UniqueId = "Cat";
        coloring->SetIsBucketColoring(true);
        coloring->FillDuration = 0;
        frames = 0;
        maxMs = 0;
        while (!coloring->_loadComplete && frames < 2000) {
            const Clock::time_point t = Clock::now();
            host.StepFrame();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
            if (ms > maxMs) slowFrame = frames;
            maxMs = std::max(maxMs, ms);
            ++frames;
        }
        const auto& layers = coloring->PaintManagers();
        parts = int(layers.size());
        // Every part filled once, from its centre; then strokes until 19 states are kept.
        int states = 0;
        for (int round = 0; states < UndoStates && parts > 0 && round < 4; ++round)
            for (const auto& pm : layers) {
                if (!pm || states >= UndoStates) continue;
                const engine::Vector3 at = camera->WorldToScreenPoint(pm->entity()->transform()->position());
                coloring->StartRoutine(coloring->BucketFill({at.x, at.y}, pm->entity()->GetComponent<engine::SpriteRenderer>(), pm));
                host.RunFrames(2);
                ++states;
            }
        for (const auto& pm : layers)
            if (pm) pm->paintObject().processInput = false;
        host.RunFrames(2);
        pageMB = HeapMB() - before;
        masksMB = layersMB = 0;
        // A part's mask is its layer's alpha byte a texel over the crop; the sprite shows the
        // layer's own texture.
        for (const auto& pm : layers)
            if (pm && pm->layer()) {
                const double texels = double(pm->layer()->crop().width) * pm->layer()->crop().height;
                masksMB += (pm->layer()->masked() ? texels : 0) / (1024.0 * 1024.0);
                layersMB += texels * 4 / (1024.0 * 1024.0);
            }
        undoMB = 0;
        for (const auto& pm : layers)
            if (pm) undoMB += double(pm->undo().bytes()) / (1024.0 * 1024.0);
    }
    state.counters["page_MB"] = pageMB;
    state.counters["goal_MB"] = 68;
    state.counters["undo_MB"] = undoMB;
    state.counters["masks_MB"] = masksMB;
    state.counters["layers_MB"] = layersMB;
    state.counters["slow_frame"] = slowFrame;
    state.counters["parts"] = parts;
    state.counters["init_frames"] = frames;
    state.counters["init_max_ms"] = maxMs;
}
BENCHMARK(BM_PageMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
