// Logs the tag of each object tagged "Player" that its particles collide with, once per step it
// is met in (the system's collision module reports by object, not by particle). Other tags pass
// unlogged. The particle system is its own entity's, found on its first frame.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/gfx/scene/ParticleSystem.h"

namespace ColoringGames {

class ParticleTest : public engine::Behaviour, public engine::IParticleHandler {
public:
    engine::Ref<engine::ParticleSystem> part;

    void OnParticleCollision(engine::Entity* other) override;

protected:
    void OnFirstFrame() override;
};

}  // namespace ColoringGames
