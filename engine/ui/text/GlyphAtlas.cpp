/*
 * Packs bitmaps left to right on shelves stacked upward, each shelf as tall as its tallest bitmap
 * plus padding; space left on a shelf is not revisited once the cursor moves to the next. Add
 * settles the position first, lets Reserve grow the buffer, and only then copies.
 */
#include "engine/ui/text/GlyphAtlas.h"
#include <algorithm>
#include <cstring>

namespace engine {
namespace {
constexpr int InitialHeight = 64;
}  // namespace

GlyphAtlas::GlyphAtlas(int width)
    : _width(std::max(width, 16)), _height(InitialHeight), _pixels(static_cast<size_t>(_width) * _height, 0) {}

std::optional<RectInt> GlyphAtlas::Add(int w, int h, const uint8_t* topRowFirst, int pitch) {
    if (w <= 0 || h <= 0) return RectInt{0, 0, 0, 0};
    if (w + Padding > _width) return std::nullopt;
    if (_cursorX + w + Padding > _width) {  // next shelf
        _shelfY += _shelfHeight;
        _shelfHeight = 0;
        _cursorX = 0;
    }
    if (!Reserve(_shelfY + h + Padding)) return std::nullopt;
    RectInt r{_cursorX, _shelfY, w, h};
    for (int row = 0; row < h; ++row) {
        // The bitmap's top row lands on the rect's highest row.
        const uint8_t* src = topRowFirst + static_cast<ptrdiff_t>(row) * pitch;
        // With h = 3, source row 0 lands on row r.y + 2 and source row 2 on r.y.
        uint8_t* dst = &_pixels[static_cast<size_t>(r.x) + static_cast<size_t>(r.y + h - 1 - row) * _width];
        std::memcpy(dst, src, static_cast<size_t>(w));
    }
    _cursorX += w + Padding;
    _shelfHeight = std::max(_shelfHeight, h + Padding);
    ++_version;
    return r;
}

bool GlyphAtlas::Reserve(int rows) {
    if (rows <= _height) return true;
    if (rows > MaxHeight) return false;
    int h = _height;
    while (h < rows) h *= 2;
    _height = std::min(h, MaxHeight);
    // The width is fixed, so x + y * width still finds the old pixels after the resize and nothing
    // has to be moved.
    _pixels.resize(static_cast<size_t>(_width) * _height, 0);  // new rows go on top
    ++_version;
    return true;
}

Rect GlyphAtlas::UV(const RectInt& r) const {
    float w = static_cast<float>(_width), h = static_cast<float>(_height);
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

}  // namespace engine
