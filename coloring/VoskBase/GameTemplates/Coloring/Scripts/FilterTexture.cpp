/*
 * Copies a texture while clearing the pixels that are not close to a given colour, as RGBA32
 * through the constructor or as palette indices through Indexed. Both ways decide with Keeps, so
 * they keep the same pixels. Indexed builds its palette while it scans, and falls back to the
 * constructor's copy when the palette is full.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/FilterTexture.h"
#include <algorithm>
#include <array>
#include <utility>
#include "engine/core/Log.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {
// Worked out in int, so limits outside a byte do not wrap: c 255 with tolerance 200 passes 56 to
// 255, and c 0 with tolerance 100 passes 0 to 99. Tolerance 0 passes nothing, not even c itself.
bool Near(int p, int c, int tolerance) { return c - tolerance < p && p < c + tolerance; }
bool Keeps(engine::Color32 p, engine::Color32 c, int tolerance) {
    return Near(p.r, c.r, tolerance) && Near(p.g, c.g, tolerance) && Near(p.b, c.b, tolerance) &&
           Near(p.a, c.a, tolerance);
}
}  // namespace

FilterTexture::FilterTexture(const engine::TexturePtr& texture, engine::Color32 color, int tolerance) {
    if (!texture) {
        engine::Log::Error("FilterTexture: no texture");
        return;
    }
    _textureCopy = engine::Texture2D::Create(texture->width(), texture->height(), engine::TextureFormat::RGBA32, false);
    const size_t count = static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height());
    Filter(std::as_const(*texture).RawPixels(), _textureCopy->RawPixels(), count, color, tolerance);
    _textureCopy->Apply();
}

engine::TexturePtr FilterTexture::Indexed(const engine::TexturePtr& texture, engine::Color32 color, int tolerance) {
    if (!texture) {
        engine::Log::Error("FilterTexture: no texture");
        return nullptr;
    }
    const int w = texture->width(), h = texture->height();
    const engine::TexturePtr out = engine::Texture2D::Create(w, h, engine::TextureFormat::Indexed8, false);
    const engine::TextureLevel source = texture->Level(0);
    std::array<engine::Color32, 256> palette{};
    int colours = 1;  // index 0: clear
    uint8_t* indices = out->RawIndices();
    engine::Color32 last{0, 0, 0, 0};
    uint8_t lastIndex = 0;
    const size_t count = size_t(w) * size_t(h);
    for (size_t i = 0; i < count; ++i) {
        const engine::Color32 p = source.Texel8(i);
        // The index of a dropped pixel is not written, so this relies on a new Indexed8 texture
        // starting out filled with 0.
        if (!Keeps(p, color, tolerance)) continue;
        // A run of one colour reuses the last index without a search. The test for 0 covers the
        // start, when last holds a clear colour that has no palette entry yet.
        if (lastIndex == 0 || !(p == last)) {
            const auto end = palette.begin() + colours;
            // The search skips entry 0, so a kept colour can never share the index that means
            // dropped.
            auto found = std::find(palette.begin() + 1, end, p);
            if (found == end) {
                // More colours than an index holds: the page keeps a colour copy.
                if (colours == 256) return FilterTexture(texture, color, tolerance).GetTexture();
                palette[size_t(colours++)] = p;
            }
            last = p;
            // After an insert, found still points at the slot just filled: the first kept colour
            // goes into slot 1 and gets index 1.
            lastIndex = uint8_t(found - palette.begin());
        }
        indices[i] = lastIndex;
    }
    out->SetPalette(palette.data(), 256);
    out->Apply(false);
    return out;
}

void FilterTexture::Filter(const engine::Color32* source, engine::Color32* destination, size_t count,
                           engine::Color32 color, int tolerance) {
    for (size_t i = 0; i < count; ++i) {
        // The pixel is copied before the write, so source and destination may be the same array.
        const engine::Color32 p = source[i];
        destination[i] = Keeps(p, color, tolerance) ? p : engine::Color32(0, 0, 0, 0);
    }
}

void FilterTexture::Dispose() { _textureCopy.reset(); }

}  // namespace VoskBase::Core::GameTemplates::Coloring
