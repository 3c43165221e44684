// The character coloring screen as the app draws it: the shipped "Cat" picture (hand-drawn, split
// into its parts) as page 1 of Animals, on "Scene5_ColoringGameScreen" with its tool bar and
// palettes, the whole app on the headless host at 1280 x 960, on the calling thread alone.
//
//   BM_ColoringReady    from the screen's creation (the end of the closing transition) to the first
//                       frame where the child can color (the page wired and split):
//                       ready_app_ms (frames x 1/60 s, goal 1000), ready_wall_ms, slowest_frame_ms.
//   BM_ColoringFrame    one frame while a brush stroke moves over a part (only what changed is
//                       drawn), goal 4 ms; "/full" every frame drawn in full, goal 8 ms, and
//                       save_ms, the page's save on leaving (written whole in the call).
//
// Needs the baked content (ZORBEL_CONTENT_DIR). Build with -DZORBEL_BENCH=ON and run
// bench_coloring_screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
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
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SceneRendering.h"
#include "engine/gfx/scene/SpriteRenderer.h"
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
        _frame = RenderTexture::Make(W, H, 24);
        _frame->Create();
        Graphics::SetWindowTarget(_frame.get());
        HostOptions options;
        options.dataDir = _data.string();
        options.width = W;
        options.height = H;
        options.nosound = true;
        options.quiet = true;
        _host.Start(options, content::RegisterAll, content::FirstScene);
        Templates::Register("BenchPage", [](Entity& root) {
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
        });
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
        // The save on leaving: the page's picture written whole in the call.
        const Clock::time_point t = Clock::now();
        road->screen()->SaveCurrentCharacterState();
        state.counters["save_ms"] = Millis(Clock::now() - t);
    }
}
BENCHMARK(BM_ColoringFrame)->Arg(0)->Arg(1)->ArgName("full")->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
