/*
 * Stores a sphere's radius as a magnitude, announces changes to it and builds the local collider.
 */
#include "engine/physics/SphereCollider.h"
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    _radius = std::fabs(radius);
    ShapeChanged();
}

Collider3D SphereCollider::LocalCollider() const { return Collider3D::Sphere(center(), _radius); }

}  // namespace engine
