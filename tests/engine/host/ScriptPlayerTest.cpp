/*
 * Plays timed input scripts through a headless engine run and checks on which frames the input,
 * the screenshots and the quit take effect. Commands go from InputScript::Parse into a
 * ScriptPlayer, whose Update must run before each HeadlessHost::StepFrame, and come out as what
 * Recorder reads from Input during that frame. The later runs hand a script file to RunHeadless,
 * which drives the frames itself, and the colours laid down by Painter tell which frame a saved
 * picture holds. What Recorder collects is static, so it can be read after the host has shut down
 * and has to be emptied before each test.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/host/App.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/InputScript.h"
#include "engine/host/Screenshot.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes down what Input showed on each frame.
struct Recorder : Behaviour {
    // Escape entries leave the mouse at zero, since only the frame and time matter for them.
    struct Seen { int64_t frame; float time; Vector3 mouse; };
    static inline std::vector<Seen> presses, releases, escapes;
    static inline std::vector<Vector3> dragPath;
    // The checks are independent of each other, so a press and a release reported in the same
    // frame would land in both lists.
    void OnFrame() override {
        if (Input::GetMouseButtonDown(0)) presses.push_back({Time::frameCount, Time::time, Input::mousePosition()});
        if (Input::GetMouseButtonUp(0)) releases.push_back({Time::frameCount, Time::time, Input::mousePosition()});
        if (Input::GetMouseButton(0)) dragPath.push_back(Input::mousePosition());
        if (Input::GetKeyDown(KeyCode::Escape)) escapes.push_back({Time::frameCount, Time::time, {}});
    }
    static void Clear() { presses.clear(); releases.clear(); escapes.clear(); dragPath.clear(); }
};

// Paints the window frame a known colour each frame: red rising with the frame number, so a
// screenshot tells which frame it shows.
struct Painter : Behaviour {
    void OnFrame() override {
        RenderTexture* rt = Graphics::windowTarget();
        // With no window target, or one whose buffers can't be created, the frame is left
        // unpainted rather than failing the run.
        if (!rt || !rt->EnsureCreated()) return;
        Color32* p = rt->colorBuffer8();
        // Red is the frame number cut to eight bits, so it identifies a frame only up to 255.
        // Green marks row 0 alone, which lets a test tell a picture that was turned upside down
        // from a correct one.
        for (int y = 0; y < rt->height(); ++y)
            for (int x = 0; x < rt->width(); ++x)
                p[x + y * rt->width()] = {static_cast<uint8_t>(Time::frameCount), static_cast<uint8_t>(y == 0 ? 255 : 0), 0, 255};
    }
};

// Gives each test an empty directory, cleared input and a "Start" scene holding one entity with
// both behaviours. The scene is only described here; the host or RunHeadless calls registerContent
// and opens it.
class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        // Tests within one process share the name, hence the removal before the directory is
        // created.
        dir = fs::temp_directory_path() / ("zorbel-script-test-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Recorder::Clear();
        InputInjector::Reset();
        options.headless = true;
        options.quiet = true;
        // The expected mouse rows below depend on this height: a script row y becomes 300 - 1 - y.
        options.width = 400;
        options.height = 300;
        options.dataDir = (dir / "data").string();
        app.firstScene = "Start";
        app.registerContent = [] {
            SceneManager::Register("Start", [] {
                Entity* e = Entity::Create("rec");
                e->AddComponent<Recorder>();
                e->AddComponent<Painter>();
            });
        };
    }
    void TearDown() override {
        // Console logging is switched on again for whatever test follows in this process.
        Log::SetConsole(true);
        fs::remove_all(dir);
    }
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is handed out.
    std::string WriteScript(const std::string& text) {
        std::string path = (dir / "script.txt").string();
        std::ofstream(path) << text;
        return path;
    }
    fs::path dir;
    HostOptions options;
    AppDefinition app;
};

}  // namespace

TEST_F(ScriptRun, CommandsLandOnTheirFramesWithTopLeftCoordinates) {
    // At 60 frames a second, 0.5 s is frame 30 and 1.5 s is frame 90, while the f suffix gives a
    // frame number directly.
    auto r = InputScript::Parse(
        "at 0.5 tap 10 20\n"
        "at 60f key Escape\n"
        "at 1.5 drag 100 0 200 0 4f\n");
    ASSERT_TRUE(r.ok) << r.error;
    auto frame = RenderTexture::Make(options.width, options.height);
    // The target is passed as a raw pointer that this test owns, so it is taken away again before
    // the texture goes out of scope.
    Graphics::SetWindowTarget(frame.get());
    HeadlessHost host;
    host.Start(options, app.registerContent, app.firstScene);
    ScriptPlayer player(r.commands, HeadlessHost::kStep);
    // 120 frames run well past frame 95, where the last release is expected.
    for (int i = 0; i < 120; ++i) {
        // Update queues the input that the coming StepFrame then shows. In the other order each
        // command would be seen one frame late.
        player.Update();
        host.StepFrame();
    }
    EXPECT_TRUE(player.done());
    host.Shutdown();
    Graphics::SetWindowTarget(nullptr);

    ASSERT_EQ(Recorder::presses.size(), 2u);
    // "at 0.5" plays in the frame whose time reaches 0.5 s.
    EXPECT_EQ(Recorder::presses[0].frame, 30);
    EXPECT_FLOAT_EQ(Recorder::presses[0].time, 0.5f);
    // Row 20 from the top of a 300-pixel window is row 279 from the bottom.
    EXPECT_EQ(Recorder::presses[0].mouse, Vector3(10, 279, 0));
    // A tap holds the button for one frame, so its release follows on the next.
    EXPECT_EQ(Recorder::releases[0].frame, 31);
    ASSERT_EQ(Recorder::escapes.size(), 1u);
    EXPECT_EQ(Recorder::escapes[0].frame, 60);
    // The drag: down at frame 90, four moves, released on the frame after the last.
    EXPECT_EQ(Recorder::presses[1].frame, 90);
    // Script row 0 is the top row, 300 - 1 - 0 = 299 counted from the bottom.
    EXPECT_EQ(Recorder::presses[1].mouse, Vector3(100, 299, 0));
    ASSERT_EQ(Recorder::releases.size(), 2u);
    EXPECT_EQ(Recorder::releases[1].frame, 95);
    EXPECT_EQ(Recorder::releases[1].mouse, Vector3(200, 299, 0));
}

// The later command is written first. A player that kept to the order of the lines would hold the
// tap back until frame 20.
TEST_F(ScriptRun, OutOfOrderCommandsPlayByTime) {
    auto r = InputScript::Parse("at 20f key Escape\nat 10f tap 1 1\n");
    ASSERT_TRUE(r.ok);
    HeadlessHost host;
    host.Start(options, app.registerContent, app.firstScene);
    ScriptPlayer player(r.commands);
    for (int i = 0; i < 30; ++i) {
        player.Update();
        host.StepFrame();
    }
    host.Shutdown();
    ASSERT_EQ(Recorder::presses.size(), 1u);
    EXPECT_EQ(Recorder::presses[0].frame, 10);
    ASSERT_EQ(Recorder::escapes.size(), 1u);
    EXPECT_EQ(Recorder::escapes[0].frame, 20);
}

// Covers the whole path from script file to saved pictures: one is taken by a script command in
// mid-run, the other by the screenshot option when the run ends.
TEST_F(ScriptRun, HeadlessRunPlaysTheScriptTakesScreenshotsAndQuits) {
    std::string shot = (dir / "mid.png").string();
    options.script = WriteScript("at 10f screenshot " + shot + "\nat 40f quit\n");
    options.screenshot = (dir / "last.png").string();
    EXPECT_EQ(RunHeadless(options, app), 0);
    EXPECT_EQ(Time::frameCount, 40);  // stopped by the script's quit

    struct Case { std::string file; int red; };
    // Painter puts the frame number in red, so the pictures must read 10 and 40.
    for (const Case& c : std::vector<Case>{{shot, 10}, {options.screenshot, 40}}) {
        int w = 0, h = 0;
        std::vector<Color32> px;
        std::string error;
        ASSERT_TRUE(png::LoadFile(c.file, w, h, px, error)) << c.file << ": " << error;
        ASSERT_EQ(w, 400);
        ASSERT_EQ(h, 300);
        EXPECT_EQ(px[0].r, c.red) << c.file;
        // PNG files store the top row first, while the engine's buffers start at the bottom.
        // Saving and loading both have to turn the rows over; if just one did, the green row would
        // turn up at w * (h - 1).
        EXPECT_EQ(px[0].g, 255) << "bottom row stays the bottom row";
        EXPECT_EQ(px[w * (h - 1)].g, 0);
        EXPECT_EQ(px[0].a, 255);
    }
}

// The first line is valid and the second is not. The exit code 2, the line number in the log and
// the lack of any press show that the script is rejected as a whole, not played up to the bad
// line.
TEST_F(ScriptRun, ABadScriptIsRefusedBeforeTheRun) {
    options.script = WriteScript("at 1 tap 1 1\nat 2 wobble\n");
    LogCapture log;
    EXPECT_EQ(RunHeadless(options, app), 2);
    EXPECT_TRUE(log.Contains("line 2"));
    EXPECT_TRUE(Recorder::presses.empty());
}

TEST(Screenshot, SavesFloatBuffersAndRefusesEmptyOnes) {
    auto path = (fs::temp_directory_path() / ("zorbel-shot-" + std::to_string(::getpid()) + ".png")).string();
    RenderTexture f(3, 2, 0, RenderTextureFormat::ARGBFloat);
    std::string error;
    EXPECT_FALSE(Screenshot::Save(f, path, error));  // never created
    ASSERT_TRUE(f.Create());
    // Float channels are clamped to 0..1 and then rounded: 1.5 gives 255, 0.5 * 255 = 127.5 gives
    // 128, and -1 gives 0.
    f.colorBufferF()[1] = Color(1.5f, 0.5f, -1.0f, 1.0f);
    ASSERT_TRUE(Screenshot::Save(f, path, error)) << error;
    int w = 0, h = 0;
    std::vector<Color32> px;
    ASSERT_TRUE(png::LoadFile(path, w, h, px, error)) << error;
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(px[1].r, 255);
    EXPECT_EQ(px[1].g, 128);
    EXPECT_EQ(px[1].b, 0);
    EXPECT_EQ(px[1].a, 255);  // saved without alpha
    fs::remove(path);

    // Without a window target SaveWindow returns false, logs once and writes nothing. The earlier
    // file was removed above, so the final check can't be met by a leftover.
    Graphics::SetWindowTarget(nullptr);
    LogCapture log;
    EXPECT_FALSE(Screenshot::SaveWindow(path));
    EXPECT_EQ(log.Count("screenshot"), 1);
    EXPECT_FALSE(fs::exists(path));
}
