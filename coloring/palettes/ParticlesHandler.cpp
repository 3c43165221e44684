/*
 * Fetches the particles of each trigger event, recolours them and hands them back, entered ones
 * first and then those that left.
 */
#include "coloring/palettes/ParticlesHandler.h"
#include <utility>
#include <vector>

namespace ColoringGames {
namespace {
constexpr engine::Color32 EnterColor{255, 0, 0, 255};
constexpr engine::Color32 ExitColor{0, 255, 0, 255};
}  // namespace

void ParticlesHandler::OnParticleTrigger() {
    auto* ps = GetComponent<engine::ParticleSystem>();
    if (!ps) return;
    std::vector<engine::ParticleSystem::Particle> particles;
    for (auto [type, color] : {std::pair{engine::ParticleTriggerEventType::Enter, EnterColor},
                               std::pair{engine::ParticleTriggerEventType::Exit, ExitColor}}) {
        ps->GetTriggerParticles(type, particles);
        for (auto& p : particles) p.startColor = engine::Color(color);
        // The vector holds copies, so the new colour reaches the system only through this
        // write-back.
        ps->SetTriggerParticles(type, particles);
    }
}

}  // namespace ColoringGames
