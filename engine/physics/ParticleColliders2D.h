// The 2D physics answering a particle system's collision and trigger modules
// (engine/gfx/scene/ParticlePhysics.h); physics::Install hands it to them.
#pragma once
#include "engine/gfx/scene/ParticlePhysics.h"

namespace engine {

/// Casts and point tests read the shapes Physics2D holds, synced once per system step (Prepare),
/// so a step of many particles pays for the sync once.
class ParticleColliders2D : public ParticleColliders {
public:
    void Prepare() override;
    bool Cast(Vector2 from, Vector2 to, int32_t layerMask, ParticleContact& contact) const override;
    bool Inside(const Collider2D* collider, Vector2 point) const override;
};

}  // namespace engine
