/*
 * Keeps the points of an open line and builds its shape from them, calling ShapeChanged after each
 * accepted change.
 */
#include "engine/physics/EdgeCollider2D.h"
#include "engine/core/Log.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 2) {
        Log::Error("EdgeCollider2D: an edge needs at least two points");
        return;
    }
    _points = std::move(points);
    ShapeChanged();
}

Shape2D EdgeCollider2D::LocalShape() const {
    std::vector<Vector2> moved = _points;
    // Only the copy is moved, so points() stays without the offset.
    for (Vector2& p : moved) p = p + offset();
    return Shape2D::Edges(std::move(moved));
}

}  // namespace engine
