/*
 * Measures painting by sampling: grid points inside the part's outline are collected once, marked
 * as the brush passes, and counted on request. Setup must come before GenerateGrid, which needs
 * the renderer's bounds, and GenerateGrid before CheckProgress, which only touches points already
 * in the map. Points, outline and brush positions are all compared in world space.
 */
#include "coloring/sprite_coloring/PaintableProgress.h"

#include <cmath>
#include "engine/core/Transform.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/PolygonCollider2D.h"

namespace LearnToDraw::SpriteColoring::Scripts {

bool Extensions::IsInPolygon(engine::Vector3 testPoint, const std::vector<engine::Vector3>& vertices) {
    if (vertices.size() < 3) return false;
    const float tx = testPoint.x, ty = testPoint.y;
    bool inside = false;
    // Starting from the last vertex closes the outline, so the edge from last to first is tested
    // too.
    engine::Vector3 prev = vertices.back();
    for (const engine::Vector3& cur : vertices) {
        // Negative only when the point's y lies strictly between the edge's ends. For an edge from
        // y 0 to y 10 and a point at y 4, 4 * -6 is below zero and the ratio becomes 0.4. The
        // strict test also keeps the divisor from being zero.
        if ((ty - prev.y) * (ty - cur.y) < 0) {
            // The ratio in single precision, the rest in double, as the crossing was first written.
            float ratio = (ty - prev.y) / (cur.y - prev.y);
            double x = static_cast<double>(prev.x) + static_cast<double>(ratio) * (static_cast<double>(cur.x) - prev.x);
            if (static_cast<double>(tx) <= x) inside = !inside;
        } else {
            // A ray through a vertex counts once, for the edge whose other end lies above it.
            if (ty == prev.y && tx < prev.x && cur.y > ty) inside = !inside;
            // Horizontal edges add nothing here, since neither end is above the other.
            if (ty == cur.y && tx < cur.x && prev.y > ty) inside = !inside;
        }
        prev = cur;
    }
    return inside;
}

void PaintableProgress::Setup() { _spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void PaintableProgress::GenerateGrid() {
    // Emptied before the renderer check, so a call without a renderer leaves an unmeasurable grid
    // instead of stale points. Rebuilding also drops every painted mark.
    _grid.clear();
    _polyPoints.clear();
    if (auto* poly = GetComponent<engine::PolygonCollider2D>())
        for (engine::Vector2 p : poly->points()) _polyPoints.push_back(transform()->TransformPoint({p.x, p.y, 0}));
    if (!_spriteRenderer) return;
    engine::Bounds b = _spriteRenderer->bounds();
    engine::Vector3 mn = b.min(), mx = b.max(), size = b.size();
    _bl = mn;
    _br = {mn.x + size.x, mn.y, mn.z};
    _tr = mx;
    _tl = {mx.x - size.x, mx.y, mx.z};
    const float width = engine::Vector3::Distance(_bl, _br), height = engine::Vector3::Distance(_bl, _tl);
    for (int i = 0; i <= GridSteps; ++i)
        for (int j = 0; j <= GridSteps; ++j) {
            // Both ends are included: a width of 10 puts columns 0.2 apart, from the left edge to
            // the right.
            engine::Vector3 p{_bl.x + static_cast<float>(j) * width / GridSteps,
                              _bl.y + static_cast<float>(i) * height / GridSteps, _bl.z};
            if (Extensions::IsInPolygon(p, _polyPoints)) _grid.emplace(p, false);
        }
}

void PaintableProgress::CheckProgress(engine::Vector3 worldPos, float brushScale) {
    for (auto& [key, painted] : _grid) {
        float dx = worldPos.x - key.x, dy = worldPos.y - key.y;
        // Marks are only ever set, so erasing paint does not lower the progress.
        if (brushScale * 0.5f > std::sqrt(dx * dx + dy * dy)) painted = true;
    }
}

float PaintableProgress::GetProgress() {
    size_t painted = 0;
    for (const auto& [key, flag] : _grid) painted += flag ? 1 : 0;
    // An empty grid has no share to give: 0, flagged unmeasured, rather than 0 / 0.
    _measured = !_grid.empty();
    if (!_measured) {
        _progress = 0;
        return _progress;
    }
    _progress = Fraction(painted, _grid.size());
    return _progress;
}

float PaintableProgress::Fraction(size_t painted, size_t total) {
    if (total == 0) return 0;
    float fraction = static_cast<float>(painted) / static_cast<float>(total);
    // Rounding can reach 1 early: 399 of 400 is 0.9975 and comes out as 1, so a full share does
    // not prove that every point was painted.
    return static_cast<float>(std::nearbyint(static_cast<double>(fraction) * 100.0) / 100.0);
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
