/*
 * Stores a rectangle's size without signs and has the shape rebuilt after each change.
 */
#include "engine/physics/BoxCollider2D.h"
#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    _size = {std::fabs(size.x), std::fabs(size.y)};
    ShapeChanged();
}

Shape2D BoxCollider2D::LocalShape() const { return Shape2D::Box(offset(), _size); }

}  // namespace engine
