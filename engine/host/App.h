// The app's entry point: parses the command line and runs the windowed or the headless host.
#pragma once
#include <functional>
#include <string>
#include "engine/host/CommandLine.h"

namespace engine {

struct AppDefinition {
    std::string program = "zorbel-coloring";
    std::string title = "Zorbel Coloring";
    /// The window's icon, a PNG in the content folder.
    std::string icon = "icons/AppIcon.png";
    /// Registers scenes, templates and shaders; runs once before the first scene loads.
    std::function<void()> registerContent;
    std::string firstScene;
};

/// The windowed host registers itself here (it lives in its own library so that tools and
/// tests need not link the window system).
using WindowedRunner = int (*)(const HostOptions&, const AppDefinition&);
void SetWindowedRunner(WindowedRunner runner);

/// Large allocations (decoded art) go back to the system when freed; RunApp sets this first.
void KeepLargeBlocksMapped();

/// Returns the process exit code.
int RunApp(int argc, const char* const* argv, const AppDefinition& app);

/// The headless run behind --headless; also used by tests in-process.
int RunHeadless(const HostOptions& options, const AppDefinition& app);

}  // namespace engine
