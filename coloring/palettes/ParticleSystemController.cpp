#include "coloring/palettes/ParticleSystemController.h"

namespace ColoringPlugin {

void ParticleSystemController::OnCreated() { Instance = this; }

void ParticleSystemController::StartParticleSystem() {}
void ParticleSystemController::StopParticleSystem() {}
void ParticleSystemController::PlaySound() {}
void ParticleSystemController::PlayOneShot(std::shared_ptr<engine::AudioClip>, bool) {}
void ParticleSystemController::UpdateParticleSystemPosition(engine::Vector3) {}
void ParticleSystemController::ChangeParticleColor(engine::Color) {}
void ParticleSystemController::ChangeParticleGradientColor(const engine::Gradient&) {}
engine::Routine ParticleSystemController::ParticlePos() { co_return; }

}  // namespace ColoringPlugin
