// Tints the particles of its entity's particle system as they cross the system's trigger: each
// step the trigger reports particles, those that entered it turn red and those that left it turn
// green (their start colour, so colour over lifetime still applies on top). Particles staying
// inside keep the colour they have.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/gfx/scene/ParticleSystem.h"

namespace ColoringGames {

class ParticlesHandler : public engine::Behaviour, public engine::IParticleHandler {
public:
    void OnParticleTrigger() override;
};

}  // namespace ColoringGames
