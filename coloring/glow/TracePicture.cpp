// coloring/glow/TracePicture.cpp
#include "coloring/glow/TracePicture.h"
#include <algorithm>
#include "engine/gfx/Downscale.h"
#include "engine/gfx/Texture2D.h"

namespace ColoringGames {

std::vector<engine::Color32> TracePixels(const ::Coloring::StoredPicture& picture, const TraceLook& look) {
    const std::vector<uint8_t>& line = picture.line();
    std::vector<engine::Color32> out(line.size(), engine::Color32{look.line.r, look.line.g, look.line.b, 0});
    for (size_t i = 0; i < line.size(); ++i) out[i].a = uint8_t(255 - line[i]);  // ink covers, paper is clear
    return out;
}

engine::SpritePtr TraceSprite(const ::Coloring::StoredPicture& picture, float worldSide, const TraceLook& look) {
    const int w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0 || worldSide <= 0) return nullptr;
    std::vector<engine::Color32> px = TracePixels(picture, look);
    int tw = w, th = h;
    if (std::max(w, h) > TraceSide) {
        tw = std::max(1, w * TraceSide / std::max(w, h));
        th = std::max(1, h * TraceSide / std::max(w, h));
        px = engine::gfx::DownscaleArea(px.data(), w, h, tw, th);
    }
    auto texture = engine::Texture2D::Create(tw, th, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(px);
    texture->Apply(false);
    const float ppu = float(std::max(tw, th)) / worldSide;
    engine::SpritePtr sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, float(tw), float(th)), {0.5f, 0.5f}, ppu);
    if (sprite) sprite->name = picture.name();
    return sprite;
}

}  // namespace ColoringGames
