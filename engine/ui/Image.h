// A sprite (or a plain colour) in a rect.
//
// - Simple: the sprite stretched over the rect; with preserveAspect it keeps its aspect and the
//   spare space is split by the pivot. With aspectFit Cover it keeps its aspect by filling the
//   whole rect instead, the part of the sprite that overflows cropped (split by the pivot too):
//   the way for art that must cover a rect of any shape, like a screen's backdrop.
// - Sliced: 9-slice from the sprite's border; corners keep their size (border pixels divided by
//   pixelsPerUnit = sprite ppu / canvas reference ppu * pixelsPerUnitMultiplier), edges stretch
//   one way, the middle both (drawn only with fillCenter). Borders wider than the rect shrink
//   together.
// - Filled: the share fillAmount (0..1) of the simple quad, Horizontal (origin 0 left, 1 right),
//   Vertical (0 bottom, 1 top) or Radial360 (0 bottom, 1 right, 2 top, 3 left; clockwise or not).
// - Without a sprite the rect is filled with the colour.
// - alphaHitTestMinimumThreshold > 0: a hit needs the sprite's alpha there to reach it.
#pragma once
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// How preserveAspect keeps the aspect: the whole sprite inside the rect, or the whole rect
    /// covered by the sprite.
    enum class AspectFit { Fit, Cover };
    static constexpr int OriginLeft = 0, OriginRight = 1;    // Horizontal
    static constexpr int OriginBottom = 0, OriginTop = 1;    // Vertical
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.

    Image() = default;

    SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    AspectFit aspectFit = AspectFit::Fit;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1;
    float alphaHitTestMinimumThreshold = 0;

    /// Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;

    void PopulateMesh(UiMesh& mesh) const override;
    std::shared_ptr<Texture> mainTexture() const override;
    bool HitTest(Vector2 localPoint) const override;
    /// The rect takes the sprite's size in canvas units.
    void SetNativeSize() override;

    /// The slices of a sliced image as it is drawn now (for effects that follow its shape).
    bool GetSlices(ImageGeometry::Slices& position, ImageGeometry::Slices& uv) const;
    /// The rect the simple or filled quad covers (after preserveAspect).
    Rect DrawRect() const;
    /// The sprite's rect in uv (0..1 without a sprite).
    Rect OuterUv() const;
    /// The part of OuterUv the simple or filled quad shows (all of it unless cropped to cover).
    Rect DrawUv() const;

    // ILayoutElement: the sprite's size; sliced images need at least their borders.
    float minWidth() const override;
    float preferredWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;
};

}  // namespace engine
