/*
 * Keeps a 3D collider's fields and passes their changes to the physics world while the collider is
 * registered there.
 */
#include "engine/physics/Collider.h"
#include "engine/core/Entity.h"
#include "engine/physics/Physics.h"

namespace engine {

void Collider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    if (_id) Physics::world().SetTrigger(_id, isTrigger);
}

int Collider::layer() const { return entity() ? entity()->layer : 0; }

void Collider::ShapeChanged() {
    // An _id of 0 means the world has no copy to replace.
    if (_id) Physics::world().SetCollider(_id, LocalCollider());
}

void Collider::OnEnabled() { Physics::Register(this); }
void Collider::OnDisabled() { Physics::Unregister(this); }

}  // namespace engine
