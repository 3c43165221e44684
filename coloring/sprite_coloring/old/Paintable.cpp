/*
 * Builds a part in a fixed order: the renderer comes first because the collider's outline is taken
 * from its sprite, and the paint buffer comes last.
 */
#include "coloring/sprite_coloring/old/Paintable.h"

#include "coloring/sprite_coloring/old/LayerHandler.h"
#include "coloring/sprite_coloring/old/SaveLoad.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/PolygonCollider2D.h"

namespace Old::SpriteColoring {
namespace {
// The sprite's outline in local units, else its bounds' rectangle.
std::vector<engine::Vector2> OutlineOf(const engine::Sprite& sprite) {
    std::vector<engine::Vector2> points;
    // A pixelsPerUnit of zero or less cannot divide the outline, so 100 stands in: a point 50
    // pixels right of the pivot then lands at x 0.5.
    const float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : 100.0f;
    for (engine::Vector2 p : sprite.outline()) points.push_back((p - sprite.pivot()) / ppu);
    // Fewer than three points enclose no area, so the four corners of the bounds are used instead.
    if (points.size() >= 3) return points;
    const engine::Bounds& b = sprite.bounds();
    engine::Vector3 lo = b.min(), hi = b.max();
    return {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
}
}  // namespace

void Paintable::OnCreated() { Setup(); }

void Paintable::Setup() {
    TakeRenderer();
    if (auto* own = GetComponent<engine::PolygonCollider2D>()) {
        _PolyCollider = own;
    } else {
        auto* poly = AddComponent<engine::PolygonCollider2D>();
        if (_Sprite) poly->SetPoints(OutlineOf(*_Sprite));
        _PolyCollider = poly;
    }
    // Added before the size test, so a part that ends up without a buffer still has both
    // companions.
    _SaveLoad = AddComponent<Old::SpriteColoring::SaveLoad>();
    AddComponent<LayerHandler>();

    if (!SizeBuffer() || texScale <= 0) {
        NoBufferSize();
        return;
    }
    MakeBuffer();
}

}  // namespace Old::SpriteColoring
