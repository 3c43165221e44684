#include "engine/host/HostServices.h"
#include <clocale>
#include "engine/anim/Install.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/device/ui/Install.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"
#include "engine/gfx/scene/Install.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Install.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"

namespace engine::HostServices {

void Begin(const HostOptions& o) {
    // Input's frame state is built first thing in every frame, before anything reads it.
    Input::Install();
    Assets::Install();
    gfx::InstallAssetLoaders();
    gfx::scene::Install();
    anim::Install();
    physics::Install();
    device::ui::Install();
    // Numbers are read and written with a '.' whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");
    ApplyLogOptions(o);
    if (!o.dataDir.empty()) Paths::SetDataFolder(o.dataDir);
    Settings::Load();
    for (auto& [k, v] : o.settings) Settings::Set(k, v);
    if (o.offline) Settings::Set("network.reachable", "false");
    if (o.nosound) Settings::Set("audio.enabled", "false");
    Prefs::Load();
}

void ApplyLogOptions(const HostOptions& o) {
    Log::SetConsole(!o.quiet);
    Log::SetConsoleLevel(o.verbose ? LogLevel::Info : LogLevel::Warning);
}

void End() { Prefs::Save(); }

}  // namespace engine::HostServices
