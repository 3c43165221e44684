/*
 * Keeps a 2D collider's fields, passes their changes to the physics world while registered, and
 * answers bounds and point tests from the world-space shape.
 */
#include "engine/physics/Collider2D.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    if (_id) Physics2D::world().SetTrigger(_id, isTrigger);
}

int Collider2D::layer() const { return entity() ? entity()->layer : 0; }

void Collider2D::ShapeChanged() {
    if (_id) Physics2D::world().SetShape(_id, LocalShape());
}

void Collider2D::OnEnabled() { Physics2D::Register(this); }
void Collider2D::OnDisabled() { Physics2D::Unregister(this); }

Shape2D Collider2D::WorldShape() const {
    if (_id) {
        // Moves reach the world's copy only through a sync, so reading it without one could give
        // an old position.
        Physics2D::Sync();
        if (const Shape2D* s = Physics2D::world().WorldShape(_id)) return *s;
    }
    // Without a world copy the shape is worked out from the transform directly.
    Matrix4x4 m = transform() ? transform()->localToWorldMatrix() : Matrix4x4::identity();
    return LocalShape().Transformed(m);
}

Rect Collider2D::bounds() const {
    if (!_id) return Rect();
    return WorldShape().bounds();
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return _id && WorldShape().OverlapPoint(point);
}

}  // namespace engine
