// coloring/glow/TracePicture.cpp
#include "coloring/glow/TracePicture.h"
#include <algorithm>
#include <cmath>
#include "engine/gfx/Downscale.h"
#include "engine/gfx/Texture2D.h"

namespace ColoringGames {

engine::SpritePtr TraceSprite(const ::Coloring::StoredPicture& picture, float worldSide, const Coloring::GlowLook& look) {
    const int w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0 || worldSide <= 0 || picture.line().size() < size_t(w) * size_t(h)) return nullptr;
    // The drawing alone: a page's frame would box it in, and an item's bare paper round it would
    // only make it smaller on screen.
    const std::vector<uint8_t> art = Coloring::WithoutFrame(picture.line(), w, h);
    const engine::RectInt ink = Coloring::InkBox(art, w, h);
    std::vector<engine::Color32> grey(size_t(ink.width) * size_t(ink.height));
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) {
            const uint8_t v = art[size_t(ink.x + x) + size_t(ink.y + y) * size_t(w)];
            grey[size_t(x) + size_t(y) * size_t(ink.width)] = {v, v, v, 255};
        }
    // Reduced first, lit after, so the light's reach is in the texels the screen shows; a border
    // of paper as wide as the light keeps it from being cut at the drawing's edge.
    const int pad = int(std::ceil(2 * look.lightRadius)) + look.widen;
    const int inner = TraceSide - 2 * pad;
    int cw = ink.width, ch = ink.height;
    if (std::max(cw, ch) > inner) {
        cw = std::max(1, ink.width * inner / std::max(ink.width, ink.height));
        ch = std::max(1, ink.height * inner / std::max(ink.width, ink.height));
        grey = engine::gfx::DownscaleArea(grey.data(), ink.width, ink.height, cw, ch);
    }
    const int tw = cw + 2 * pad, th = ch + 2 * pad;
    std::vector<uint8_t> line(size_t(tw) * size_t(th), 255);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) line[size_t(x + pad) + size_t(y + pad) * size_t(tw)] = grey[size_t(x) + size_t(y) * size_t(cw)].r;
    auto texture = engine::Texture2D::Create(tw, th, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(Coloring::GlowLines(line, tw, th, look));
    texture->Apply(false);
    const float ppu = float(std::max(tw, th)) / worldSide;
    engine::SpritePtr sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, float(tw), float(th)), {0.5f, 0.5f}, ppu);
    if (sprite) sprite->name = picture.name();
    return sprite;
}

}  // namespace ColoringGames
