/*
 * Runs an app in an SDL window in real time, from opening the display to shutting everything down.
 * RunWindowed builds one WindowedRun, whose Run opens the window, sets up the engine services,
 * loads the first scene and then loops: poll events, step the world, present the frame buffer,
 * wait. Input events are queued before the step that reads them, and window events update the
 * screen size and the frame buffer ahead of that step. Teardown runs from the destructor and
 * undoes whatever part of the setup was reached.
 */
#include "engine/host/window/WindowedHost.h"
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/ScreenSaver.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/host/FramePacer.h"
#include "engine/host/HostServices.h"
#include "engine/host/window/DisplayCheck.h"
#include "engine/host/window/DisplayFit.h"
#include "engine/host/window/SdlInput.h"
#include "engine/host/window/SdlKeys.h"
#include "engine/host/window/WindowIcon.h"
#include "engine/host/window/WindowPresenter.h"
#include "engine/input/InputInjector.h"

namespace engine {
namespace {

// A frame that took longer (a stall, a debugger) counts as this much, so nothing jumps.
constexpr double MaxFrameSeconds = 0.1;

class WindowedRun {
public:
    WindowedRun(const HostOptions& options, const AppDefinition& app) : _options(options), _app(app) {}
    ~WindowedRun() { Teardown(); }

    int Run() {
        if (!Open()) return 1;
        World::Reset();
        MainThread::BindToCurrentThread();
        Time::simulatedClock = false;
        Random::InitState(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        HostServices::Begin(_options);
        audio::Install(!_options.nosound, AudioOutput::Mode::Device);
        // An app may leave registerContent empty. When set, it runs before the first scene loads,
        // so the scene can use what it registers. A scene that fails to load is logged and the
        // loop still starts.
        if (_app.registerContent) _app.registerContent();
        if (!SceneManager::LoadScene(_app.firstScene)) Log::Error(Str("first scene '", _app.firstScene, "' did not load"));
        _started = true;

        uint64_t last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        // A negative options.frames means no limit, and 0 skips the loop. The quit request is
        // tested after Present, so the frame that asked to quit is still presented but not paced.
        for (int frame = 0; _options.frames < 0 || frame < _options.frames; ++frame) {
            uint64_t frameStart = SDL_GetPerformanceCounter();
            // Events come before the step so that input queued here is applied in this frame's
            // World::Step, not one frame later.
            PollEvents();
            // dt runs from one frame start to the next, so it includes the time Pace slept. A
            // steady 60 frames a second gives about 0.0167, and a stall of 0.25 s gives 0.1.
            double dt = std::min(static_cast<double>(frameStart - last) / freq, MaxFrameSeconds);
            // Frame 0 starts right after `last` was read, so its measured time would be close to
            // zero; it gets a nominal sixtieth of a second.
            if (frame == 0) dt = 1.0 / 60.0;
            last = frameStart;
            World::Step(static_cast<float>(dt));
            _presenter.Present(_frame.get());
            if (Application::quitRequested) break;
            Pace();
        }
        return 0;
    }

private:
    // Returns false at the first step that fails and undoes nothing itself: _sdl and _window
    // record what exists, and Teardown releases it.
    bool Open() {
        // Hints are set before SDL_Init because SDL reads the screensaver one while it starts
        // video.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // SDL holds the screensaver off by default; a desktop app leaves it to the desktop
        // (ScreenSaver.h says when it is held off).
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        const DisplayEnvironment env = DisplayEnvironment::Current();
        if (std::string why = NoDisplayReason(env); !why.empty()) {
            Log::Error(Str("window: ", why));
            return false;
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(Str("window: cannot start video: ", SDL_GetError()));
            return false;
        }
        _sdl = true;
        const char* driver = SDL_GetCurrentVideoDriver();
        // The driver SDL picked is known only after SDL_Init, so the check is repeated with its
        // name. _sdl is already set, so a return from here still leads to SDL_Quit.
        if (std::string why = NoDisplayReason(env, driver ? driver : ""); !why.empty()) {
            Log::Error(Str("window: ", why));
            return false;
        }
        ScreenSaver::SetBackend([](bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); });
        if (!SizeFitsDisplays(_options)) return false;
        uint32_t flags = SDL_WINDOW_RESIZABLE;
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = _options.width, h = _options.height;
        // Saved before full screen overwrites x, y, w and h. An app started full screen with
        // options of 1280 x 720 thus goes back to a centered 1280 x 720 window when it first
        // leaves full screen.
        _windowed = {x, y, w, h};
        if (_options.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            // If the bounds cannot be read, the window keeps the requested size and centering and
            // relies on the full-screen flag alone.
            if (SDL_Rect display = DisplayBounds(0); display.w > 0) {
                x = display.x;
                y = display.y;
                w = display.w;
                h = display.h;
            }
        }
        _window = SDL_CreateWindow(_app.title.c_str(), x, y, w, h, flags);
        if (!_window) {
            Log::Error(Str("window: cannot open a window: ", SDL_GetError()));
            return false;
        }
        SDL_SetWindowMinimumSize(_window, 320, 240);
        SetWindowIcon(_window, _app.icon);
        if (!_presenter.Open(_window)) return false;
        // The window manager may grant another size than the one asked for, so it is read back.
        // _frame is still null, so this Resize always creates the first frame buffer.
        SDL_GetWindowSize(_window, &w, &h);
        Resize(w, h);
        Screen::fullScreen = _options.fullscreen;
        return true;
    }

    // Desktop full screen is a request to the window manager; with none (a bare X server, a
    // kiosk) SDL still reports the display's size while the window keeps the size it had, so the
    // frame is cut off. At the display's bounds, the window fills the screen either way.
    static SDL_Rect DisplayBounds(int display) {
        // An all-zero rectangle means failure, which callers detect by testing w > 0. The negative
        // index SDL returns when it cannot tell a window's display ends up here too.
        SDL_Rect r{};
        if (display < 0 || SDL_GetDisplayBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) return {};
        return r;
    }

    // Entering saves the position and size before moving the window over the display; otherwise
    // leaving would restore the full-screen rectangle. Screen::fullScreen is the state the toggle
    // flips, and it changes only once SDL has accepted the switch.
    void SetFullScreen(bool on) {
        if (on == Screen::fullScreen) return;
        if (on) {
            SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
            SDL_GetWindowSize(_window, &_windowed.w, &_windowed.h);
            if (SDL_Rect d = DisplayBounds(SDL_GetWindowDisplayIndex(_window)); d.w > 0) {
                SDL_SetWindowPosition(_window, d.x, d.y);
                SDL_SetWindowSize(_window, d.w, d.h);
            }
        }
        if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning(Str("window: cannot ", on ? "enter" : "leave", " full screen: ", SDL_GetError()));
            return;
        }
        // Size goes before position: after a full-screen start the saved position is still
        // SDL_WINDOWPOS_CENTERED, which SDL works out from the window's current size.
        if (!on) {
            SDL_SetWindowSize(_window, _windowed.w, _windowed.h);
            SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
        }
        Screen::fullScreen = on;
        // The window system confirms with a size event later; the next frame is laid out now.
        int w = 0, h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        Resize(w, h);
        _presenter.Expose();
    }

    void Resize(int w, int h) {
        w = std::max(w, 1);
        h = std::max(h, 1);
        Screen::width = w;
        Screen::height = h;
        _input.SetWindowSize(w, h);
        // The size event that follows a full-screen switch usually repeats a size already handled,
        // and then the buffer is kept.
        if (_frame && _frame->width() == w && _frame->height() == h) return;
        auto frame = RenderTexture::Make(w, h, 24);
        frame->Create();
        // Graphics gets a plain pointer while _frame keeps ownership, so a buffer must stay alive
        // for as long as it is the target.
        Graphics::SetWindowTarget(frame.get());
        _frame = std::move(frame);  // the old buffer goes after the new one is the target
    }

    void PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // The toggle is tested before the input handler, so the key event that switches full
            // screen does not reach the game.
            if (TogglesFullScreen(e)) {
                SetFullScreen(!Screen::fullScreen);
                continue;
            }
            if (_input.Handle(e)) continue;
            if (e.type == SDL_QUIT) {
                Application::Quit();
            } else if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        Resize(e.window.data1, e.window.data2);
                        _presenter.Expose();
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                        _presenter.Expose();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Application::NotifyFocus(true);
                        break;
                    // The release is queued behind the events already polled, so a key pressed
                    // just before the focus went still reports both its press and its release.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Keys and buttons let go outside the window would otherwise stay down.
                        InputInjector::ReleaseAll();
                        _input.ReleaseAll();
                        Application::NotifyFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _minimized = true;
                        Application::NotifyPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // RESTORED also arrives when a maximized window returns to normal size.
                        // The flag limits the resume notice to windows that were paused by
                        // minimizing.
                        if (_minimized) Application::NotifyPause(false);
                        _minimized = false;
                        _presenter.Expose();
                        break;
                    default:
                        break;
                }
            }
        }
    }

    // Frames come at the display's refresh or the target rate, the lower. With vsync at the
    // display's own rate, presenting has already waited; otherwise the loop sleeps until due.
    void Pace() {
        SDL_DisplayMode mode{};
        int display = SDL_GetWindowDisplayIndex(_window);
        // Read every frame, so moving the window to another display or changing the target rate
        // takes effect at once. 0 means the refresh rate is unknown.
        int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
        // On a 60 Hz display with vsync, a target of 0, 60 or 144 adds no wait here, while a
        // target of 30 falls through to the pacer.
        if (_presenter.vsync() && hz > 0 && (Time::targetFrameRate <= 0 || Time::targetFrameRate >= hz)) {
            _pacer.Restart();
            return;
        }
        _pacer.WaitForNextFrame(FramePacer::PeriodSeconds(hz, Time::targetFrameRate));
    }

    // Also runs after an Open that stopped halfway, so the world, window and SDL steps each test a
    // flag or pointer first.
    void Teardown() {
        if (_started) {
            World::NotifyQuit();
            World::EndRoutines();
            HostServices::End();
            _started = false;
        }
        audio::Output().Close();
        // The backend calls SDL, so it is removed before SDL_Quit.
        ScreenSaver::SetBackend(nullptr);
        // The target is cleared before its buffer is freed, and the presenter closes while its
        // window still exists.
        Graphics::SetWindowTarget(nullptr);
        _frame.reset();
        _presenter.Close();
        if (_window) SDL_DestroyWindow(_window);
        _window = nullptr;
        if (_sdl) SDL_Quit();
        _sdl = false;
    }

    // Both references must outlive the run; RunWindowed ensures this by keeping the run local to
    // its own call.
    const HostOptions& _options;
    const AppDefinition& _app;
    SDL_Window* _window = nullptr;
    WindowPresenter _presenter;
    FramePacer _pacer;
    SdlInput _input;
    RenderTexturePtr _frame;
    SDL_Rect _windowed{};  // where the window goes back to when it leaves full screen
    bool _sdl = false, _started = false, _minimized = false;
};

}  // namespace

int RunWindowed(const HostOptions& options, const AppDefinition& app) {
    WindowedRun run(options, app);
    return run.Run();
}

}  // namespace engine
