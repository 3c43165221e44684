/*
 * Composites a layout's quads into a one-byte-per-pixel image, reading coverage from the font's
 * atlas for the layout's size and keeping the larger value where quads overlap.
 */
#include "engine/ui/text/TextCoverage.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int MaxSide = 16384;
}  // namespace

std::vector<uint8_t> RenderToCoverage(const TextLayout& layout) {
    const int w = static_cast<int>(std::ceil(layout.size.x)), h = static_cast<int>(std::ceil(layout.size.y));
    if (w > MaxSide || h > MaxSide) {
        Log::Error(Str("RenderToCoverage: ", w, " x ", h, " is too large"));
        return {};
    }
    std::vector<uint8_t> out(static_cast<size_t>(w) * h, 0);
    // Without a font or quads the result is a blank image of full size, not an empty vector.
    if (!layout.font || layout.quads.empty()) return out;
    const GlyphAtlas& atlas = layout.font->Atlas(layout.fontSize);
    for (const GlyphQuad& q : layout.quads) {
        const int qx = static_cast<int>(q.rect.x), qy = static_cast<int>(q.rect.y);
        const RectInt& a = q.atlasRect;
        // Starting at -qy skips rows below the image: qy = -3 begins at glyph row 3, which lands
        // on image row 0.
        for (int y = std::max(0, -qy); y < a.height && qy + y < h; ++y) {
            for (int x = std::max(0, -qx); x < a.width && qx + x < w; ++x) {
                uint8_t& dst = out[static_cast<size_t>(qx + x) + static_cast<size_t>(qy + y) * w];
                dst = std::max(dst, atlas.At(a.x + x, a.y + y));  // overlapping glyph edges never add up past full
            }
        }
    }
    return out;
}

}  // namespace engine
