// Marks where its sprite's alpha exceeds alphaCutoff; sprite renderers set to draw inside (or
// outside) masks are clipped to those pixels. The mask itself draws nothing. Without a custom
// range a mask covers every renderer the camera draws; with one, only renderers whose sorting
// lies above the back layer/order and at or below the front layer/order.
#pragma once
#include "engine/gfx/Sprite.h"
#include "engine/gfx/scene/Renderer.h"

namespace engine {

class SpriteMask : public Renderer {
public:
    SpriteMask() = default;

    SpritePtr sprite;
    float alphaCutoff = 0.2f;
    bool isCustomRangeActive = false;
    int frontSortingLayerID = 0;
    int frontSortingOrder = 0;
    int backSortingLayerID = 0;
    int backSortingOrder = 0;

    Bounds bounds() const override;
    void Collect(DrawList& out, const CameraView& view) const override;
    void AppendSignature(Signature& s) const override;
};

}  // namespace engine
