// content/scenes/LabPlaceholderArt.cpp
#include "content/scenes/LabPlaceholderArt.h"
#include <cmath>
#include <functional>
#include "content/scenes/SceneKit.h"
#include "engine/gfx/Texture2D.h"

namespace content::lab {
namespace {

using Shade = std::function<engine::Color32(float x, float y)>;

// Calls the shade once per pixel, row by row, and wraps the result in a sprite with a centred
// pivot. Nothing is cached, so each call makes a new texture. Samples are taken at pixel centres:
// for a side of 128 they run from 0.5 to 127.5, which keeps shapes drawn around 64 symmetric.
engine::SpritePtr Draw(int side, const Shade& shade, bool repeat = false) {
    std::vector<engine::Color32> px(size_t(side) * size_t(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) px[size_t(x + y * side)] = shade(float(x) + 0.5f, float(y) + 0.5f);
    auto t = engine::Texture2D::Create(side, side, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(px);
    // Pattern tiles ask for this so they can be laid edge to edge; the plate and ring keep the
    // default wrap.
    if (repeat) t->wrapMode = engine::TextureWrapMode::Repeat;
    t->Apply(false);
    return engine::Sprite::Create(t, engine::Rect(0, 0, float(side), float(side)), {0.5f, 0.5f});
}

// Alpha is clamped before the byte conversion, since a float outside the byte range has no defined
// result there. Fractions are cut off, so 0.5 gives 127.
engine::Color32 InkWith(float alpha) {
    const engine::Color ink = kit::Ink;
    return engine::Color32(uint8_t(ink.r * 255), uint8_t(ink.g * 255), uint8_t(ink.b * 255),
                           uint8_t(std::clamp(alpha, 0.0f, 1.0f) * 255));
}

// Coverage of a disc edge, a pixel wide, so rims are smooth.
float Cover(float distance, float radius) { return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f); }

constexpr engine::Color32 White{255, 255, 255, 255};
constexpr engine::Color32 Clear{255, 255, 255, 0};

}  // namespace

// Two discs around the centre make the plate: up to 51.5 from the middle it is solid white, from
// 60.5 outwards it is clear, and ink fills the rim between.
engine::SpritePtr PlateSprite() {
    constexpr int S = 128;
    return Draw(S, [](float x, float y) {
        const float d = std::hypot(x - S / 2.0f, y - S / 2.0f);
        const float outer = Cover(d, 60), inner = Cover(d, 52);
        if (inner >= 1) return White;
        if (outer <= 0) return Clear;
        // The rim, and the white blended in at its inner edge.
        engine::Color32 c = InkWith(outer);
        // At a distance of 52 the inner cover is 0.5, so the ink is mixed halfway to white while
        // alpha stays full; this softens the inner edge without a see-through gap.
        const float w = inner;
        c.r = uint8_t(c.r + (255 - c.r) * w);
        c.g = uint8_t(c.g + (255 - c.g) * w);
        c.b = uint8_t(c.b + (255 - c.b) * w);
        return c;
    });
}

// Folding x and y around the centre lets one quarter of the frame describe all four.
engine::SpritePtr RingSprite() {
    constexpr int S = 128;
    return Draw(S, [](float x, float y) {
        const float dx = std::fabs(x - S / 2.0f), dy = std::fabs(y - S / 2.0f);
        // A rounded square frame, 8 px of ink.
        const float corner = 18, half = 62;
        // Zero along the straight inner part, so only the last 18 pixels towards an edge count as
        // distance, and corners come out round.
        const float qx = std::max(dx - (half - corner), 0.0f), qy = std::max(dy - (half - corner), 0.0f);
        const float d = std::hypot(qx, qy);
        // The hole is the same shape moved in by 8. At dx 58 and dy 0 the distance is 14: inside
        // is 1 and hole is 0, so it is ink. At the centre both are 1 and cancel to clear.
        const float inside = Cover(d, corner), hole = Cover(d + 8, corner);
        return InkWith(inside - hole);
    });
}

std::vector<engine::SpritePtr> PatternSprites() {
    // The motifs repeat every 32 pixels, and 64 holds two whole repeats, so opposite edges meet
    // without a seam. A new size should stay a multiple of 32.
    constexpr int S = 64;
    // Painted as they are (the brush colour is white under a pattern): two bright colours each.
    using Pick = std::function<bool(float x, float y)>;
    struct Tile { engine::Color32 motif, ground; Pick on; };
    // The zigzag shifts its band by the distance from the middle of each 32-pixel column, so the
    // band bends at 0 and 16.
    const std::vector<Tile> tiles = {
        {{255, 92, 154, 255}, {255, 242, 168, 255}, [](float x, float y) { return std::fmod(x + y, 32.0f) < 14; }},
        {{47, 127, 224, 255}, {205, 239, 255, 255},
         [](float x, float y) { return std::hypot(std::fmod(x, 32.0f) - 16, std::fmod(y, 32.0f) - 16) < 8; }},
        {{140, 108, 255, 255}, {255, 255, 255, 255}, [](float x, float y) { return ((int(x) / 16) + (int(y) / 16)) % 2 == 1; }},
        {{46, 158, 91, 255}, {181, 230, 85, 255},
         [](float x, float y) { return std::fabs(std::fmod(y + std::fabs(std::fmod(x, 32.0f) - 16), 32.0f) - 16) < 5; }},
    };
    std::vector<engine::SpritePtr> out;
    for (const Tile& t : tiles)
        out.push_back(Draw(S, [t](float x, float y) { return t.on(x, y) ? t.motif : t.ground; }, true));
    return out;
}

}  // namespace content::lab
