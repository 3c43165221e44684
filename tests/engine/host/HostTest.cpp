/*
 * Runs the host layer from the command line to shutdown: parsing options, applying log settings,
 * stepping scenes without a window, and a whole RunApp. The scenes are registered by callbacks and
 * hold small behaviours that leave their traces in static members, since the tests never get a
 * pointer to the instances. Log settings, the data folder and preferences are shared by the whole
 * process, so the tests use their own folders under the temp directory and turn the console back
 * on when they end.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/App.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostServices.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"

using namespace engine;

TEST(CommandLine, Options) {
    // A refused case that leaves out errorHas only has to give some message; the others pin the
    // part of it that tells the user what is wrong.
    struct Case { std::vector<const char*> args; bool ok; std::string errorHas = {}; };
    // The size limits are inclusive: 320x240 and 8192x8192 pass, while one pixel less or more in a
    // single dimension fails. A number too big to read, a sign or trailing text counts as a bad
    // format, not as a size out of range.
    for (const Case& c : std::vector<Case>{
             {{"app", "--headless", "--frames", "120"}, true},
             {{"app", "--size", "800x600", "--nosound", "--offline"}, true},
             {{"app", "--size", "320x240"}, true},
             {{"app", "--size", "8192x8192"}, true},
             {{"app", "--set", "a.b=1", "--datadir", "/tmp/x"}, true},
             {{"app", "--verbose", "--quiet"}, true},
             {{"app", "--frames"}, false},
             {{"app", "--frames", "-5"}, false},
             {{"app", "--size", "10x10"}, false, "10x10 is too small: the window is at least 320x240"},
             {{"app", "--size", "319x600"}, false, "at least 320x240"},
             {{"app", "--size", "8193x600"}, false, "8193x600 is too large: the window is at most 8192x8192"},
             {{"app", "--size", "800x20000"}, false, "at most 8192x8192"},
             {{"app", "--size", "99999999999x600"}, false, "WIDTHxHEIGHT"},
             {{"app", "--size", "800x600junk"}, false, "WIDTHxHEIGHT"},
             {{"app", "--size", "+800x600"}, false, "WIDTHxHEIGHT"},
             {{"app", "--size", "800"}, false, "WIDTHxHEIGHT"},
             {{"app", "--set", "=1"}, false},
             {{"app", "--what"}, false},
         }) {
        // Fresh options for each case, so nothing set by one command line carries over to the
        // next.
        HostOptions o;
        std::string err;
        EXPECT_EQ(ParseCommandLine(static_cast<int>(c.args.size()), c.args.data(), o, err), c.ok) << c.args.back();
        if (!c.ok) {
            EXPECT_FALSE(err.empty());
            EXPECT_NE(err.find(c.errorHas), std::string::npos) << err;
        }
    }
    HostOptions o;
    std::string err;
    const char* a[] = {"app", "--headless", "--frames", "7", "--size", "800x600", "--set", "k=v=w", "--verbose"};
    ASSERT_TRUE(ParseCommandLine(9, a, o, err));
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.frames, 7);
    EXPECT_EQ(o.width, 800);
    EXPECT_TRUE(o.sizeGiven);  // only an asked-for size is held to the displays
    ASSERT_EQ(o.settings.size(), 1u);
    // Only the first equals sign parts key from value, so "k=v=w" gives the key k and the value
    // "v=w".
    EXPECT_EQ(o.settings[0].second, "v=w");
    // The help names the real limits and the new switch.
    std::string usage = UsageText("app");
    for (const char* text : {"--verbose", "320x240", "8192x8192", "~/.local/state/app"})
        EXPECT_NE(usage.find(text), std::string::npos) << text;
}

TEST(CommandLine, TerminalShowsProblemsUnlessVerboseAndNothingWhenQuiet) {
    // Quiet wins over verbose. On the terminal an info line has no prefix, unlike warnings and
    // errors, and unlike the log file, where it starts with "info: ".
    struct Case { bool quiet, verbose; std::string shown; };
    for (const Case& c : std::vector<Case>{
             {false, false, "warning: w\nerror: e\n"},
             {false, true, "i\nwarning: w\nerror: e\n"},
             {true, false, ""},
             {true, true, ""},
         }) {
        HostOptions o;
        o.quiet = c.quiet;
        o.verbose = c.verbose;
        HostServices::ApplyLogOptions(o);
        // Made anew in each round, so it holds just the three lines logged below. It counts them
        // even when quiet keeps them all off the terminal.
        LogCapture all;
        ::testing::internal::CaptureStderr();
        Log::Info("i");
        Log::Warning("w");
        Log::Error("e");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.shown) << c.quiet << c.verbose;
        EXPECT_EQ(all.Lines().size(), 3u) << "the sinks get every line";
    }
    // The last case leaves the console silenced, which would carry over into later tests.
    Log::SetConsole(true);
}

namespace {
struct Counter : Behaviour {
    static inline int frames = 0;
    // The value is written halfway through the 60 frames and not saved here, so finding it
    // afterwards depends on the save made by the host.
    void OnFrame() override { ++frames; if (Time::frameCount == 30) Prefs::SetInt("seen", 30); }
};
}  // namespace

TEST(HeadlessHost, RunsTheFirstSceneWithAFixedStepAndSavesAtQuit) {
    auto dir = std::filesystem::temp_directory_path() / "zorbel-host-test";
    // A preferences file left by an earlier run would satisfy the exists() check below without
    // anything being saved.
    std::filesystem::remove_all(dir);
    HostOptions o;
    o.headless = true;
    o.frames = 60;
    o.dataDir = dir.string();
    o.quiet = true;
    AppDefinition app;
    app.firstScene = "Start";
    app.registerContent = [] { SceneManager::Register("Start", [] { Entity::Create("c")->AddComponent<Counter>(); }); };
    Counter::frames = 0;
    EXPECT_EQ(RunHeadless(o, app), 0);
    EXPECT_EQ(Counter::frames, 60);
    // 60 frames of 1/60 second make exactly one second, however long the run really took.
    EXPECT_FLOAT_EQ(Time::time, 1.0f);
    EXPECT_TRUE(std::filesystem::exists(dir / Prefs::FileName));
    // Drops the values held in memory, so that the 30 read next has to come from the file.
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("seen"), 30);

    // The same seed gives the same run.
    HeadlessHost a;
    a.Start(o, app.registerContent, "Start");
    // Drawn from about a billion values, so two equal draws are hardly chance: the second Start
    // must have set the generator back.
    int first = Random::Range(0, 1 << 30);
    a.Start(o, app.registerContent, "Start");
    EXPECT_EQ(Random::Range(0, 1 << 30), first);
    Log::SetConsole(true);
    std::filesystem::remove_all(dir);
}

TEST(HeadlessHost, QuitRequestEndsTheRun) {
    HostOptions o;
    o.quiet = true;
    o.dataDir = (std::filesystem::temp_directory_path() / "zorbel-host-quit").string();
    HeadlessHost h;
    h.Start(o, [] { SceneManager::Register("Q", [] {}); }, "Q");
    h.RunFrames(3);
    Application::Quit();
    EXPECT_TRUE(h.RunUntilQuit(10));
    // Three frames ran before the request, and one more runs before the loop sees it and stops,
    // well short of the limit of 10.
    EXPECT_EQ(h.frames(), 4);
    h.Shutdown();
    Log::SetConsole(true);
}

namespace {
// Waits for good, holding what a scene switch would (the next scene's data) in its frame.
struct Loader : Behaviour {
    // Watches the data without owning it, so it expires at the moment the last owner is gone.
    static inline std::weak_ptr<int> held;
    // Taking the pointer by value puts it in the coroutine's frame, which lives as long as the
    // routine is suspended. The condition never comes true, so only destroying the frame can
    // release the data.
    static Routine Hold(std::shared_ptr<int> data) {
        WaitUntil never = Until([] { return false; });
        co_await never;
        (void)data;
    }
    void OnFirstFrame() override {
        auto data = std::make_shared<int>(7);
        held = data;
        // Moved, not copied, so the routine is left as the only owner once this method returns.
        StartRoutine(Hold(std::move(data)));
    }
};
}  // namespace

TEST(HeadlessHost, RoutinesSuspendedAtTheEndAreFreed) {
    // Quitting in the middle of a load used to leave its routine's frame, and all it held, behind.
    struct Case { const char* name; std::function<void(HeadlessHost&)> end; };
    for (const Case& c : std::vector<Case>{
             {"host shutdown", [](HeadlessHost& h) { h.Shutdown(); }},
             {"world reset", [](HeadlessHost& h) { World::Reset(); h.Shutdown(); }},
         }) {
        SCOPED_TRACE(c.name);
        HostOptions o;
        o.quiet = true;
        o.dataDir = (std::filesystem::temp_directory_path() / "zorbel-host-free").string();
        HeadlessHost h;
        h.Start(o, [] { SceneManager::Register("L", [] { Entity::Create("l")->AddComponent<Loader>(); }); }, "L");
        h.RunFrames(3);
        // An empty weak_ptr also counts as expired, so without this check the test would pass even
        // if the routine had never started.
        ASSERT_FALSE(Loader::held.expired());
        c.end(h);
        EXPECT_TRUE(Loader::held.expired());
        Log::SetConsole(true);
    }
}

namespace {
struct Chatter : Behaviour {
    void OnFirstFrame() override {
        Log::Info("chatter info");
        Log::Warning("chatter warning");
    }
};
}  // namespace

// The whole road of a run's log: the terminal gets the warning, the file beside the moved data
// folder gets both lines, and nothing is written to the real state folder.
TEST(RunApp, LogsEveryLineBesideTheDataAndOnlyProblemsToTheTerminal) {
    // The process id keeps runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("zorbel-runapp-log-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    AppDefinition app;
    app.program = "probe-app";
    app.firstScene = "Chat";
    app.registerContent = [] { SceneManager::Register("Chat", [] { Entity::Create("c")->AddComponent<Chatter>(); }); };
    // argv below keeps a pointer into this string, so it must outlive the RunApp call.
    std::string data = (dir / "data").string();
    const char* argv[] = {"probe-app", "--headless", "--frames", "3", "--nosound", "--datadir", data.c_str()};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunApp(7, argv, app), 0);
    std::string terminal = ::testing::internal::GetCapturedStderr();
    // RunApp set the console and the data folder for the whole process; both are put back before
    // the results are checked.
    Log::SetConsole(true);
    Paths::SetDataFolder({});
    EXPECT_NE(terminal.find("warning: chatter warning"), std::string::npos) << terminal;
    EXPECT_EQ(terminal.find("chatter info"), std::string::npos) << terminal;

    // The log takes its name from the program given in the definition, not from the test.
    std::ifstream in(dir / "data" / "probe-app.log");
    std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* line : {"info: probe-app " ZORBEL_VERSION " starts", "info: chatter info", "warning: chatter warning"})
        EXPECT_NE(file.find(line), std::string::npos) << line << "\n" << file;
    std::filesystem::remove_all(dir);
}
