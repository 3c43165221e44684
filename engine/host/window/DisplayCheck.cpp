/*
 * Takes a snapshot of the variables that point at a display, then judges it together with a driver
 * name. The judgement reads nothing but its arguments, so a made-up environment works as well as
 * the real one.
 */
#include "engine/host/window/DisplayCheck.h"
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // Unset and set-but-empty look the same to the callers.
    return v ? v : "";
}

// Drivers that show nothing on any screen: fine when asked for, never as a fallback.
bool DrawsNowhere(std::string_view driver) {
    return driver == "dummy" || driver == "offscreen" || driver == "evdev";
}

constexpr const char* Advice = "; start it on a desktop with a display, or use --headless to run without a window";

}  // namespace

DisplayEnvironment DisplayEnvironment::Current() {
    DisplayEnvironment env;
    env.videoDriver = Env("SDL_VIDEODRIVER");
    env.x11Display = Env("DISPLAY");
    env.waylandDisplay = Env("WAYLAND_DISPLAY");
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    std::error_code ec;
    // With the error code, a failed lookup counts as no socket instead of throwing.
    env.waylandDefaultSocket = !runtime.empty() && std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", ec);
    return env;
}

std::string NoDisplayReason(const DisplayEnvironment& env, std::string_view chosenDriver) {
    // Has to come first: "dummy" asked for on a machine without a display would be refused by the
    // next test.
    if (!env.videoDriver.empty()) return {};
    if (env.x11Display.empty() && env.waylandDisplay.empty() && !env.waylandDefaultSocket)
        return std::string("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)") + Advice;
    // An empty driver name matches none of the names, so the call made before video starts passes
    // here.
    if (DrawsNowhere(chosenDriver))
        return std::string("no display to open a window on (the only video driver that started is '") +
               std::string(chosenDriver) + "')" + Advice;
    return {};
}

}  // namespace engine
