// Hooks the physics queries into the frame loop.
#pragma once

namespace engine::physics {

/// Registers the 2D trigger step in the FixedStep phase of World::Step, once however often it is
/// called, so ITriggerHandler2D callbacks run every fixed step; and gives particle systems their
/// colliders (ParticleColliders2D).
void Install();

}  // namespace engine::physics
