// Small generated textures for the colour picker: the hue strip, the saturation/value square,
// the alpha ramp and a round handle.
#pragma once
#include "engine/core/Color.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"

namespace engine {

struct ColorTextures {
    /// Hue 0 at the bottom to 1 at the top, full saturation and value.
    static TexturePtr HueStrip(int height);
    /// Saturation along x, value along y, for one hue. Fills an existing texture.
    static void FillSaturationValue(Texture2D& texture, float hue);
    /// The colour from transparent (left) to opaque (right) over a grey checker.
    static void FillAlphaRamp(Texture2D& texture, Color color);
    /// A white ring with a dark rim, for handles.
    static SpritePtr Ring(int size);
};

}  // namespace engine
