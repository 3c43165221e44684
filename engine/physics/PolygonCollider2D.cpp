/*
 * Holds a collider's outline as a list of point paths, set by hand or traced from a sprite's
 * alpha, and turns it into a Shape2D with the offset added. Each successful edit sets _shaped and
 * then calls ShapeChanged. OnCreated traces the renderer's sprite only while that flag is unset,
 * so paths given earlier survive. Rejected input leaves both the paths and the flag alone.
 */
#include "engine/physics/PolygonCollider2D.h"
#include <utility>
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/AlphaOutline.h"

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
    _shaped = true;
    ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 3) {
        Log::Error("PolygonCollider2D: a path needs at least three points");
        return;
    }
    _paths.assign(1, std::move(points));
    _shaped = true;
    ShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
    // Only shrinking gets past this: with three paths, 3 or more does nothing, while 0 removes
    // them all and points() is then empty.
    if (count < 0 || count >= pathCount()) return;
    _paths.resize(static_cast<size_t>(count));
    _shaped = true;
    ShapeChanged();
}

void PolygonCollider2D::OnCreated() {
    if (_shaped) return;
    auto* renderer = entity() ? entity()->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer && renderer->sprite) ShapeFromSprite(*renderer->sprite);
}

bool PolygonCollider2D::ShapeFromSprite(const Sprite& sprite, uint8_t threshold) {
    const TexturePtr& texture = sprite.texture();
    if (!texture || !std::as_const(*texture).RawPixels()) return false;
    const Rect r = sprite.rect();
    // In the texture's pixels: a trimmed sprite's texture starts at its offset.
    const RectInt block{static_cast<int>(r.x) - sprite.textureOffset().x, static_cast<int>(r.y) - sprite.textureOffset().y,
                        static_cast<int>(r.width), static_cast<int>(r.height)};
    std::vector<AlphaOutline::Path> traced =
        AlphaOutline::Trace(std::as_const(*texture).RawPixels(), texture->width(), texture->height(), block, threshold);
    if (traced.empty()) return false;
    const Vector2 pivot = sprite.pivot();
    // At 100 pixels per unit this is 0.01, so a point 50 pixels right of the pivot lands at x =
    // 0.5. A zero or negative setting counts one pixel as one unit.
    const float unit = sprite.pixelsPerUnit() > 0 ? 1.0f / sprite.pixelsPerUnit() : 1.0f;
    std::vector<std::vector<Vector2>> paths;
    paths.reserve(traced.size());
    for (const AlphaOutline::Path& path : traced) {
        std::vector<Vector2>& local = paths.emplace_back();
        local.reserve(path.size());
        for (Vector2Int p : path)
            local.push_back({(static_cast<float>(p.x) - pivot.x) * unit, (static_cast<float>(p.y) - pivot.y) * unit});
    }
    // The new paths are built aside and moved in only here, so the earlier failure returns leave
    // the old outline whole.
    _paths = std::move(paths);
    _shaped = true;
    ShapeChanged();
    return true;
}

Shape2D PolygonCollider2D::LocalShape() const {
    // The offset goes onto a copy; added to _paths itself, it would pile up with each rebuild.
    std::vector<std::vector<Vector2>> moved = _paths;
    for (auto& path : moved)
        for (Vector2& p : path) p = p + offset();
    return Shape2D::Polygon(std::move(moved));
}

}  // namespace engine
