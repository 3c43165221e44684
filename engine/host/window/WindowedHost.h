// The desktop host: an SDL window, its input, the sound device and a real-time frame loop.
#pragma once
#include "engine/host/App.h"

namespace engine {

/// Opens a window titled app.title (options.width x height, resizable; desktop full screen with
/// --fullscreen, F11 switching between the two), runs the app until it quits (or options.frames
/// frames, for tests) and returns the exit code: 1, with the reason logged, when there is no
/// display to show a window on (DisplayCheck.h). A new window size reaches the screen size and
/// the frame buffer before the next frame runs, so that frame is laid out for it. Install it with
/// SetWindowedRunner.
int RunWindowed(const HostOptions& options, const AppDefinition& app);

}  // namespace engine
