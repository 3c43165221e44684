/*
 * Adds the 2D trigger step to the fixed phase and hands particles their colliders, once per
 * process.
 */
#include "engine/physics/Install.h"
#include "engine/core/World.h"
#include "engine/physics/ParticleColliders2D.h"
#include "engine/physics/Physics2D.h"

namespace engine::physics {

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::AddSystem(Phase::FixedStep, [] { Physics2D::StepTriggers(); });
    // Static, so the pointer stays valid after Install returns.
    static ParticleColliders2D particles;
    ParticleColliders::Install(&particles);
}

}  // namespace engine::physics
