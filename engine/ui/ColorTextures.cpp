/*
 * Computes the picker's textures texel by texel on the CPU. HueStrip and Ring create their own
 * texture, while the two fill functions overwrite one the caller owns and can be repeated whenever
 * the colour changes. They write Color32 values at x + y * w, so that texture must hold four bytes
 * per texel.
 */
#include "engine/ui/ColorTextures.h"
#include <algorithm>
#include <cmath>

namespace engine {

TexturePtr ColorTextures::HueStrip(int height) {
    // Two rows at least, so that height - 1 below is not zero and both ends of the hue range
    // appear.
    height = std::max(2, height);
    TexturePtr t = Texture2D::Create(1, height, TextureFormat::RGBA32, false);
    t->name = "Hue strip";
    t->wrapMode = TextureWrapMode::Clamp;
    for (int y = 0; y < height; ++y)
        t->SetPixel(0, y, Color::HSVToRGB(static_cast<float>(y) / static_cast<float>(height - 1), 1, 1));
    return t;
}

// Dividing by the size minus one makes the last texel reach exactly 1: in a 64 wide texture texel
// 63 gives 63 / 63. The max covers a size of one texel.
void ColorTextures::FillSaturationValue(Texture2D& t, float hue) {
    int w = t.width(), h = t.height();
    Color32* px = t.RawPixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[x + y * w] = Color32(Color::HSVToRGB(hue, static_cast<float>(x) / std::max(1, w - 1),
                                                    static_cast<float>(y) / std::max(1, h - 1)));
}

void ColorTextures::FillAlphaRamp(Texture2D& t, Color c) {
    int w = t.width(), h = t.height();
    Color32* px = t.RawPixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a = static_cast<float>(x) / std::max(1, w - 1);
            // Checker squares of 4 x 4 texels: (5, 0) gives 1 + 0, which is odd and so the darker
            // grey.
            bool light = ((x / 4) + (y / 4)) % 2 == 0;
            Color back = light ? Color(0.9f, 0.9f, 0.9f) : Color(0.7f, 0.7f, 0.7f);
            Color mixed = Color::Lerp(back, Color(c.r, c.g, c.b, 1), a);
            // The checker is already mixed in, so the texture itself stays opaque.
            mixed.a = 1;
            px[x + y * w] = Color32(mixed);
        }
}

SpritePtr ColorTextures::Ring(int size) {
    size = std::max(8, size);
    TexturePtr t = Texture2D::Create(size, size, TextureFormat::RGBA32, false);
    t->name = "Handle ring";
    t->wrapMode = TextureWrapMode::Clamp;
    // For size 32: centre 15.5, outer radius 16, rim 3.84 and inner radius 6.4.
    float c = (size - 1) * 0.5f, outer = size * 0.5f, rim = size * 0.12f, inner = outer - size * 0.3f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x - c, y - c);
            // Each factor fades over one texel, which smooths both edges: at size 32 a distance of
            // 15.5 gives 0.5.
            float a = std::clamp(outer - d, 0.0f, 1.0f) * std::clamp(d - inner, 0.0f, 1.0f);
            // At size 32 the ring is white from 8.32 to 12.16 and dark on either side.
            bool dark = d > outer - rim || d < inner + rim * 0.5f;
            t->SetPixel32(x, y, dark ? Color32(40, 40, 40, static_cast<uint8_t>(a * 255))
                                     : Color32(255, 255, 255, static_cast<uint8_t>(a * 255)));
        }
    return Sprite::Create(t, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), {0.5f, 0.5f});
}

}  // namespace engine
