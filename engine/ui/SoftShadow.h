// A soft drop shadow under the graphic on the same entity (an Image, or any graphic as its rect).
//
// - The shadow is the graphic's silhouette (the sprite's alpha; a plain block without a sprite),
//   blurred over about blurSize canvas units (0: a hard edge) and tinted effectColor.
// - It sits distance canvas units away at angle degrees (0 right, 90 up; 315 is down-right).
// - Sliced images cast a sliced shadow, so corners keep their softness at any size.
// - With useGraphicAlpha the shadow fades with the graphic's own alpha.
#pragma once
#include "engine/core/Color.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/UiEffect.h"

namespace engine {

class SoftShadow : public UiEffect {
public:
    SoftShadow() = default;

    Color effectColor{0, 0, 0, 0.5f};
    float blurSize = 8;
    float distance = 6;
    float angle = 315;
    bool useGraphicAlpha = true;

    Vector2 effectOffset() const;
    void AddDrawsBefore(const Graphic& graphic, std::vector<UiDraw>& out) const override;

private:
    struct MaskKey {
        const void* texture = nullptr;
        RectInt region;
        int pad = 0;
        float radius = 0;
        bool operator==(const MaskKey&) const = default;
    };
    const TexturePtr& MaskFor(const MaskKey& key, const Texture2D* source) const;

    mutable Fresh<MaskKey> _key;
    mutable Fresh<TexturePtr> _mask;
};

}  // namespace engine
