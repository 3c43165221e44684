/*
 * Turns a sprite into a mask item: its mesh in plain white, its texture with an alpha cutoff, and
 * a sorting range.
 */
#include "engine/gfx/scene/SpriteMask.h"

#include "engine/core/Transform.h"
#include "engine/gfx/Signature.h"

namespace engine {

Bounds SpriteMask::bounds() const { return sprite ? WorldBounds(sprite->bounds()) : Renderer::bounds(); }

void SpriteMask::Collect(DrawList& out, const CameraView&) const {
    // Without a mesh or a texture no mask item is added at all.
    if (!sprite || !sprite->texture() || sprite->triangles().empty()) return;
    const auto& verts = sprite->vertices();
    const auto& uv = sprite->uv();
    out.BeginGeometry();
    for (size_t i = 0; i < verts.size(); ++i) out.Vertex({verts[i].x, verts[i].y, 0}, uv[i], {255, 255, 255, 255});
    const auto& tris = sprite->triangles();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) out.Triangle(tris[i], tris[i + 1], tris[i + 2]);
    MaskItem& m = out.masks.emplace_back();
    m.range = out.EndGeometry();
    m.model = transform()->localToWorldMatrix();
    m.texture = sprite->texture();
    m.alphaCutoff = alphaCutoff;
    m.customRange = isCustomRangeActive;
    // Both limits are packed like a renderer's sort value, so they compare directly as integers.
    // They are filled in even when customRange is off.
    m.back = SortValueOf(backSortingLayerID, backSortingOrder);
    m.front = SortValueOf(frontSortingLayerID, frontSortingOrder);
}

void SpriteMask::AppendSignature(Signature& s) const {
    Renderer::AppendSignature(s);
    s.AddSprite(sprite.get());
    s.Add(alphaCutoff);
    s.Add(isCustomRangeActive);
    // Adding the packed values instead of the ids makes a reordering of the layers change the
    // signature too.
    s.Add(SortValueOf(backSortingLayerID, backSortingOrder));
    s.Add(SortValueOf(frontSortingLayerID, frontSortingOrder));
}

}  // namespace engine
