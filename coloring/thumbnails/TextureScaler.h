// coloring/thumbnails/TextureScaler.h
#pragma once
#include "engine/gfx/Texture2D.h"

namespace SpriteColoring {

class TextureScaler {
public:
    TextureScaler() = delete;

    /// Resamples the texture in place to width x height by drawing it with the filter mode into
    /// a cleared render target and reading that back. Trilinear (and bilinear) downscaling samples
    /// a mip chain, so a large render shrinks without aliasing. A size below 1 is logged and
    /// changes nothing. The current render target is left as it was.
    static void scale(engine::Texture2D& tex, int width, int height, engine::FilterMode mode);
};

}  // namespace SpriteColoring
