/*
 * Draws a sprite as one mesh, reused by an item for each material, and describes its look to the
 * unchanged-frame check. There are two descriptions: the full signature, and a partial one that
 * leaves out the shown texture and returns a map from its texels to local space. Both go through
 * AppendLook, and the map has to agree with the mirroring and texture choice made in Collect.
 */
#include "engine/gfx/scene/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/gfx/Signature.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { sharedMaterials.push_back(defaultMaterial()); }

// Built on the first call and then shared, so a change meant for one renderer should go through
// material(), which copies.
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
    // Mirroring happens around the pivot, so only the centre moves and the size stays: a box from
    // -1 to 3 has centre 1, and flipped it spans -3 to 1 with centre -1.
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
    // Distance sorting uses the middle of the world bounds, not the pivot, and bounds() already
    // accounts for the flips.
    Vector3 centre = bounds().center;
    for (const MaterialPtr& m : sharedMaterials) {
        if (!m) continue;
        DrawItem& it = out.AddItem(*this, range, m.get());
        it.model = model;
        // When this is off the item gets no texture from here, and the material's own "_MainTex"
        // shows.
        if (spriteTextureAsMain) it.mainTexture = sprite->texture();
        it.sortPoint = centre;
        it.maskInteraction = maskInteraction;
    }
}

void SpriteRenderer::AppendSignature(Signature& s) const {
    Renderer::AppendSignature(s);
    AppendLook(s, nullptr);
}

bool SpriteRenderer::AppendPartialSignature(Signature& rest, std::shared_ptr<const Texture>& texture,
                                            Matrix4x4& texelToLocal) const {
    const MaterialPtr m = sharedMaterial();
    // The result is one texture with one map, so exactly one material is required, and it must not
    // be null.
    if (!sprite || !sprite->texture() || sharedMaterials.size() != 1 || !m) return false;
    std::shared_ptr<const Texture> shown = spriteTextureAsMain ? sprite->texture() : m->GetTexture("_MainTex");
    // Worth following: a texture shown in place of the sprite's (a paint layer), or one being
    // written by rects; a still sprite costs nothing more.
    if (!shown || shown->width() <= 0 || shown->height() <= 0 || (spriteTextureAsMain && !shown->ChangesByRect()))
        return false;
    // These entries mirror Renderer::AppendSignature, except that the shown texture is passed
    // along to be left out, since the caller receives it separately.
    rest.Add(GetInstanceID());
    rest.Add(transform()->version());
    rest.Add(entity()->layer);
    AppendSortSignature(rest);
    rest.AddMaterial(m.get(), shown.get());
    AppendLook(rest, shown.get());
    // Texel of the shown texture -> uv through "_MainTex_ST" -> the sprite texture's texels ->
    // its texel space (a trimmed sprite's texture starts at its offset) -> local units around
    // the pivot.
    const Vector2 sc = m->GetTextureScale("_MainTex"), off = m->GetTextureOffset("_MainTex");
    // The map divides by the scale, and a zero scale has no inverse.
    if (sc.x == 0 || sc.y == 0) return false;
    const float ppu = sprite->pixelsPerUnit();
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    const float TW = float(sprite->texture()->width()), TH = float(sprite->texture()->height());
    // Local units per shown texel. With a sprite texture 100 wide, a shown texture 50 wide, 100
    // pixels per unit and scale 1, ax is 100 / (100 * 50) = 0.02, so the 50 texels span 1 unit.
    const float ax = sx * TW / (ppu * sc.x * float(shown->width()));
    const float ay = sy * TH / (ppu * sc.y * float(shown->height()));
    const Vector2Int at = sprite->textureOffset();
    // Local position of texel 0. Continuing that example with zero offsets and a pivot at 50, bx
    // is -50 / 100 = -0.5, so the texture runs from -0.5 to 0.5.
    const float bx = sx * (-off.x * TW / sc.x + float(at.x) - sprite->rect().x - sprite->pivot().x) / ppu;
    const float by = sy * (-off.y * TH / sc.y + float(at.y) - sprite->rect().y - sprite->pivot().y) / ppu;
    // The scale applies first, because bx and by are already in local units.
    texelToLocal = Matrix4x4::Translate({bx, by, 0}) * Matrix4x4::Scale({ax, ay, 1});
    texture = std::move(shown);
    return true;
}

// A new field that alters the picture belongs here, so that both signature paths notice it.
void SpriteRenderer::AppendLook(Signature& s, const Texture* except) const {
    s.AddSprite(sprite.get(), except);
    s.Add(color);
    s.Add(flipX);
    s.Add(flipY);
    s.Add(static_cast<int>(maskInteraction));
    s.Add(spriteTextureAsMain);
}

}  // namespace engine
