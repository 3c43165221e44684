/*
 * Stores a circle's radius without its sign and has the shape rebuilt after each change.
 */
#include "engine/physics/CircleCollider2D.h"
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = std::fabs(radius);
    ShapeChanged();
}

Shape2D CircleCollider2D::LocalShape() const { return Shape2D::Circle(offset(), _radius); }

}  // namespace engine
