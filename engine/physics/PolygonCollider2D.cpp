#include "engine/physics/PolygonCollider2D.h"
#include "engine/core/Log.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
    _paths.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return _paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0 || index > pathCount()) {
        Log::Error(Str("PolygonCollider2D: path index ", index, " out of range 0..", pathCount()));
        return;
    }
    if (points.size() < 3) {
        Log::Error("PolygonCollider2D: a path needs at least three points");
        return;
    }
    if (index == pathCount()) _paths.push_back(std::move(points));
    else _paths[static_cast<size_t>(index)] = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 3) {
        Log::Error("PolygonCollider2D: a path needs at least three points");
        return;
    }
    _paths.assign(1, std::move(points));
    ShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0 || count >= pathCount()) return;
    _paths.resize(static_cast<size_t>(count));
    ShapeChanged();
}

Shape2D PolygonCollider2D::LocalShape() const {
    std::vector<std::vector<Vector2>> moved = _paths;
    for (auto& path : moved)
        for (Vector2& p : path) p = p + offset();
    return Shape2D::Polygon(std::move(moved));
}

}  // namespace engine
