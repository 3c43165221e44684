/*
 * Keeps one texture for each font and pixel size in a cache that lasts as long as the program, and
 * refills it only when the atlas version differs from the one copied last.
 */
#include "engine/ui/GlyphTextures.h"
#include <map>
#include <utility>

namespace engine {
namespace {

struct Entry {
    TexturePtr texture;
    int version = -1;
};

}  // namespace

TexturePtr GlyphTextures::For(Font* font, int pixelSize) {
    if (!font || pixelSize <= 0) return nullptr;
    static std::map<std::pair<Font*, int>, Entry> cache;
    Entry& e = cache[{font, pixelSize}];
    const GlyphAtlas& atlas = font->Atlas(pixelSize);
    if (e.texture && e.version == atlas.version()) return e.texture;
    int w = std::max(atlas.width(), 1), h = std::max(atlas.height(), 1);
    if (!e.texture) {
        e.texture = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
        e.texture->name = font->name() + " glyphs";
        e.texture->filterMode = FilterMode::Bilinear;
        e.texture->wrapMode = TextureWrapMode::Clamp;
    } else if (e.texture->width() != w || e.texture->height() != h) {
        // The texture object stays the same through a resize, so pointers handed out earlier show
        // the new atlas too.
        e.texture->Reinitialize(w, h);
    }
    Color32* px = e.texture->RawPixels();
    const auto& cov = atlas.pixels();
    // An empty atlas still gets a 1x1 texture, with no pixel copied into it.
    size_t n = std::min(cov.size(), static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < n; ++i) px[i] = Color32(255, 255, 255, cov[i]);
    e.version = atlas.version();
    return e.texture;
}

}  // namespace engine
