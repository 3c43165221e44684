// Whether the window asked for with --size fits a display. The command line already holds the
// size to the fixed limits (CommandLine.h); with a real display known, the limit is its largest
// mode, since a window bigger than every screen can never be seen whole.
#pragma once
#include <string>
#include <vector>
#include "engine/host/CommandLine.h"

namespace engine {

struct DisplayMode {
    int width = 0, height = 0;
};

/// Empty when a width x height window fits inside one of the modes; else the message that says
/// so, naming the largest mode. No modes (no display known) fit anything.
std::string WindowFitMessage(int width, int height, const std::vector<DisplayMode>& largestModes);

/// The largest mode of each display; none under a video driver that makes its display up
/// (dummy, offscreen). Needs SDL's video started.
std::vector<DisplayMode> LargestDisplayModes();

/// For a size given with --size: false, with the message logged as an error, when it fits no
/// display. Needs SDL's video started.
bool SizeFitsDisplays(const HostOptions& options);

}  // namespace engine
