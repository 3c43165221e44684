/*
 * Collects one mode per display and compares the requested size with them, giving an empty message
 * for a fit. The comparison itself makes no SDL calls.
 */
#include "engine/host/window/DisplayFit.h"
#include <SDL.h>
#include <cstring>
#include "engine/core/Log.h"

namespace engine {

std::string WindowFitMessage(int width, int height, const std::vector<DisplayMode>& largestModes) {
    const DisplayMode* largest = nullptr;
    for (const DisplayMode& m : largestModes) {
        // Both sides must fit the same mode, unrotated: 1000x1500 does not fit 1920x1080, because
        // 1500 > 1080.
        if (width <= m.width && height <= m.height) return {};
        // Largest means by area, multiplied in 64 bits so that it cannot overflow; on a tie the
        // earlier display stays.
        if (!largest || int64_t(m.width) * m.height > int64_t(largest->width) * largest->height) largest = &m;
    }
    // Still null only when the list was empty.
    if (!largest) return {};
    return Str("--size ", width, "x", height, " is larger than every display: the largest display mode is ",
               largest->width, "x", largest->height);
}

std::vector<DisplayMode> LargestDisplayModes() {
    std::vector<DisplayMode> modes;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || !std::strcmp(driver, "dummy") || !std::strcmp(driver, "offscreen")) return modes;
    for (int d = 0, n = SDL_GetNumVideoDisplays(); d < n; ++d) {
        // SDL lists a display's modes largest first.
        SDL_DisplayMode mode{};
        // A display that reports no usable mode is left out and does not count against the size.
        if (SDL_GetNumDisplayModes(d) > 0 && SDL_GetDisplayMode(d, 0, &mode) == 0 && mode.w > 0 && mode.h > 0)
            modes.push_back({mode.w, mode.h});
    }
    return modes;
}

bool SizeFitsDisplays(const HostOptions& options) {
    // A size that was not asked for is never refused, and SDL is not queried.
    if (!options.sizeGiven) return true;
    std::string message = WindowFitMessage(options.width, options.height, LargestDisplayModes());
    if (message.empty()) return true;
    Log::Error(message);
    return false;
}

}  // namespace engine
