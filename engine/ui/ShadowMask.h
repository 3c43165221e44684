// The soft silhouette a shadow draws: the alpha of a texture region (or a solid block), padded
// and blurred, white with the blurred alpha.
#pragma once
#include "engine/core/Rect.h"
#include "engine/gfx/Texture2D.h"

namespace engine {

struct ShadowMask {
    /// source null: a solid block of width x height. Else the region (whole pixels) of source.
    /// The result is pad pixels larger on each side, blurred by about radius pixels.
    static TexturePtr Make(const Texture2D* source, RectInt region, int pad, float radius);
};

}  // namespace engine
