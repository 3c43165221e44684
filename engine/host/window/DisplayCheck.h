// Whether the windowed host has a display to open its window on.
//
// With no display SDL does not fail: it falls back to a driver that draws nowhere, and the app
// runs unseen, a frame loop at full speed with nobody to stop it. The host refuses that and says
// why. A driver asked for by name (SDL_VIDEODRIVER, as the tests ask for "dummy") is taken at its
// word; --headless never comes here.
#pragma once
#include <string>
#include <string_view>

namespace engine {

struct DisplayEnvironment {
    std::string videoDriver;     // SDL_VIDEODRIVER
    std::string x11Display;      // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    bool waylandDefaultSocket = false;  // $XDG_RUNTIME_DIR/wayland-0 is there

    /// The process's own environment.
    static DisplayEnvironment Current();
};

/// Empty when a window can be shown; else the message the host exits with. Before the video
/// system starts, chosenDriver is empty; after, it is the driver SDL picked.
std::string NoDisplayReason(const DisplayEnvironment& env, std::string_view chosenDriver = {});

}  // namespace engine
