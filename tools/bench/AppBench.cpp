// The app itself on the headless host: start-up to the first home frame, the switch from the
// splash to a touchable home screen, and the peak memory of the main road. Needs
// ZORBEL_CONTENT_DIR (the baked content folder). Release build (-O3).
//
// Start-up runs in this process on the headless host, paced and on the real clock as the windowed
// host runs it (60 frames a second, work on other threads not waited for): every frame is timed,
// interleaved with a memcpy of the window frame's bytes.
//   startup_ms        host start to the first home frame, the frames' own work only
//   paced_startup_s   the same in real time (the splash clip plays in real time)
//   toHomeFrame_s     paced, from the end of the splash clip to the first home frame
//   toTouch_s         paced, from the end of the splash clip to the first home frame that takes
//                     touches (goal 0.8 s)
//   build_ms, build_x_memcpy  the frame that builds the home screen, and over a frame's memcpy
//
// The road runs the shipped binary as a child (.ci/road.script: splash, home, settings and the
// parental gate, both hubs, the lab, the coloring selection and a page colored, home) and reads
// its peak resident memory. Goals: 150 MB at
// 1024 x 768, 200 MB at 2048 x 1536; left_MB is what the goal leaves. page_MB is what one
// coloring page would add at its baked 2048 x 1536: its line art and colour reference, one
// full-page backdrop layer and 29 more region layers, and 19 undo states, each region-sized,
// every region layer at the mean bounds of the shipped pages' parts (measured from their
// Picture.json). page_shown_MB is the same page held at the window's scale.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/framework/PluginManager.h"
#include "app/framework/TouchBlockHandler.h"
#include "app/screens/ColoringSelectionScreenHandler.h"
#include "content/Content.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/core/Time.h"
#include "engine/host/App.h"
#include "engine/host/FramePacer.h"
#include "engine/host/HeadlessHost.h"
#include "engine/core/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonValue.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* HomeScene = "Scene1_HomeScreen";
constexpr double FrameSeconds = 1.0 / 60;

fs::path TempFolder(const char* what) {
    fs::path dir = fs::temp_directory_path() / (std::string("zorbel-bench-") + what + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

bool TouchBlocked() {
    auto* pm = VazeDuzOzadiv::PluginManager::Instance.get();
    auto* block = pm ? pm->touchBlockHandler() : nullptr;
    return block && block->IsTouchEnabled();  // reads true while blocked
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The app in this process, on the headless host: false (the benchmark skipped) without content.
bool ReadyToRunTheApp(benchmark::State& state) {
    if (!std::getenv("ZORBEL_CONTENT_DIR")) {
        state.SkipWithError("set ZORBEL_CONTENT_DIR to the baked content");
        return false;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::KeepLargeBlocksMapped();
    return true;
}

void BM_StartupToHome(benchmark::State& state) {
    if (!ReadyToRunTheApp(state)) return;
    std::vector<double> startup, pacedStartup, toHome, toTouch, build, buildMemcpy;
    for (auto _ : state) {
        fs::path data = TempFolder("startup");
        engine::HostOptions options;
        options.dataDir = data.string();
        options.settings.push_back({"links.dryRun", "true"});
        auto window = engine::RenderTexture::Make(options.width, options.height, 24);
        window->Create();
        engine::Graphics::SetWindowTarget(window.get());
        std::vector<uint8_t> copy(size_t(options.width) * options.height * 4);

        const Clock::time_point start = Clock::now();
        engine::HeadlessHost host;
        host.Start(options, content::RegisterAll, content::FirstScene);
        // As the windowed host runs: work on other threads is not waited for, and frames are
        // paced to 60 a second (the headless step stays 1/60 s).
        engine::Time::simulatedClock = false;
        engine::FramePacer pacer;
        double paced = 0, work = 0, pacedAtClipEnd = -1, pacedAtHome = -1;
        bool atHome = false;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const Clock::time_point t0 = Clock::now();
            host.StepFrame();
            const Clock::time_point t1 = Clock::now();
            std::memcpy(copy.data(), window->colorBuffer8(), copy.size());
            benchmark::ClobberMemory();
            const Clock::time_point t2 = Clock::now();
            const double seconds = std::chrono::duration<double>(t1 - t0).count();
            work += seconds;
            pacer.WaitForNextFrame(FrameSeconds);
            paced = std::chrono::duration<double>(Clock::now() - start).count();
            // The switch to home blocks touch as it starts, on the frame the clip ends.
            if (pacedAtClipEnd < 0 && !atHome && TouchBlocked()) pacedAtClipEnd = paced - seconds;
            if (!atHome && engine::SceneManager::GetActiveScene().name() == HomeScene) {
                atHome = true;
                pacedAtHome = paced;
                startup.push_back(work * 1000);
                pacedStartup.push_back(paced);
                build.push_back(seconds * 1000);
                buildMemcpy.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
            }
            if (atHome && !TouchBlocked()) {
                if (pacedAtClipEnd >= 0) {
                    toHome.push_back(pacedAtHome - pacedAtClipEnd);
                    toTouch.push_back(paced - pacedAtClipEnd);
                }
                break;
            }
        }
        host.Shutdown();
        engine::Graphics::SetWindowTarget(nullptr);
        fs::remove_all(data);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (toTouch.empty()) {
        state.SkipWithError("the home screen never took touches");
        return;
    }
    state.counters["startup_ms"] = Median(startup);
    state.counters["startup_ms_min"] = *std::min_element(startup.begin(), startup.end());
    state.counters["paced_startup_s"] = Median(pacedStartup);
    state.counters["toHomeFrame_s"] = Median(toHome);
    state.counters["toTouch_s"] = Median(toTouch);
    state.counters["build_ms"] = Median(build);
    state.counters["build_x_memcpy"] = Median(build) / std::max(1e-6, Median(buildMemcpy));
}
BENCHMARK(BM_StartupToHome)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The mean share of the page its parts' bounds cover, the full-page backdrop left out.
double MeanPartShare() {
    const char* dir = std::getenv("ZORBEL_CONTENT_DIR");
    double sum = 0;
    int parts = 0;
    std::error_code ec;
    for (const auto& page : fs::directory_iterator(fs::path(dir) / "pictures", ec)) {
        auto text = engine::ReadTextFile(page.path() / "Picture.json");
        if (!text) continue;
        engine::JsonParseResult doc = engine::JsonValue::Parse(*text);
        if (!doc.ok) continue;
        const double area = doc.value["width"].AsDouble() * doc.value["height"].AsDouble();
        for (const engine::JsonValue& p : doc.value["parts"].items()) {
            const engine::JsonValue& r = p["rect"];
            const double share = r[2].AsDouble() * r[3].AsDouble() / std::max(1.0, area);
            if (share > 0.95) continue;
            sum += share;
            ++parts;
        }
    }
    return parts ? sum / parts : 0;
}

// The road's taps are pixels of a 1024 x 768 window; a larger window has its buttons further out.
std::string ScaledRoad(const fs::path& out, int width, int height) {
    auto text = engine::ReadTextFile(ZORBEL_ROAD_SCRIPT);
    if (!text) return {};
    std::istringstream in(*text);
    std::ostringstream scaled;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string at, time, verb;
        double x = 0, y = 0;
        if (words >> at >> time >> verb && verb == "tap" && words >> x >> y) {
            scaled << "at " << time << " tap " << x * width / 1024 << " " << y * height / 768 << "\n";
        } else {
            scaled << line << "\n";
        }
    }
    return engine::WriteFileAtomic(out, std::string_view(scaled.str())) ? out.string() : std::string();
}

// Args: window width and height, the goal in MB.
void BM_RoadPeakMemory(benchmark::State& state) {
    if (!std::getenv("ZORBEL_CONTENT_DIR")) {
        state.SkipWithError("set ZORBEL_CONTENT_DIR to the baked content");
        return;
    }
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    const double goal = double(state.range(2));
    double peak = 0;
    for (auto _ : state) {
        fs::path data = TempFolder("road");
        const std::string dataDir = data.string(), log = (data / "log").string();
        const std::string script = ScaledRoad(data / "road.script", int(state.range(0)), int(state.range(1)));
        if (script.empty()) {
            state.SkipWithError("cannot read the road script");
            return;
        }
        // --verbose: the road's scene lines are info lines, which the terminal shows only then.
        std::vector<std::string> args = {ZORBEL_APP_BINARY, "--headless", "--verbose", "--frames", "4200",
                                         "--size", size, "--script", script, "--datadir", dataDir,
                                         "--set", "links.dryRun=true"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        const Clock::time_point start = Clock::now();
        pid_t pid = 0;
        int status = 0;
        rusage usage{};
        const bool ran = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0 &&
                         wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        posix_spawn_file_actions_destroy(&files);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        auto text = engine::ReadTextFile(log);
        fs::remove_all(data);
        if (!ran || !text || text->find("stack scene is : Scene17_LabSelectionScreen") == std::string::npos ||
            text->find("stack scene is : Scene5_ColoringGameScreen") == std::string::npos) {
            state.SkipWithError("the road did not run to its end");
            return;
        }
        peak = double(usage.ru_maxrss) / 1024;  // kB
    }
    const double page = 2048.0 * 1536 * 4 / (1024 * 1024);
    const double share = MeanPartShare();
    const double pages = 2 + 1 + 29 * share + 19 * share;
    const double shown = std::min(1.0, double(state.range(0)) / 2048) * std::min(1.0, double(state.range(1)) / 1536);
    state.counters["peak_MB"] = peak;
    state.counters["goal_MB"] = goal;
    state.counters["left_MB"] = goal - peak;
    state.counters["page_MB"] = pages * page;
    state.counters["page_shown_MB"] = pages * page * shown;
    state.counters["part_share"] = share;
}
BENCHMARK(BM_RoadPeakMemory)
    ->Args({1024, 768, 150})
    ->Args({2048, 1536, 200})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The resident memory of this process, in MB.
double ResidentMB() {
    auto text = engine::ReadTextFile("/proc/self/status");
    if (!text) return 0;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        double kb = 0;
        if (words >> key >> kb && key == "VmRSS:") return kb / 1024;
    }
    return 0;
}

// The coloring selection opened from home, paced on the real clock as the windowed host runs:
// every frame from the tap's switch to the screen's reveal is timed. It runs after the road: a child
// spawned from this process starts its peak at this process's size.
//   longest_ms   the longest frame of the switch and the build (goal: no frame a child notices)
//   build_s      from the switch to the reveal
//   rss_MB       resident memory once the screen shows; home_MB before the switch
// Args: window width and height.
void BM_ColoringSelectionBuild(benchmark::State& state) {
    if (!ReadyToRunTheApp(state)) return;
    std::vector<double> longest, build, rss, home;
    for (auto _ : state) {
        fs::path data = TempFolder("selection");
        engine::HostOptions options;
        options.dataDir = data.string();
        options.width = int(state.range(0));
        options.height = int(state.range(1));
        options.settings.push_back({"links.dryRun", "true"});
        auto window = engine::RenderTexture::Make(options.width, options.height, 24);
        window->Create();
        engine::Graphics::SetWindowTarget(window.get());
        engine::HeadlessHost host;
        host.Start(options, content::RegisterAll, content::FirstScene);
        engine::Time::simulatedClock = false;
        engine::FramePacer pacer;
        const Clock::time_point begin = Clock::now();
        auto step = [&] {
            const Clock::time_point t0 = Clock::now();
            host.StepFrame();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            pacer.WaitForNextFrame(FrameSeconds);
            return ms;
        };
        auto at = [](const char* scene) { return engine::SceneManager::GetActiveScene().name() == scene; };
        while (!(at(HomeScene) && !TouchBlocked()) && Clock::now() - begin < std::chrono::seconds(60)) step();
        for (int i = 0; i < 30; ++i) step();  // home settles
        home.push_back(ResidentMB());
        auto* pm = VazeDuzOzadiv::PluginManager::Instance.get();
        if (!pm) break;
        pm->SwitchScene(AppShell::ColoringSelectionScreenHandler::ColoringScene, true, 0.5f);
        const Clock::time_point start = Clock::now();
        double worst = 0;
        for (;;) {
            worst = std::max(worst, step());
            auto* s = engine::FindFirst<AppShell::ColoringSelectionScreenHandler>();
            if ((s && s->isBuilt()) || Clock::now() - start > std::chrono::seconds(30)) break;
        }
        build.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        longest.push_back(worst);
        for (int i = 0; i < 60; ++i) step();  // the reveal and the first tab's pictures
        rss.push_back(ResidentMB());
        host.Shutdown();
        engine::Graphics::SetWindowTarget(nullptr);
        fs::remove_all(data);
        state.SetIterationTime(build.back());
    }
    if (longest.empty()) {
        state.SkipWithError("the app never reached home");
        return;
    }
    state.counters["longest_ms"] = Median(longest);
    state.counters["build_s"] = Median(build);
    state.counters["rss_MB"] = Median(rss);
    state.counters["home_MB"] = Median(home);
}
BENCHMARK(BM_ColoringSelectionBuild)
    ->Args({1024, 768})
    ->Args({2048, 1536})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
