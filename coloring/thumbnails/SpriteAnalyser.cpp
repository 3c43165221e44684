// coloring/thumbnails/SpriteAnalyser.cpp
#include "coloring/thumbnails/SpriteAnalyser.h"
#include "engine/core/Log.h"

namespace ColoringGames {
namespace {

constexpr float WhiteLevel = 0.95f;

enum class Kind { Clear, White, Colored };

// Pixels are compared as the bytes read back as floats: a channel of 243 (0.953) is white, 242
// (0.949) is not.
Kind KindOf(engine::Color c) {
    // Alpha is tested first, so a white pixel of alpha 254 (0.996) is Clear and not White: the
    // half-covered edge texels of a drawing count for neither side.
    if (c.a < 1.0f) return Kind::Clear;
    if (c.r > WhiteLevel && c.g > WhiteLevel && c.b > WhiteLevel) return Kind::White;
    return Kind::Colored;
}

}  // namespace

engine::Color SpriteAnalyser::OptimizeColor(engine::Color color) {
    switch (KindOf(color)) {
        case Kind::Clear: return engine::Color::clear();
        case Kind::White: return engine::Color::white();
        case Kind::Colored: break;
    }
    return color;
}

bool SpriteAnalyser::IsSpriteColored(const engine::SpritePtr& sprite, const std::string& /*categoryName*/) {
    if (!sprite || !sprite->texture()) {
        engine::Log::Warning("Texture is null");
        return false;
    }
    const engine::Texture2D& tex = *sprite->texture();
    const engine::Color32* px = tex.RawPixels();
    // Both sides are widened before the multiplication, so the product is not formed in int.
    const size_t count = static_cast<size_t>(tex.width()) * static_cast<size_t>(tex.height());
    size_t white = 0, colored = 0;
    for (size_t i = 0; i < count; ++i) {
        switch (KindOf(engine::Color(px[i]))) {
            case Kind::Clear: break;
            case Kind::White: ++white; break;
            case Kind::Colored: ++colored; break;
        }
    }
    // The comparison is strict, so a tie is not colored: 500 white and 500 colored pixels give
    // false, 500 and 501 give true. Clear pixels enter neither count, so a small drawing on a
    // transparent ground is judged by its own pixels only.
    return white < colored;
}

}  // namespace ColoringGames
