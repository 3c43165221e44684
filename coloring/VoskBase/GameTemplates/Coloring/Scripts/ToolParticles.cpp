/*
 * Passes start and stop on to the shared particle controller, looked up anew at each call, so it
 * may come or go between press and release.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ToolParticles.h"

#include "coloring/palettes/ParticleSystemController.h"

namespace VoskBase::Core::GameTemplates::Coloring {

void StartToolParticles() {
    if (auto* controller = ColoringPlugin::ParticleSystemController::Instance.get()) controller->StartParticleSystem();
}

void StopToolParticles() {
    if (auto* controller = ColoringPlugin::ParticleSystemController::Instance.get()) controller->StopParticleSystem();
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
