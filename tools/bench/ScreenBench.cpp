// Frame cost of the shipped screens, as the app draws them: the real content (ZORBEL_CONTENT_DIR)
// on the headless host, reached the way a child reaches them (home, the selection hub, the
// coloring hub, the lab, home with its settings panel open).
//
// Each benchmark is one screen at one window size:
//   full  every frame drawn in full (the frame as if every item had changed);
//   idle  frames as they come: only the idle animations move.
// Both run on the calling thread alone unless the name says "workers". Every frame is followed,
// in the same loop, by a memcpy of the frame's bytes, so the two figures come from the same
// moment of the machine; each is reported as its minimum and median over the run.
//
// Build with -DZORBEL_BENCH=ON in a Release build (-O3) and run bench_screens. With
// ZORBEL_SHOTS=<folder> set, BM_Shots saves each screen at each size as a PNG there (taken after
// a fixed number of frames, so two builds can be compared picture by picture).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/PluginManager.h"
#include "app/framework/SceneTransitionEventHandler.h"
#include "content/Content.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/gfx/FastSpans.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/ScaledArt.h"
#include "engine/gfx/WindowFrame.h"
#include "engine/gfx/scene/SceneRendering.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Screenshot.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

enum class Where { Home, Hub, ColoringHub, Lab, Settings };
const char* NameOf(Where w) {
    switch (w) {
        case Where::Home: return "home";
        case Where::Hub: return "hub";
        case Where::ColoringHub: return "coloring_hub";
        case Where::Lab: return "lab";
        case Where::Settings: return "settings";
    }
    return "";
}
constexpr Where kScreens[] = {Where::Home, Where::Hub, Where::ColoringHub, Where::Lab, Where::Settings};
struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{1024, 768}, {1280, 960}, {1920, 1080}, {2048, 1536}};

void Press(const std::string& name) {
    Entity* e = FindEntity(name);
    Button* b = e ? e->GetComponent<Button>() : nullptr;
    if (!b) {
        Log::Error("bench: no button " + name);
        return;
    }
    b->Press();
}

// One run of the app, walked along the road; a screen behind it or another size starts again.
class Road {
public:
    ~Road() { Stop(); }

    bool Reach(Where where, Size size) {
        if (!_running || size.w != _size.w || size.h != _size.h || static_cast<int>(where) < static_cast<int>(_at))
            Start(size);
        while (_running && _at != where) Next();
        // Long enough for the screen's entrance to finish and its idle motions to be under way.
        _host.RunSeconds(2.0f);
        return _running && std::string(SceneManager::GetActiveScene().name()) != content::FirstScene;
    }
    void Step() { _host.StepFrame(); }
    RenderTexture& frame() { return *_frame; }

private:
    void Start(Size size) {
        Stop();
        const char* dir = std::getenv("ZORBEL_CONTENT_DIR");
        if (!dir || !fs::exists(fs::path(dir) / "catalog.json")) {
            Log::Error("bench: set ZORBEL_CONTENT_DIR to the baked content");
            return;
        }
        _data = fs::temp_directory_path() / ("zorbel-bench-" + std::to_string(::getpid()));
        fs::remove_all(_data);
        fs::create_directories(_data);
        Catalog::Clear();
        Settings::Clear();
        VazeDuzOzadiv::SceneTransitionEventHandler::IsLoadAnimationComplete = false;
        _frame = RenderTexture::Make(size.w, size.h, 24);
        _frame->Create();
        Graphics::SetWindowTarget(_frame.get());
        HostOptions options;
        options.dataDir = _data.string();
        options.width = size.w;
        options.height = size.h;
        options.nosound = true;
        options.quiet = true;
        _host.Start(options, content::RegisterAll, content::FirstScene);
        _host.RunSeconds(7.0f);
        _size = size;
        _at = Where::Home;
        _running = std::string(SceneManager::GetActiveScene().name()) == "Scene1_HomeScreen";
        if (!_running) Log::Error("bench: the splash did not lead home");
    }
    void Stop() {
        if (!_frame) return;
        _host.Shutdown();
        World::Reset();
        Graphics::SetWindowTarget(nullptr);
        _frame.reset();
        fs::remove_all(_data);
        _running = false;
    }
    void Next() {
        switch (_at) {
            case Where::Home:
                Press("PlayButton");
                _at = Where::Hub;
                break;
            case Where::Hub:
                Press("ColoringStickers");
                _at = Where::ColoringHub;
                break;
            case Where::ColoringHub:
                Press("LabGames");
                _at = Where::Lab;
                break;
            case Where::Lab:
                VazeDuzOzadiv::PluginManager::Instance->SwitchScene("Scene1_HomeScreen", true, 0.5f);
                _host.RunSeconds(2.5f);
                Press("SettingsButton");
                _at = Where::Settings;
                break;
            case Where::Settings:
                break;
        }
        _host.RunSeconds(2.5f);
    }

    HeadlessHost _host;
    RenderTexturePtr _frame;
    fs::path _data;
    Size _size{0, 0};
    Where _at = Where::Home;
    bool _running = false;
};

// Left to the process's end: shutting the app down from a static destructor would reach modules
// already torn down.
Road& TheRoad() {
    static Road* road = new Road;
    return *road;
}

double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(benchmark::State& state, std::vector<double>& frame, std::vector<double>& copy) {
    auto minMedian = [](std::vector<double>& v, const char* name, benchmark::State& s) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        double median = v[v.size() / 2];
        s.counters[std::string(name) + "_min_ms"] = v.front();
        s.counters[std::string(name) + "_median_ms"] = median;
        return median;
    };
    double f = minMedian(frame, "frame", state);
    double c = minMedian(copy, "memcpy", state);
    if (c > 0) state.counters["x_memcpy"] = f / c;
}

void BM_Screen(benchmark::State& state, Where where, Size size, bool full, bool workers, bool sse2) {
    Road& road = TheRoad();
    const int threads = raster::WorkerThreads();
    raster::SetWorkerThreads(workers ? threads : 0);
    spans::SetWideKernels(!sse2);
    if (!road.Reach(where, size)) {
        state.SkipWithError("the screen was not reached");
        raster::SetWorkerThreads(threads);
        spans::SetWideKernels(true);
        return;
    }
    const size_t bytes = static_cast<size_t>(size.w) * size.h * sizeof(Color32);
    std::vector<Color32> copy(static_cast<size_t>(size.w) * size.h);
    std::vector<double> frameMs, copyMs;
    double changed = 0;  // window pixels the frames changed
    for (auto _ : state) {
        if (full) SceneRendering::Invalidate();
        auto t0 = std::chrono::steady_clock::now();
        road.Step();
        auto t1 = std::chrono::steady_clock::now();
        // Read through the const view: taking the writable buffer counts as changing the window.
        std::memcpy(copy.data(), std::as_const(road.frame()).colorBuffer8(), bytes);
        benchmark::ClobberMemory();
        auto t2 = std::chrono::steady_clock::now();
        for (const RectInt& r : WindowFrame::changedRects()) changed += static_cast<double>(r.width) * r.height;
        frameMs.push_back(Millis(t1 - t0));
        copyMs.push_back(Millis(t2 - t1));
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    raster::SetWorkerThreads(threads);
    spans::SetWideKernels(true);
    // The share of the window a frame redraws, on average.
    state.counters["redrawn"] = changed / (static_cast<double>(size.w) * size.h * std::max<size_t>(1, frameMs.size()));
    // Memory the art resampled for this window holds.
    state.counters["scaled_art_mb"] = static_cast<double>(raster::ScaledArt::stats().bytes) / (1 << 20);
    Report(state, frameMs, copyMs);
}

void BM_Shots(benchmark::State& state) {
    const char* dir = std::getenv("ZORBEL_SHOTS");
    for (auto _ : state) {
        if (!dir) continue;
        fs::create_directories(dir);
        for (Size size : kSizes)
            for (Where where : kScreens) {
                Road road;
                if (!road.Reach(where, size)) continue;
                std::string error;
                std::string path = std::string(dir) + "/" + NameOf(where) + "-" + std::to_string(size.w) + "x" +
                                   std::to_string(size.h) + ".png";
                if (!Screenshot::Save(road.frame(), path, error)) Log::Error(error);
            }
    }
}

// Names: BM_Screen/<screen>/<size>/<full|idle>[/workers][/sse2]. Workers are measured at the
// largest size, where their goal is set; "sse2" keeps the kernels off AVX2 where the CPU has it.
const bool registered = [] {
    struct Mode {
        bool full, workers, sse2;
    };
    for (Size size : kSizes)
        for (Where where : kScreens)
            for (Mode m : {Mode{true, false, false}, Mode{false, false, false}, Mode{true, true, false},
                           Mode{true, false, true}, Mode{false, false, true}}) {
                if (m.workers && size.w != 2048) continue;
                if (m.sse2 && size.w != 1280) continue;
                std::string name = std::string("BM_Screen/") + NameOf(where) + "/" + std::to_string(size.w) + "x" +
                                   std::to_string(size.h) + (m.full ? "/full" : "/idle") + (m.workers ? "/workers" : "") +
                                   (m.sse2 ? "/sse2" : "");
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) {
                    BM_Screen(s, where, size, m.full, m.workers, m.sse2);
                })
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.5);
            }
    benchmark::RegisterBenchmark("BM_Shots", BM_Shots)->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
