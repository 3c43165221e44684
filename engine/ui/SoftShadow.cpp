/*
 * Emits one tinted, blurred quad or nine-slice mesh for a graphic's shadow. AddDrawsBefore picks
 * the silhouette, converts the blur from canvas units to mask pixels, fetches the mask through
 * MaskFor, and widens the mesh by the same padding in canvas units. The mask is kept between calls
 * and rebuilt when its key changes; colour, angle and distance are outside the key, so animating
 * them costs no new blur.
 */
#include "engine/ui/SoftShadow.h"
#include <algorithm>
#include <cmath>
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShadowMask.h"

namespace engine {
namespace {

// A plain block's mask is made at this many pixels per canvas unit, at most this big.
constexpr int BlockMaskMax = 128;

// Rounds outwards so partly covered pixels are included: 2.3 to 5.1 becomes start 2, width 4. The
// size is at least 1.
RectInt Whole(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.xMin())), y0 = static_cast<int>(std::floor(r.yMin()));
    int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

}  // namespace

Vector2 SoftShadow::effectOffset() const {
    // At 315 degrees and distance 6 this gives about (4.24, -4.24).
    float a = angle * Mathf::Deg2Rad;
    return {std::cos(a) * distance, std::sin(a) * distance};
}

const TexturePtr& SoftShadow::MaskFor(const MaskKey& key, const Texture2D* source) const {
    if (!_mask || !(key == _key)) {
        _mask = ShadowMask::Make(source, key.region, key.pad, key.radius);
        _key = key;
    }
    return _mask;
}

void SoftShadow::AddDrawsBefore(const Graphic& g, std::vector<UiDraw>& out) const {
    RectTransform* rt = g.rectTransform();
    if (!rt) return;
    Color c = effectColor;
    if (useGraphicAlpha) c.a *= g.color.a * g.tint().a;
    // Leaves before the mask is built, so an invisible shadow costs no blur.
    if (c.a <= 0) return;
    Color32 c32(c);

    const auto* img = dynamic_cast<const Image*>(&g);
    const Texture2D* tex = img && img->sprite ? img->sprite->texture().get() : nullptr;
    UiDraw d;
    if (tex) {
        Rect sr = img->sprite->rect();
        bool sliced = img->type == Image::Type::Sliced && img->hasBorder();
        Rect draw = sliced ? rt->rect() : img->DrawRect();
        // Sprite pixels per canvas unit.
        float ppu = sliced ? img->pixelsPerUnit()
                           : 0.5f * (sr.width / std::max(draw.width, 1e-3f) + sr.height / std::max(draw.height, 1e-3f));
        float radius = std::max(0.0f, blurSize) * ppu;
        int pad = static_cast<int>(std::ceil(radius)) + 1;
        RectInt region = Whole(sr);
        const TexturePtr& mask = MaskFor({tex, region, pad, radius}, tex);
        float mw = static_cast<float>(mask->width()), mh = static_cast<float>(mask->height());
        float padU = static_cast<float>(pad) / ppu;
        ImageGeometry::Slices p, uv;
        if (sliced && img->GetSlices(p, uv)) {
            Vector4 b = img->sprite->border();
            // Only the outer cuts move out; the inner ones stay on the image's own borders, so the
            // halo belongs to the corner and edge slices.
            p.x[0] -= padU;
            p.x[3] += padU;
            p.y[0] -= padU;
            p.y[3] += padU;
            // The inner cuts lie at padding plus border in mask pixels. A 64-pixel sprite with
            // borders of 10 and pad 9 has an 82-pixel mask, cut at 19/82 and 63/82.
            uv = {{0, (pad + b.x) / mw, (mw - pad - b.z) / mw, 1}, {0, (pad + b.y) / mh, (mh - pad - b.w) / mh, 1}};
            ImageGeometry::Sliced(d.mesh, p, uv, true, c32);
        } else {
            Rect q(draw.x - padU, draw.y - padU, draw.width + 2 * padU, draw.height + 2 * padU);
            d.mesh.AddQuad(q, {0, 0, 1, 1}, c32);
        }
        d.texture = mask;
    } else {
        Rect r = rt->rect();
        // Shrinks large blocks but never enlarges small ones: 512x64 gives scale 0.25 and a 128x16
        // block, and a blur of 8 becomes 2 pixels.
        float scale = std::min(1.0f, static_cast<float>(BlockMaskMax) / std::max({r.width, r.height, 1.0f}));
        float radius = std::max(0.0f, blurSize) * scale;
        int pad = static_cast<int>(std::ceil(radius)) + 1;
        RectInt block{0, 0, std::max(1, static_cast<int>(std::lround(r.width * scale))),
                      std::max(1, static_cast<int>(std::lround(r.height * scale)))};
        d.texture = MaskFor({nullptr, block, pad, radius}, nullptr);
        // Uses the rounded block size rather than scale, so the mask's unblurred outline lands
        // exactly on the rect. With 128 pixels for 512 units, pad 3 becomes 12 units.
        float padX = pad / (block.width / std::max(r.width, 1e-3f));
        float padY = pad / (block.height / std::max(r.height, 1e-3f));
        d.mesh.AddQuad({r.x - padX, r.y - padY, r.width + 2 * padX, r.height + 2 * padY}, {0, 0, 1, 1}, c32);
    }
    d.mesh.Translate(effectOffset());
    out.push_back(std::move(d));
}

}  // namespace engine
