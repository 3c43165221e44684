/*
 * Stores a box's size without signs and has the shape rebuilt after each change.
 */
#include "engine/physics/BoxCollider.h"
#include <cmath>

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    _size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    ShapeChanged();
}

Collider3D BoxCollider::LocalCollider() const { return Collider3D::Box(center(), _size); }

}  // namespace engine
