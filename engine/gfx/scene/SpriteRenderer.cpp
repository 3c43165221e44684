#include "engine/gfx/scene/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/gfx/Signature.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { sharedMaterials.push_back(defaultMaterial()); }

const MaterialPtr& SpriteRenderer::defaultMaterial() {
    static MaterialPtr m = [] {
        auto mat = std::make_shared<Material>("Sprites/Default");
        mat->name = "Sprites-Default";
        return mat;
    }();
    return m;
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    Bounds local = sprite->bounds();
    if (flipX) local.center.x = -local.center.x;
    if (flipY) local.center.y = -local.center.y;
    return WorldBounds(local);
}

void SpriteRenderer::Collect(DrawList& out, const CameraView&) const {
    if (!sprite || !sprite->texture() || sprite->triangles().empty()) return;
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    const Color32 c(color);
    const auto& verts = sprite->vertices();
    const auto& uv = sprite->uv();
    out.BeginGeometry();
    for (size_t i = 0; i < verts.size(); ++i) out.Vertex({verts[i].x * sx, verts[i].y * sy, 0}, uv[i], c);
    const auto& tris = sprite->triangles();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) out.Triangle(tris[i], tris[i + 1], tris[i + 2]);
    GeometryRange range = out.EndGeometry();
    Matrix4x4 model = transform()->localToWorldMatrix();
    Vector3 centre = bounds().center;
    for (const MaterialPtr& m : sharedMaterials) {
        if (!m) continue;
        DrawItem& it = out.AddItem(*this, range, m.get());
        it.model = model;
        if (spriteTextureAsMain) it.mainTexture = sprite->texture();
        it.sortPoint = centre;
        it.maskInteraction = maskInteraction;
    }
}

void SpriteRenderer::AppendSignature(Signature& s) const {
    Renderer::AppendSignature(s);
    s.AddSprite(sprite.get());
    s.Add(color);
    s.Add(flipX);
    s.Add(flipY);
    s.Add(static_cast<int>(maskInteraction));
    s.Add(spriteTextureAsMain);
}

}  // namespace engine
