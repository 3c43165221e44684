#include "engine/host/App.h"
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostServices.h"
#include "engine/host/InputScript.h"
#include "engine/host/Screenshot.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {
WindowedRunner g_windowed = nullptr;
}

void SetWindowedRunner(WindowedRunner runner) { g_windowed = runner; }

void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
    // Decoded art comes and goes in blocks of megabytes. Once one is freed glibc raises its mmap
    // threshold past it, and later ones come from the heap, whose freed pages it seldom gives
    // back. Held fixed, large blocks are mapped and unmapped, so a scene's art leaves with it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

int RunHeadless(const HostOptions& options, const AppDefinition& app) {
    std::optional<ScriptPlayer> player;
    if (!options.script.empty()) {
        InputScript::Result script = InputScript::Load(options.script);
        if (!script.ok) {
            Log::Error(Str("script refused: ", options.script, ": ", script.error));
            return 2;
        }
        player.emplace(std::move(script.commands), HeadlessHost::kStep);
    }
    // The frame the app draws into when no render texture is active, as the window's would be.
    auto frame = RenderTexture::Make(options.width, options.height, 24);
    frame->Create();
    Graphics::SetWindowTarget(frame.get());

    HeadlessHost host;
    host.Start(options, app.registerContent, app.firstScene);
    int maxFrames = options.frames >= 0 ? options.frames : 60 * 60 * 60;
    for (int i = 0; i < maxFrames; ++i) {
        if (player) player->Update();
        host.StepFrame();
        if (Application::quitRequested) break;
    }
    if (player) player->Finish();
    bool shotFailed = !options.screenshot.empty() && !Screenshot::SaveWindow(options.screenshot);
    host.Shutdown();
    Graphics::SetWindowTarget(nullptr);
    return shotFailed ? 1 : 0;
}

int RunApp(int argc, const char* const* argv, const AppDefinition& app) {
    KeepLargeBlocksMapped();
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
    HostServices::ApplyLogOptions(options);
    if (!options.dataDir.empty()) Paths::SetDataFolder(options.dataDir);
    LogFile::Open(Paths::LogFolder() / (app.program + ".log"));
    Log::Info(Str(app.program, " ", Application::version, " starts"));
    int code = 1;
    if (options.headless) code = RunHeadless(options, app);
    else if (g_windowed) code = g_windowed(options, app);
    else Log::Error("this build has no window support; run with --headless");
    LogFile::Close();
    return code;
}

}  // namespace engine
