// Glyph atlases as textures the renderer can sample: white with the coverage as alpha, one per
// font and pixel size, uploaded again whenever the atlas changed.
#pragma once
#include <memory>
#include "engine/gfx/Texture2D.h"
#include "engine/ui/text/Font.h"

namespace engine {

struct GlyphTextures {
    /// The texture of the atlas as it is now; null without a font or a positive size.
    static TexturePtr For(Font* font, int pixelSize);
};

}  // namespace engine
