#include "engine/host/App.h"
#include <cstdio>
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"

namespace engine {
namespace {
WindowedRunner g_windowed = nullptr;
}

void SetWindowedRunner(WindowedRunner runner) { g_windowed = runner; }

int RunHeadless(const HostOptions& options, const AppDefinition& app) {
    HeadlessHost host;
    host.Start(options, app.registerContent, app.firstScene);
    if (options.frames >= 0) host.RunFrames(options.frames);
    else host.RunUntilQuit(60 * 60 * 60);
    host.Shutdown();
    return 0;
}

int RunApp(int argc, const char* const* argv, const AppDefinition& app) {
    HostOptions options;
    std::string error;
    if (!ParseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", app.program.c_str(), error.c_str(), app.program.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(app.program).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", app.program.c_str(), Application::version.c_str());
        return 0;
    }
    if (options.headless) return RunHeadless(options, app);
    if (!g_windowed) {
        Log::Error("this build has no window support; run with --headless");
        return 1;
    }
    return g_windowed(options, app);
}

}  // namespace engine
