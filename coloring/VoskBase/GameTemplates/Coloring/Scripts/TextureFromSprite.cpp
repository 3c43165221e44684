/*
 * Returns a sprite's texture as it is when the sprite covers all of it, and otherwise copies the
 * covered rectangle pixel by pixel into a new one. In the first case the result is the sprite's
 * own texture, so a write to it shows on the sprite too.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/TextureFromSprite.h"

#include <cmath>

namespace VoskBase::Core::GameTemplates::Coloring {

engine::TexturePtr TextureFromSprite(const engine::Sprite& sprite) {
    const engine::TexturePtr& texture = sprite.texture();
    if (!texture) return nullptr;
    const engine::Rect r = sprite.rect();
    // The whole rectangle, not its width alone: a sprite of a full-width strip is still a cut.
    if (r.x == 0 && r.y == 0 && r.width == float(texture->width()) && r.height == float(texture->height()))
        return texture;
    // The corner is rounded down and the size loses its fraction: x 10.6 with width 20.9 copies 20
    // columns from column 10.
    const int x = int(std::floor(r.x)), y = int(std::floor(r.y));
    const int w = int(r.width), h = int(r.height);
    auto cut = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, true);
    const engine::Color32* source = texture->RawPixels();
    std::vector<engine::Color32> pixels(size_t(w) * size_t(h));
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) {
            const int sx = x + u, sy = y + v;
            // A rectangle may reach past the texture; pixels out there are not read and keep the
            // vector's initial value.
            if (sx >= 0 && sy >= 0 && sx < texture->width() && sy < texture->height())
                pixels[size_t(u) + size_t(v) * size_t(w)] = source[size_t(sx) + size_t(sy) * size_t(texture->width())];
        }
    cut->SetPixels32(pixels);
    cut->Apply();
    return cut;
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
