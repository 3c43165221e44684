// Where particles meet the 2D physics: what the collision and trigger modules ask of it, and the
// behaviours that hear from them.
//
// The particles live here and the colliders in engine/physics, which stands on this module, so
// the physics hands its queries in through ParticleColliders::Install (physics::Install does it).
// Until it does, the modules find no collider and report nothing.
//
// What a system reports, to every IParticleHandler behaviour on its own entity, at the end of the
// step that saw it (an exception thrown from one is logged and the rest still run):
//   OnParticleCollision(other)  once per step for each entity whose collider a particle met;
//   OnParticleTrigger()         in each step where some particle entered, is inside, or left the
//                               trigger's colliders; ParticleSystem::GetTriggerParticles reads
//                               those particles and SetTriggerParticles writes them back.
#pragma once
#include <cstdint>
#include "engine/core/Vector.h"

namespace engine {

class Collider2D;
class Entity;

/// Where a particle's path entered a collider.
struct ParticleContact {
    Vector2 point;
    /// The collider's surface normal, facing the particle.
    Vector2 normal;
    /// How far along the path, 0 at its start and 1 at its end.
    float fraction = 0;
    /// The collider's entity.
    Entity* other = nullptr;
};

/// The 2D physics as the particles see it. Main thread only.
class ParticleColliders {
public:
    virtual ~ParticleColliders() = default;

    /// Once per system step before its queries, so moved colliders are found where they are now.
    virtual void Prepare() = 0;
    /// The first solid (not trigger) collider on a layer of layerMask that the path from `from`
    /// to `to` enters. A collider that already holds `from` is not entered: a particle born
    /// inside one, or let through, goes on.
    virtual bool Cast(Vector2 from, Vector2 to, int32_t layerMask, ParticleContact& contact) const = 0;
    /// Whether the point lies inside the collider; never while the collider is out of the queries.
    virtual bool Inside(const Collider2D* collider, Vector2 point) const = 0;

    /// The queries the modules use; nullptr until the physics installs them.
    static ParticleColliders* installed();
    static void Install(ParticleColliders* queries);
};

/// Behaviours on a particle system's entity implement this to hear from its modules.
class IParticleHandler {
public:
    virtual ~IParticleHandler() = default;
    /// other: the entity whose collider one or more particles met this step.
    virtual void OnParticleCollision(Entity* other) { (void)other; }
    virtual void OnParticleTrigger() {}
};

}  // namespace engine
