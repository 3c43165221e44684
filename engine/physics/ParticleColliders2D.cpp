/*
 * Answers particle casts and point tests from the shapes in the Physics2D world, as they stood at
 * the last sync.
 */
#include "engine/physics/ParticleColliders2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void ParticleColliders2D::Prepare() { Physics2D::Sync(); }

bool ParticleColliders2D::Cast(Vector2 from, Vector2 to, int32_t layerMask, ParticleContact& contact) const {
    const Vector2 path = to - from;
    const float length = path.magnitude();
    // The negated test turns away a NaN length as well as zero.
    if (!(length > 0)) return false;
    const Physics2DWorld& world = Physics2D::world();
    // Hits come nearest first, so the first to pass the filters is the contact.
    for (const RaycastHit2D& hit : world.RaycastAll(from, path, length, layerMask)) {
        // After Sync every shape's owner is a live collider.
        const auto* c = static_cast<const Collider2D*>(hit.owner);
        const Shape2D* shape = world.WorldShape(hit.id);
        // Skipping shapes that already hold the start lets a particle inside one move out.
        if (!c || !shape || c->isTrigger() || shape->OverlapPoint(from)) continue;
        contact = {hit.point, hit.normal, hit.fraction, c->entity()};
        return true;
    }
    return false;
}

bool ParticleColliders2D::Inside(const Collider2D* collider, Vector2 point) const {
    if (!collider || !collider->_id) return false;
    const Shape2D* shape = Physics2D::world().WorldShape(collider->_id);
    return shape && shape->OverlapPoint(point);
}

}  // namespace engine
