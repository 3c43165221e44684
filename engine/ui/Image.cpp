/*
 * Turns a sprite and a rect into the quads of a UI graphic, and answers hit tests and layout
 * queries from the same numbers. PopulateMesh picks the shape by type: sliced images go through
 * GetSlices, simple and filled ones through DrawRect for the position and DrawUv for the part of
 * the texture shown. HitTest takes the same two paths, so alpha is sampled where the sprite is
 * drawn. pixelsPerUnit is the one scale behind borders, native size and layout sizes.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Sprite rect and border are in texture pixels, so dividing by the texture size gives uv: a left
// border of 10 on a sprite at x 0 of a 100 pixel wide texture starts the middle at 0.1. The
// texture must exist; GetSlices checks that first.
Rect InnerUv(const Sprite& s) {
    const Texture& t = *s.texture();
    Rect r = s.rect();
    Vector4 b = s.border();
    float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    return Rect::MinMaxRect((r.xMin() + b.x) / w, (r.yMin() + b.y) / h, (r.xMax() - b.z) / w, (r.yMax() - b.w) / h);
}

}  // namespace

// Callers divide by this, so it must stay above 0 and each bad input falls back to a usable value.
// A sprite of 200 on a canvas of 100 gives 2, and a 64 pixel border then measures 32 units.
float Image::pixelsPerUnit() const {
    float ref = 100;
    if (Canvas* c = canvas()) ref = c->rootCanvas()->referencePixelsPerUnit;
    float ppu = sprite ? sprite->pixelsPerUnit() : 100.0f;
    float v = ppu / (ref > 0 ? ref : 100.0f) * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
    return v > 0 ? v : 1.0f;
}

bool Image::hasBorder() const {
    if (!sprite) return false;
    Vector4 b = sprite->border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

Rect Image::OuterUv() const {
    if (!sprite || !sprite->texture()) return {0, 0, 1, 1};
    const Texture& t = *sprite->texture();
    Rect r = sprite->rect();
    float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

Rect Image::DrawRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    // Only Fit shrinks the rect. Cover keeps the whole rect and crops the uv in DrawUv instead, so
    // an image never gets both adjustments.
    if (preserveAspect && aspectFit == AspectFit::Fit && sprite && type != Type::Sliced)
        r = ImageGeometry::PreserveAspect(r, rt->pivot(), sprite->rect().size());
    return r;
}

Rect Image::DrawUv() const {
    RectTransform* rt = rectTransform();
    if (!rt || !preserveAspect || aspectFit != AspectFit::Cover || !sprite || type == Type::Sliced) return OuterUv();
    return ImageGeometry::CoverUv(OuterUv(), rt->pivot(), rt->rect().size(), sprite->rect().size());
}

bool Image::GetSlices(ImageGeometry::Slices& p, ImageGeometry::Slices& uv) const {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite || !sprite->texture()) return false;
    Rect r = rt->rect();
    // The border goes from pixels to canvas units before it is fitted, because FitBorders compares
    // it with the rect's size.
    Vector4 b = sprite->border() * (1.0f / pixelsPerUnit());
    b = ImageGeometry::FitBorders(b, r.size());
    ImageGeometry::SliceRects(r, b, OuterUv(), InnerUv(*sprite), p, uv);
    return true;
}

void Image::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color32 c = vertexColor();
    switch (type) {
        case Type::Sliced: {
            ImageGeometry::Slices p, uv;
            if (hasBorder() && GetSlices(p, uv)) {
                ImageGeometry::Sliced(mesh, p, uv, fillCenter, c);
                return;
            }
            // Reached with no border or no texture. DrawRect and OuterUv ignore the aspect for
            // sliced images, so the quad fills the whole rect.
            mesh.AddQuad(DrawRect(), OuterUv(), c);
            return;
        }
        case Type::Filled:
            if (fillMethod == FillMethod::Radial360)
                ImageGeometry::FilledRadial(mesh, DrawRect(), DrawUv(), fillOrigin, fillClockwise, fillAmount, c);
            else
                ImageGeometry::FilledLinear(mesh, DrawRect(), DrawUv(), fillMethod == FillMethod::Vertical,
                                            fillOrigin == 1, fillAmount, c);
            return;
        case Type::Simple:
            mesh.AddQuad(DrawRect(), DrawUv(), c);
            return;
    }
}

std::shared_ptr<Texture> Image::mainTexture() const {
    return sprite ? std::static_pointer_cast<Texture>(sprite->texture()) : nullptr;
}

bool Image::HitTest(Vector2 p) const {
    // This test comes before the one below, so without a sprite texture every point hits, whatever
    // the threshold.
    if (alphaHitTestMinimumThreshold <= 0 || !sprite || !sprite->texture()) return true;
    if (alphaHitTestMinimumThreshold > 1) return false;
    Vector2 uv;
    ImageGeometry::Slices sp, su;
    if (type == Type::Sliced && hasBorder() && GetSlices(sp, su)) {
        if (!ImageGeometry::SlicedUv(sp, su, p, uv)) return false;
    } else {
        Rect r = DrawRect();
        if (r.width <= 0 || r.height <= 0 || !r.Contains(p)) return false;
        Rect o = DrawUv();
        // The point's share of the rect is carried over to the uv: x 50 in a rect from 0 to 200
        // with uv from 0.25 to 0.75 samples at 0.375.
        uv = {o.x + (p.x - r.x) / r.width * o.width, o.y + (p.y - r.y) / r.height * o.height};
    }
    return sprite->texture()->GetPixelBilinear(uv.x, uv.y).a >= alphaHitTestMinimumThreshold;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    Vector2 size = sprite->rect().size() / pixelsPerUnit();
    // With both anchors at one point the size delta is the size itself, not an addition to the
    // parent's stretch.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
}

float Image::minWidth() const {
    if (type != Type::Sliced || !sprite) return 0;
    return (sprite->border().x + sprite->border().z) / pixelsPerUnit();
}

float Image::preferredWidth() const { return sprite ? sprite->rect().width / pixelsPerUnit() : 0; }

float Image::minHeight() const {
    if (type != Type::Sliced || !sprite) return 0;
    return (sprite->border().y + sprite->border().w) / pixelsPerUnit();
}

float Image::preferredHeight() const { return sprite ? sprite->rect().height / pixelsPerUnit() : 0; }

}  // namespace engine
