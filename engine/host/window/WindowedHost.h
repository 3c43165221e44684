// The desktop host: an SDL window, its input, the sound device and a real-time frame loop.
#pragma once
#include "engine/host/App.h"

namespace engine {

/// Opens a window titled app.title (options.width x height, resizable; desktop full screen with
/// --fullscreen), runs the app until it quits (or options.frames frames, for tests) and returns
/// the exit code. Install it with SetWindowedRunner.
int RunWindowed(const HostOptions& options, const AppDefinition& app);

}  // namespace engine
