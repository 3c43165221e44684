#include "engine/host/HostServices.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"

namespace engine::HostServices {

void Begin(const HostOptions& o) {
    Log::SetConsole(!o.quiet);
    if (!o.dataDir.empty()) Paths::SetDataFolder(o.dataDir);
    Settings::Load();
    for (auto& [k, v] : o.settings) Settings::Set(k, v);
    if (o.offline) Settings::Set("network.reachable", "false");
    if (o.nosound) Settings::Set("audio.enabled", "false");
    Prefs::Load();
}

void End() { Prefs::Save(); }

}  // namespace engine::HostServices
