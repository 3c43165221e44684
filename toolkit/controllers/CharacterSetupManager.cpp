// toolkit/controllers/CharacterSetupManager.cpp
#include "toolkit/controllers/CharacterSetupManager.h"
#include "engine/core/Log.h"
#include "toolkit/controllers/pointclick/PointClickInput.h"
#include "toolkit/controllers/pointclick/PointClickManager.h"

namespace Tervane::Controllers {
namespace {
constexpr const char* HostName = "Point Click Controller";
constexpr const char* NoParent = "Character Setup Manager has no character parent to set up!";

template <class T>
void AddOnce(engine::Entity& host, const char* warning) {
    // Tests for T alone, so a host that has just one of the two parts still receives the other.
    if (host.GetComponent<T>())
        engine::Log::Warning(engine::Str(host.name(), warning));
    else
        host.AddComponent<T>();
}
}  // namespace

void CharacterSetupManager::GenerateController() {
    if (controllerToGenerate != AvailableControllers::PointClick) return;
    // With the flag off, each call creates another object. With it on, CharacterParent may be
    // unset, which gives the null handled next.
    engine::Entity* host = GenerateOverSelectedObject ? CharacterParent.get() : engine::Entity::Create(HostName);
    if (!host) {
        engine::Log::Warning(NoParent);
        return;
    }
    // The warning text starts with a space because it is joined directly to the host's name.
    AddOnce<PointClick::PointClickManager>(*host, " already contain a Point Click Manager!");
    AddOnce<PointClick::PointClickInput>(*host, " already contain a Point Click Input!");
}

}  // namespace Tervane::Controllers
