// The character coloring screen as the app draws it: the shipped "Cat" picture (hand-drawn, split
// into its parts) as page 1 of Animals, on "Scene5_ColoringGameScreen" with its tool bar and
// palettes, the whole app on the headless host at 1280 x 960, on the calling thread alone.
//
//   BM_ColoringReady    from the screen's creation (the end of the closing transition) to the first
//                       frame where the child can color (the page wired and split):
//                       ready_app_ms (frames x 1/60 s, goal 1000), ready_wall_ms, slowest_frame_ms.
//   BM_ColoringFrame    one frame while a brush stroke moves over a part (only what changed is
//                       drawn), goal 4 ms; "/full" every frame drawn in full, goal 8 ms, and
//                       save_ms, the page's save on leaving as the frame feels it (the render
//                       and the parts' read; the encodes and writes run on the engine's worker).
//   BM_ColoringMemory   the app at 2048 x 1536 and at 1024 x 768, with the app's own allocator
//                       settings: resident memory at home, and the growth once the screen shows
//                       its page (run it alone: a process keeps what an earlier benchmark freed);
//                       heap_*_MB the heap blocks in use, resampled_art_MB the resampled-art
//                       cache. Budgets 200 MB and 150 MB for the whole app.
//
// Measured (Release, one core, other builds sharing the machine): the frame while coloring fell
// from 5.0 ms median to 0.7 ms once the page's backdrop, placed anew each frame at the same
// values, stopped counting as a change (it damaged the whole window); in full 4.0 to 4.6 ms. The
// save on leaving held its frame 65 to 93 ms, now 20 to 40 ms. Memory, run alone, at 2048 x 1536:
// 204 MB at home and 302 MB with the page shown while this bench left glibc's mmap threshold
// floating (freed art stayed in the heap); with the app's fixed threshold 154 / 221 MB. The
// resampled-art cache held 45 MB of it: a backdrop drawn past the window's edges was kept whole
// (22.9 MB for a 12.6 MB window) and the cap was four windows. Cut to what lands on the window
// and three windows: 36 MB, 211 MB shown (heap in use 162 MB, the rest code and libraries).
// At 1024 x 768: 81 / 126 MB.
//
// Needs the baked content (ZORBEL_CONTENT_DIR). Build with -DZORBEL_BENCH=ON and run
// bench_coloring_screen.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "app/framework/SceneTransitionEventHandler.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "coloring/character_coloring/ColoringScreenHandler.h"
#include "content/Content.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/ScaledArt.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SceneRendering.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/host/App.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/InputInjector.h"
#include "engine/paint/PaintManager.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using ColoringGames::ColoringScreenHandler;
namespace Template = VoskBase::Core::GameTemplates::Coloring;
using Clock = std::chrono::steady_clock;

constexpr int W = 1280, H = 960;
// The page is drawn this wide in world units at scale 1; the screen shows it at scale 2.
constexpr float PageWorldWidth = 6.9f;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Press(const std::string& name) {
    Entity* e = FindEntity(name);
    if (Button* b = e ? e->GetComponent<Button>() : nullptr) b->Press();
}

// One run of the app with the bench page listed as Animals 1, on the coloring screen.
class ColoringRoad {
public:
    explicit ColoringRoad(int width = W, int height = H) : _width(width), _height(height) {}
    ~ColoringRoad() { Stop(); }

    bool Start() {
        const char* dir = std::getenv("ZORBEL_CONTENT_DIR");
        if (!dir || !fs::exists(fs::path(dir) / "catalog.json")) return false;
        _data = fs::temp_directory_path() / ("zorbel-coloring-bench-" + std::to_string(::getpid()));
        fs::remove_all(_data);
        fs::create_directories(_data);
        Catalog::Clear();
        Settings::Clear();
        VazeDuzOzadiv::SceneTransitionEventHandler::IsLoadAnimationComplete = false;
        _frame = RenderTexture::Make(_width, _height, 24);
        _frame->Create();
        Graphics::SetWindowTarget(_frame.get());
        HostOptions options;
        options.dataDir = _data.string();
        options.width = _width;
        options.height = _height;
        options.nosound = true;
        options.quiet = true;
        _host.Start(options, content::RegisterAll, content::FirstScene);
        Templates::Register(
            "BenchPage",
            [](Entity& root) {
            auto picture = Template::LoadLibraryPicture("Cat");
            if (!picture) return;
            Template::ShowLineArt(root, *picture);
            if (auto* r = root.GetComponent<SpriteRenderer>(); r && r->sprite && r->sprite->texture()) {
                const TexturePtr t = r->sprite->texture();
                r->sprite = Sprite::Create(t, Rect(0, 0, float(t->width()), float(t->height())), {0.5f, 0.5f},
                                           float(t->width()) / PageWorldWidth);
            }
            auto* page = root.AddComponent<Template::ColoringMultipleSprites>();
            page->UniqueId = "BenchPage";
            page->FillDuration = 0;
            },
            [] { Template::ReadLibraryPictureAhead("Cat"); });
        std::ofstream(_data / "bench-page.txt") << "BenchPage";
        AssetLocation loc;
        loc.address = "Assets/GamePrefabs/Coloring/Animals_1.prefab";
        loc.labels = {"GamePrefabs"};
        loc.kind = "Template";
        loc.file = _data / "bench-page.txt";
        Catalog::Add(loc);
        _host.RunSeconds(7);
        return std::string(SceneManager::GetActiveScene().name()) == "Scene1_HomeScreen";
    }

    // Opens the screen; the frames from its creation to the page being colorable.
    bool Open(int& frames, double& wallMs, double& slowestMs) {
        AppShell::GameSelectionManager::ColoringSelectedCategory = AppShell::Category::Animals;
        AppShell::GameSelectionManager::ColoringStickerIndex = 1;
        VazeDuzOzadiv::PluginManager::Instance->SwitchScene(ColoringScreenHandler::SceneName, true, 0.5f);
        for (int i = 0; i < 600 && !FindFirst<ColoringScreenHandler>(); ++i) _host.StepFrame();
        _screen = FindFirst<ColoringScreenHandler>();
        if (!_screen) return false;
        frames = 0;
        wallMs = slowestMs = 0;
        auto ready = [this] {
            return !_screen->IsLoading() && _screen->coloringManager() && _screen->coloringManager()->_loadComplete;
        };
        while (!ready() && frames < 3000) {
            const Clock::time_point t = Clock::now();
            _host.StepFrame();
            const double ms = Millis(Clock::now() - t);
            wallMs += ms;
            slowestMs = std::max(slowestMs, ms);
            ++frames;
            // Paced as a display paces the app, so the engine's worker has the time it would have.
            if (ms < 1000.0 / 60) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - ms));
        }
        _host.RunSeconds(2);  // the banner's second, the reveal's end
        return ready();
    }

    void Step() { _host.StepFrame(); }
    ColoringScreenHandler* screen() const { return _screen; }

    void Stop() {
        if (!_frame) return;
        _host.Shutdown();
        World::Reset();
        Graphics::SetWindowTarget(nullptr);
        _frame.reset();
        fs::remove_all(_data);
    }

private:
    int _width, _height;
    HeadlessHost _host;
    RenderTexturePtr _frame;
    fs::path _data;
    ColoringScreenHandler* _screen = nullptr;
};

void BM_ColoringReady(benchmark::State& state) {
    raster::SetWorkerThreads(0);
    int frames = 0, parts = 0;
    double wall = 0, slowest = 0;
    for (auto _ : state) {
        ColoringRoad road;
        if (!road.Start() || !road.Open(frames, wall, slowest)) {
            state.SkipWithError("the coloring screen was not reached (set ZORBEL_CONTENT_DIR)");
            return;
        }
        parts = int(road.screen()->coloringManager()->PaintManagers().size());
    }
    state.counters["ready_frames"] = frames;
    state.counters["ready_app_ms"] = frames * 1000.0 / 60.0;
    state.counters["ready_wall_ms"] = wall;
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["goal_ms"] = 1000;
    state.counters["parts"] = parts;
}
BENCHMARK(BM_ColoringReady)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory now, in MB (the pages the process holds).
double ResidentMB() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Heap blocks in use, in MB (what the app holds, without what the allocator keeps free).
double HeapMB() {
#if defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}

void BM_ColoringMemory(benchmark::State& state) {
    raster::SetWorkerThreads(0);
    KeepLargeBlocksMapped();  // as the app's own start does
    double home = 0, shown = 0, heapHome = 0, heapShown = 0, scaled = 0;
    for (auto _ : state) {
        ColoringRoad road(int(state.range(0)), int(state.range(1)));
        int frames = 0;
        double wall = 0, slowest = 0;
        if (!road.Start()) {
            state.SkipWithError("the home screen was not reached (set ZORBEL_CONTENT_DIR)");
            return;
        }
        home = ResidentMB();
        heapHome = HeapMB();
        if (!road.Open(frames, wall, slowest)) {
            state.SkipWithError("the coloring screen was not reached");
            return;
        }
        shown = ResidentMB();
        heapShown = HeapMB();
        scaled = double(raster::ScaledArt::stats().bytes) / (1024.0 * 1024.0);
    }
    state.counters["home_MB"] = home;
    state.counters["screen_growth_MB"] = shown - home;
    state.counters["resident_MB"] = shown;
    state.counters["heap_home_MB"] = heapHome;
    state.counters["heap_shown_MB"] = heapShown;
    state.counters["resampled_art_MB"] = scaled;
    state.counters["budget_MB"] = double(state.range(2));
}
// The road's goals: 150 MB at 1024 x 768, 200 MB at 2048 x 1536.
BENCHMARK(BM_ColoringMemory)->Args({2048, 1536, 200})->Args({1024, 768, 150})->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ColoringFrame(benchmark::State& state) {
    const bool full = state.range(0) != 0;
    raster::SetWorkerThreads(0);
    static ColoringRoad* road = nullptr;
    if (!road) {
        road = new ColoringRoad;  // left to the process's end, as the other screen benches do
        int frames = 0;
        double wall = 0, slowest = 0;
        if (!road->Start() || !road->Open(frames, wall, slowest)) {
            state.SkipWithError("the coloring screen was not reached (set ZORBEL_CONTENT_DIR)");
            return;
        }
        Press("BrushTool");
    }
    Template::ColoringMultipleSprites* page = road->screen()->coloringManager();
    const auto& parts = page->PaintManagers();
    if (parts.empty()) {
        state.SkipWithError("the page has no parts");
        return;
    }
    // The largest part, stroked back and forth about its centre.
    const PaintManager* biggest = nullptr;
    float area = 0;
    for (const auto& pm : parts)
        if (pm && pm->renderer() && pm->renderer()->bounds().size().x * pm->renderer()->bounds().size().y > area) {
            biggest = pm.get();
            area = pm->renderer()->bounds().size().x * pm->renderer()->bounds().size().y;
        }
    const Vector3 c = Camera::main()->WorldToScreenPoint(biggest->renderer()->bounds().center);
    InputInjector::TouchBegin(0, c.x, c.y);
    road->Step();
    std::vector<double> ms;
    int i = 0;
    for (auto _ : state) {
        const float dx = float((i++ % 20) - 10) * 2;
        InputInjector::TouchMove(0, c.x + dx, c.y + dx * 0.5f);
        if (full) SceneRendering::Invalidate();
        const Clock::time_point t = Clock::now();
        road->Step();
        const double f = Millis(Clock::now() - t);
        ms.push_back(f);
        state.SetIterationTime(f / 1000.0);
    }
    InputInjector::TouchEnd(0, c.x, c.y);
    road->Step();
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["frame_min_ms"] = ms.front();
        state.counters["frame_median_ms"] = ms[ms.size() / 2];
    }
    state.counters["goal_ms"] = full ? 8 : 4;
    if (full) {
        // The save on leaving: what the frame holds for (the writes end on the worker).
        const Clock::time_point t = Clock::now();
        road->screen()->SaveCurrentCharacterState();
        state.counters["save_ms"] = Millis(Clock::now() - t);
    }
}
BENCHMARK(BM_ColoringFrame)->Arg(0)->Arg(1)->ArgName("full")->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
