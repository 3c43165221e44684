// Speed and memory of the watercolor surface (Release, -O3, no -march).
//
// Targets: one simulation step of a 1024 x 1024 surface, all its float passes (the brush's paint
// step of the wet layer, the colorize pass, the blend of the render layer), in at most 8 ms with
// the workers (three besides the caller, as on a four-core device) and 16 ms on one core; a step
// clipped to the rect the brush changes in at most 4 ms on one core, so painting holds 60 frames a
// second. The surface is wet all over for the full step, so no pixel takes the dry paper's
// shortcut. The memory counter is the eight float layers' bytes; memcpy_ms is a memcpy of the
// three layers a step writes, measured in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include "coloring/watercolor/PingPongRT.h"
#include "coloring/watercolor/Pigment.h"
#include "coloring/watercolor/WaterShaders.h"
#include "engine/gfx/TileWorkers.h"
#include "MemcpyTime.h"

using namespace ColoringGames;
namespace S = WaterShaders;

namespace {

constexpr int Side = 1024;

struct Surface {
    PingPongRT color = Make(), wet = Make(), dry = Make(), render = Make();
    engine::MaterialPtr paint = S::NewMaterial(S::Paint), colorize = S::NewMaterial(S::Colorize),
                        blend = S::NewMaterial(S::Blend);

    static PingPongRT Make() {
        return PingPongRT(Side, Side, engine::Color::clear(), engine::RenderTextureFormat::ARGBFloat,
                          engine::FilterMode::Point, engine::TextureWrapMode::Clamp);
    }
    Surface() {
        Pigment blue("Phthalo Blue", 0, 1, {2.2f, 0.45f, 0.06f}, {0.12f, 0.12f, 0.2f});
        blue.Init();
        blend->SetVector("_R", {blue.Reflectance.x, blue.Reflectance.y, blue.Reflectance.z, 0});
        blend->SetVector("_T", {blue.Transmittance.x, blue.Transmittance.y, blue.Transmittance.z, 0});
        paint->SetFloat("_BrushScale", 0.075f);
        paint->SetVector("_MousePos", {0.5f, 0.5f, 0, 0});
        paint->SetVector("_MousePrev", {0.48f, 0.5f, 0, 0});
    }
    // Water and pigment over rect in both wet textures, dry paint under all of it.
    void Wet(engine::RectInt rect) {
        for (auto& t : wet.buffers)
            for (int y = rect.y; y < rect.y + rect.height; ++y)
                for (int x = rect.x; x < rect.x + rect.width; ++x)
                    t->colorBufferF()[x + y * Side] = engine::Color(0.8f, 0.2f, 0.1f, 0);
        for (auto& t : dry.buffers)
            for (int i = 0; i < Side * Side; ++i) t->colorBufferF()[i] = engine::Color(0.9f, 0.8f, 0.6f, 1);
    }
    // What a frame of painting runs: the brush's two passes, then the picture's render.
    void Step(engine::RectInt rect) {
        wet.BeginPass(rect);
        S::Blit(*paint, 1, *wet.GetReadRT(), *wet.GetWriteRT(), rect);
        wet.SwapBuffers();
        color.BeginPass(rect);
        S::Blit(*colorize, 0, *wet.GetReadRT(), *color.GetWriteRT(), rect);
        color.SwapBuffers();
        blend->SetTexture("_ColorBuffer", color.GetReadRT());
        blend->SetTexture("_DryBuffer", dry.GetReadRT());
        render.BeginPass(rect);
        S::Blit(*blend, -1, *render.GetReadRT(), *render.GetWriteRT(), rect);
        render.SwapBuffers();
    }
};

void Run(benchmark::State& state, int workers, engine::RectInt rect) {
    engine::TileWorkers::SetThreads(workers);
    Surface s;
    s.Wet(rect);
    s.Step(rect);  // the pools and the grain, made once
    for (auto _ : state) s.Step(rect);
    state.counters["px"] = double(rect.width) * double(rect.height);
    // The yardstick: a memcpy of the three layers a step writes.
    state.counters["memcpy_ms"] = bench::MemcpySeconds(size_t(rect.width) * size_t(rect.height) * 3 * sizeof(engine::Color)) * 1e3;
    state.counters["surface_MiB"] = 8.0 * Side * Side * sizeof(engine::Color) / (1024.0 * 1024.0);
}

void FullStepOneCore(benchmark::State& state) { Run(state, 0, {0, 0, Side, Side}); }
void FullStepWorkers(benchmark::State& state) { Run(state, 3, {0, 0, Side, Side}); }
// The brush's own rect: a dab of the shipped brush (7.5 % of the width, its water reaching 20 %
// further) and the pixel the water spreads, about 96 pixels square; then a stroke in progress,
// still wet along 600 pixels behind the brush.
void ClippedStepOneCore(benchmark::State& state) { Run(state, 0, {464, 464, 96, 96}); }
void WetStrokeStepOneCore(benchmark::State& state) { Run(state, 0, {212, 464, 600, 96}); }

}  // namespace

BENCHMARK(FullStepOneCore)->Unit(benchmark::kMillisecond);
BENCHMARK(FullStepWorkers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ClippedStepOneCore)->Unit(benchmark::kMillisecond);
BENCHMARK(WetStrokeStepOneCore)->Unit(benchmark::kMillisecond);
