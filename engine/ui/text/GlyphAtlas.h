// An 8-bit coverage atlas that glyph bitmaps are packed into, one per font and pixel size.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>
#include "engine/core/Rect.h"

namespace engine {

/// Rows run bottom-up like every texture in the engine (index x + y * width). Glyphs never move:
/// the atlas grows by adding rows at the top, so a glyph's pixel rect stays valid while its
/// normalized uv shrinks; renderers compare version() to know when to upload again.
class GlyphAtlas {
public:
    static constexpr int MaxHeight = 4096;
    /// Empty pixels kept around each glyph so filtering never picks up a neighbour.
    static constexpr int Padding = 1;

    explicit GlyphAtlas(int width);

    /// Copies a bitmap given top row first (pitch bytes apart). An empty bitmap takes no space and
    /// gives an empty rect; nullopt when the glyph is wider than the atlas or the atlas is full.
    std::optional<RectInt> Add(int w, int h, const uint8_t* topRowFirst, int pitch);

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    uint8_t At(int x, int y) const { return _pixels[static_cast<size_t>(x) + static_cast<size_t>(y) * _width]; }
    /// Changes whenever the pixels or the size change.
    int version() const { return _version; }
    /// The rect in 0..1 atlas coordinates at the atlas's present size.
    Rect UV(const RectInt& r) const;

private:
    bool Reserve(int rows);

    int _width, _height;
    std::vector<uint8_t> _pixels;
    int _shelfY = 0, _shelfHeight = 0, _cursorX = 0;
    int _version = 0;
};

}  // namespace engine
