/*
 * Runs the whole windowed host and looks at it from inside. RunProbe starts an app whose one scene
 * holds a probe behaviour; the probe pushes SDL events or reads sizes on chosen frames, keeps the
 * results in static members and quits, and the test compares them once the run is over. Other
 * tests start the host without usable video and expect an exit code and a logged reason. The key
 * mapping, the display check and the full-screen shortcut are also tested directly, without a
 * window.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/ScreenSaver.h"
#include "engine/core/Time.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/host/window/DisplayCheck.h"
#include "engine/host/window/SdlKeys.h"
#include "engine/host/window/WindowedHost.h"
#include "engine/input/Input.h"
#include "tests/support/ScopedEnv.h"

using namespace engine;
namespace fs = std::filesystem;

// Two SDL keys may lead to one engine key: both Escape and the back key give Escape. Keys without
// a counterpart, such as F13, must give None and not some neighbouring value.
TEST(SdlKeys, MapsTheKeysTheAppReads) {
    struct Case { SDL_Keycode sdl; KeyCode key; };
    for (const Case& c : std::vector<Case>{
             {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_a, KeyCode::A},
             {SDLK_z, KeyCode::Z}, {SDLK_0, KeyCode::Alpha0}, {SDLK_9, KeyCode::Alpha9},
             {SDLK_F1, KeyCode::F1}, {SDLK_F12, KeyCode::F12}, {SDLK_KP_0, KeyCode::Keypad0},
             {SDLK_KP_9, KeyCode::Keypad9}, {SDLK_RETURN, KeyCode::Return}, {SDLK_LEFT, KeyCode::LeftArrow},
             {SDLK_RGUI, KeyCode::RightCommand}, {SDLK_BACKQUOTE, KeyCode::BackQuote},
             {SDLK_CAPSLOCK, KeyCode::None}, {SDLK_F13, KeyCode::None},
         }) {
        EXPECT_EQ(KeyCodeFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    }
}

namespace {

// Runs a windowed app whose one scene holds a Probe behaviour, in a data folder of its own, for at
// most o.frames frames; the exit code.
template <class Probe>
int RunProbe(const char* title, HostOptions o) {
    // The process id keeps test programs running side by side out of each other's data.
    auto dir = fs::temp_directory_path() / (std::string("zorbel-window-test-") + std::to_string(::getpid()));
    o.quiet = true;
    o.nosound = true;
    o.dataDir = dir.string();
    AppDefinition app;
    app.title = title;
    // Must be the same name as the one registered below, or the host finds no scene to start with.
    app.firstScene = "Probe";
    app.registerContent = [] { SceneManager::Register("Probe", [] { Entity::Create("p")->AddComponent<Probe>(); }); };
    // The flag is static and stays set after a run that quit, so it is cleared before the next
    // one.
    Application::quitRequested = false;
    const int code = RunWindowed(o, app);
    // Turns console logging on for the tests that follow the quiet run.
    Log::SetConsole(true);
    fs::remove_all(dir);
    return code;
}

// Pushes window-system events from inside the running app and writes down what Input made of
// them on the following frames.
struct Prober : Behaviour {
    // Static because the host creates the probe itself and the scene is gone when the test reads
    // the results.
    static inline std::vector<std::string> seen;
    static inline Vector3 pressAt;
    static inline bool focusedAt9 = true;
    static inline int screenW = 0, screenH = 0, frameW = 0, frameH = 0;

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on failure, so just 1 will do.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event Mouse(uint32_t type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = 1;
        return e;
    }
    static SDL_Event KeyEvent(uint32_t type, SDL_Keycode k, bool repeat) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }

    // Input is read before anything is pushed, so an event pushed on frame 3 shows up as "down@4".
    // Each event gets a frame of its own to keep the order clear.
    void OnFrame() override {
        int64_t f = Time::frameCount;
        if (Input::GetMouseButtonDown(0)) { seen.push_back(Str("down@", f)); pressAt = Input::mousePosition(); }
        if (Input::GetMouseButtonUp(0)) seen.push_back(Str("up@", f));
        if (Input::GetKeyDown(KeyCode::Escape)) seen.push_back(Str("esc@", f));
        if (Input::GetKeyUp(KeyCode::Escape)) seen.push_back(Str("escup@", f));
        if (f == 3) Push(Mouse(SDL_MOUSEBUTTONDOWN, 30, 40));
        if (f == 4) Push(Mouse(SDL_MOUSEBUTTONUP, 30, 40));
        if (f == 5) Push(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, false));
        if (f == 6) Push(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true));  // auto-repeat: no new press
        if (f == 7) Push(KeyEvent(SDL_KEYUP, SDLK_ESCAPE, false));
        if (f == 8) {
            SDL_Event r{};
            r.type = SDL_WINDOWEVENT;
            r.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
            r.window.data1 = 800;
            r.window.data2 = 600;
            // The event is queued as a copy, so r can be changed and pushed again for the loss of
            // focus.
            Push(r);
            r.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            Push(r);
        }
        if (f == 9) {
            // One frame after the resize and the loss of focus were pushed, both must have taken
            // effect.
            focusedAt9 = Application::isFocused;
            screenW = Screen::width;
            screenH = Screen::height;
            // Without a window target the sizes stay 0 and the test's comparison fails, instead of
            // the probe crashing.
            if (RenderTexture* rt = Graphics::windowTarget()) { frameW = rt->width(); frameH = rt->height(); }
            SDL_Event q{};
            q.type = SDL_QUIT;
            Push(q);
        }
    }
};

}  // namespace

TEST(WindowedHost, SdlEventsReachInputAndQuitEndsTheRun) {
    HostOptions o;
    o.width = 640;
    o.height = 480;
    o.frames = 300;  // a safety net: the pushed quit should end it long before
    // The list is static, so entries from an earlier run in the same process would spoil the
    // comparison.
    Prober::seen.clear();

    EXPECT_EQ(RunProbe<Prober>("Window Test", o), 0);
    EXPECT_TRUE(Application::quitRequested);
    EXPECT_EQ(Time::frameCount, 10);  // the quit pushed on frame 9 ends frame 10
    // Each entry comes one frame after its push. There is no "esc@7", which shows that the
    // repeated key on frame 6 was not taken as a new press.
    EXPECT_EQ(Prober::seen, (std::vector<std::string>{"down@4", "up@5", "esc@6", "escup@8"}));
    // Row 40 from the top of a 480-pixel window is row 439 from the bottom.
    EXPECT_EQ(Prober::pressAt, Vector3(30, 439, 0));
    // A resize reaches the screen size and the frame buffer; losing focus reaches the app.
    EXPECT_EQ(Prober::screenW, 800);
    EXPECT_EQ(Prober::screenH, 600);
    EXPECT_EQ(Prober::frameW, 800);
    EXPECT_EQ(Prober::frameH, 600);
    EXPECT_FALSE(Prober::focusedAt9);
    EXPECT_EQ(Graphics::windowTarget(), nullptr);  // the host let go of its frame buffer
    // The probe made the app lose focus, and this global flag would carry over into later tests.
    Application::isFocused = true;
}

TEST(WindowedHost, NoVideoIsAnErrorNotACrash) {
    // SDL knows no driver of this name, so starting its video fails.
    test_support::ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    HostOptions o;
    o.quiet = true;
    o.frames = 5;
    AppDefinition app;
    LogCapture log;
    EXPECT_EQ(RunWindowed(o, app), 1);
    EXPECT_TRUE(log.Contains("window"));
}

namespace {

// Writes down, once the app is running, what size the screen, the frame buffer and the display
// have, then quits.
struct SizeProbe : Behaviour {
    static inline int screenW = 0, screenH = 0, frameW = 0, frameH = 0, displayW = 0, displayH = 0;
    void OnFrame() override {
        // Acts on a single frame, when the window and its frame buffer are already set up.
        if (Time::frameCount != 2) return;
        screenW = Screen::width;
        screenH = Screen::height;
        if (RenderTexture* rt = Graphics::windowTarget()) { frameW = rt->width(); frameH = rt->height(); }
        SDL_Rect d{};
        // Asked during the run, while SDL's video is up. The call returns 0 on success; otherwise
        // the sizes keep their old values.
        if (SDL_GetDisplayBounds(0, &d) == 0) { displayW = d.w; displayH = d.h; }
        Application::Quit();
    }
};

}  // namespace

TEST(WindowedHost, FrameBufferIsTheDisplayInFullScreenAndTheAskedSizeInAWindow) {
    struct Case { bool fullscreen; int width, height; };
    // The full-screen case asks for 640 x 480 but must get the size of the display. The window
    // case must get the 800 x 600 it asked for.
    for (const Case& c : std::vector<Case>{{true, 640, 480}, {false, 800, 600}}) {
        SCOPED_TRACE(c.fullscreen ? "fullscreen" : "windowed");
        HostOptions o;
        o.fullscreen = c.fullscreen;
        o.width = c.width;
        o.height = c.height;
        o.frames = 60;
        // Clears what the run before left behind. If the probe did not run in the window case,
        // screenW would be 0 instead of 800 and the test would fail.
        SizeProbe::screenW = SizeProbe::frameW = SizeProbe::displayW = 0;

        EXPECT_EQ(RunProbe<SizeProbe>("Size Test", o), 0);
        EXPECT_TRUE(Application::quitRequested);
        int wantW = c.fullscreen ? SizeProbe::displayW : c.width;
        int wantH = c.fullscreen ? SizeProbe::displayH : c.height;
        // A display width of 0 would mean that the probe learned nothing, and comparing zeros
        // would prove nothing.
        EXPECT_GT(wantW, 0);
        EXPECT_EQ(SizeProbe::screenW, wantW);
        EXPECT_EQ(SizeProbe::screenH, wantH);
        EXPECT_EQ(SizeProbe::frameW, wantW);
        EXPECT_EQ(SizeProbe::frameH, wantH);
        EXPECT_EQ(Screen::fullScreen, c.fullscreen);
    }
    Screen::fullScreen = false;
}

TEST(DisplayCheck, AWindowNeedsADisplayUnlessADriverIsAskedFor) {
    // env holds the driver asked for, the X11 display, the Wayland display and whether Wayland's
    // default socket exists. chosen is the driver SDL took, empty if that is not known yet.
    struct Case {
        const char* name;
        DisplayEnvironment env;
        const char* chosen;
        bool opens;
    };
    const Case cases[] = {
        {"nothing set", {}, "", false},
        {"nothing set, SDL fell back", {}, "offscreen", false},
        {"X11", {"", ":0", "", false}, "", true},
        {"X11, started", {"", ":0", "", false}, "x11", true},
        {"Wayland", {"", "", "wayland-1", false}, "wayland", true},
        {"Wayland's default socket", {"", "", "", true}, "", true},
        {"a display that did not answer", {"", ":9", "", false}, "offscreen", false},
        {"the dummy driver as a fallback", {"", ":9", "", false}, "dummy", false},
        {"the dummy driver asked for", {"dummy", "", "", false}, "dummy", true},
        {"the offscreen driver asked for", {"offscreen", "", "", false}, "offscreen", true},
    };
    for (const Case& c : cases) {
        // With no driver chosen, the environment alone decides. Once SDL has chosen "offscreen" or
        // "dummy", the answer depends on whether that driver was asked for: with display ":9" set,
        // "dummy" is a fallback and is refused, but with "dummy" asked for it opens.
        const std::string why = NoDisplayReason(c.env, c.chosen);
        EXPECT_EQ(why.empty(), c.opens) << c.name << ": " << why;
        if (!c.opens) {
            // A refusal has to tell the user about the way to run without a display.
            EXPECT_NE(why.find("--headless"), std::string::npos) << c.name;
        }
    }
}

TEST(WindowedHost, NoDisplayEndsTheRunWithAReason) {
    // All four must be unset. A driver set for the tests would count as asked for, and the runtime
    // folder is where Wayland's default socket would be found.
    test_support::ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt), display("DISPLAY", std::nullopt),
        wayland("WAYLAND_DISPLAY", std::nullopt), runtime("XDG_RUNTIME_DIR", std::nullopt);
    HostOptions o;
    o.quiet = true;
    o.frames = 5;
    AppDefinition app;
    LogCapture log;
    EXPECT_EQ(RunWindowed(o, app), 1);
    EXPECT_TRUE(log.Contains("no display"));
}

namespace {

// The event starts out zeroed, so fields not set here hold no leftover values.
SDL_Event KeyDown(SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Presses F11 twice and holds the screensaver off for a while, noting what the window and the
// app saw after each step.
struct DesktopProbe : Behaviour {
    // One record per frame, starting with frame 2, so entry i belongs to frame i + 2.
    struct Seen {
        bool fullScreen, screensaver;
        int screenW, screenH, frameW, frameH;
    };
    static inline std::vector<Seen> seen;
    static inline int displayW = 0, displayH = 0;
    // Static, so the hold taken on frame 5 is still in force when frame 6 makes its record.
    static inline ScreenSaver::Hold hold;

    void OnFrame() override {
        const int64_t f = Time::frameCount;
        if (f < 2) return;
        RenderTexture* rt = Graphics::windowTarget();
        // The record is made before this frame's action, so it shows the effect of the action
        // before. The screensaver state is asked from SDL itself, to see that the engine's hold
        // really gets there.
        seen.push_back({Screen::fullScreen, SDL_IsScreenSaverEnabled() == SDL_TRUE, Screen::width, Screen::height,
                        rt ? rt->width() : 0, rt ? rt->height() : 0});
        SDL_Event e{};
        switch (f) {
            case 2: e = KeyDown(SDLK_F11); break;
            case 3: e = KeyDown(SDLK_F11, true); break;  // a held key does not switch back
            case 4: e = KeyDown(SDLK_F11); break;
            case 5: hold = true; break;
            case 6: hold = false; break;
            // Reached on frame 7, after the record that shows the hold released. With frames 2 to
            // 7 that makes six records.
            default: Application::Quit(); break;
        }
        // The type is still 0 on frames that press no key, and then nothing is pushed.
        if (e.type) SDL_PushEvent(&e);
        SDL_Rect d{};
        if (SDL_GetDisplayBounds(0, &d) == 0) { displayW = d.w; displayH = d.h; }
    }
};

}  // namespace

TEST(WindowedHost, F11SwitchesFullScreenAndTheScreensaverIsTheDesktops) {
    const struct { SDL_Event e; bool toggles; } keys[] = {
        {KeyDown(SDLK_F11), true}, {KeyDown(SDLK_F11, true), false}, {KeyDown(SDLK_F10), false}, {KeyDown(SDLK_ESCAPE), false},
    };
    for (const auto& k : keys) EXPECT_EQ(TogglesFullScreen(k.e), k.toggles) << SDL_GetKeyName(k.e.key.keysym.sym);
    // Letting the key go must not switch, or one press would switch twice and end where it began.
    SDL_Event up = KeyDown(SDLK_F11);
    up.type = SDL_KEYUP;
    EXPECT_FALSE(TogglesFullScreen(up));

    HostOptions o;
    o.width = 640;
    o.height = 480;
    o.frames = 60;
    DesktopProbe::seen.clear();
    EXPECT_EQ(RunProbe<DesktopProbe>("Desktop Test", o), 0);
    const int dw = DesktopProbe::displayW, dh = DesktopProbe::displayH;
    ASSERT_GT(dw, 0);
    ASSERT_NE(dw, 640);  // the display must differ from the window to tell them apart
    using Seen = DesktopProbe::Seen;
    const std::vector<Seen> want = {
        {false, true, 640, 480, 640, 480},  // a window; the screensaver is allowed
        {true, true, dw, dh, dw, dh},       // F11: full screen, laid out at once
        {true, true, dw, dh, dw, dh},       // the repeat changed nothing
        {false, true, 640, 480, 640, 480},  // F11 again: the window as it was
        {false, false, 640, 480, 640, 480},  // held off while something holds it
        {false, true, 640, 480, 640, 480},
    };
    // More records than expected are fine, as a frame may still run after the quit; fewer would
    // make the loop read past the end.
    ASSERT_GE(DesktopProbe::seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const Seen& g = DesktopProbe::seen[i];
        const Seen& w = want[i];
        SCOPED_TRACE("frame " + std::to_string(i + 2));
        EXPECT_EQ(g.fullScreen, w.fullScreen);
        EXPECT_EQ(g.screensaver, w.screensaver);
        EXPECT_EQ(g.screenW, w.screenW);
        EXPECT_EQ(g.screenH, w.screenH);
        EXPECT_EQ(g.frameW, w.frameW);
        EXPECT_EQ(g.frameH, w.frameH);
    }
    // The run must not leave a hold behind that keeps the screensaver off.
    EXPECT_TRUE(ScreenSaver::allowed());
    Screen::fullScreen = false;
}
