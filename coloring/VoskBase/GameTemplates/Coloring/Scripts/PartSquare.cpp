/*
 * Converts between a region's pixels in the whole picture and a square part picture around them.
 * SquareOf picks the square, BuildPartPicture fills it from the region, and ComposePart later
 * copies the painted result back through the same padding. ComposeBorder comes last, because it
 * overwrites where ComposePart fills only pixels that are still clear. The functions keep no
 * state, and the caller owns the buffers.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PartSquare.h"

#include <algorithm>
#include "engine/core/Mathf.h"

namespace VoskBase::Core::GameTemplates::Coloring {

// With padding (10, 20) and side 4, pixel (12, 21) gives 2 + 1 * 4 = 6. Pixel (14, 21) gives u = 4
// and so -1, where the bare sum would name the first pixel of the next row.
int PartSquare::PlaceOf(int x, int y) const {
    const int u = x - padding.x, v = y - padding.y;
    if (u < 0 || v < 0 || u >= side || v >= side) return -1;
    return u + v * side;
}

PartSquare SquareOf(const std::vector<int>& region, int width) {
    PartSquare s;
    s.min = {region.front() % width, region.front() / width};
    s.max = s.min;
    for (int p : region) {
        const int x = p % width, y = p / width;
        s.min = {std::min(s.min.x, x), std::min(s.min.y, y)};
        s.max = {std::max(s.max.x, x), std::max(s.max.y, y)};
    }
    const int w = s.max.x - s.min.x + 1, h = s.max.y - s.min.y + 1;
    // A region spanning x 3 to 7 and y 2 to 4 has w = 5 and h = 3, so side is 8 and padding is (2,
    // 0). Near the picture's edge padding can turn negative, which Compose allows for.
    s.side = engine::Mathf::NextPowerOfTwo(std::max(w, h));
    // Centred on the box, leaning left and down by the odd pixel; either way the box fits.
    s.padding = {s.min.x - (s.side - w) / 2, s.min.y - (s.side - h) / 2};
    return s;
}

void BuildPartPicture(const PartSquare& square, const std::vector<int>& region, int width,
                      const std::vector<engine::Color32>& saved, engine::Color32* out) {
    const engine::Color32 white{255, 255, 255, 255};
    for (int p : region) {
        const int place = square.PlaceOf(p % width, p / width);
        if (place < 0) continue;
        engine::Color32 c = white;
        // The size test keeps a saved picture that is shorter than the region's indices from being
        // read past its end.
        if (!saved.empty() && size_t(p) < saved.size() && saved[size_t(p)].a != 0) c = saved[size_t(p)];
        out[size_t(place)] = c;
    }
}

namespace {

// Both ComposePart overloads share this loop and differ only in how masked reads their mask at
// index m.
template <class Masked>
void Compose(std::vector<engine::Color32>& picture, int width, int height, const PartPlacement& placement,
             const engine::Color32* result, Masked masked) {
    for (int v = 0; v < placement.height; ++v) {
        const int y = placement.padding.y + v;
        // The square may reach past any edge of the picture, so each row and column is tested
        // before the index is formed.
        if (y < 0 || y >= height) continue;
        for (int u = 0; u < placement.width; ++u) {
            const int x = placement.padding.x + u;
            if (x < 0 || x >= width) continue;
            const size_t m = size_t(u) + size_t(v) * size_t(placement.width);
            if (!masked(m)) continue;
            engine::Color32& out = picture[size_t(x) + size_t(y) * size_t(width)];
            // The first part to write a pixel keeps it, so the order of the calls matters. A clear
            // result leaves the pixel open to later parts.
            if (IsClear(out)) out = result[m];
        }
    }
}

}  // namespace

void ComposePart(std::vector<engine::Color32>& picture, int width, int height, const PartPlacement& placement,
                 const engine::Color32* result, const engine::Color32* mask) {
    Compose(picture, width, height, placement, result, [mask](size_t m) { return !IsClear(mask[m]); });
}

void ComposePart(std::vector<engine::Color32>& picture, int width, int height, const PartPlacement& placement,
                 const engine::Color32* result, const uint8_t* maskAlpha) {
    Compose(picture, width, height, placement, result, [maskAlpha](size_t m) { return maskAlpha[m] != 0; });
}

void ComposeBorder(std::vector<engine::Color32>& picture, const std::vector<engine::Color32>& border) {
    if (border.size() != picture.size()) return;
    for (size_t i = 0; i < picture.size(); ++i)
        if (!IsClear(border[i])) picture[i] = border[i];
}

void ComposeBorder(std::vector<engine::Color32>& picture, const engine::Texture2D& border) {
    const engine::TextureLevel lv = border.Level(0);
    // A level with neither kind of texel data has nothing to read, so the picture stays as it was.
    if (size_t(lv.width) * size_t(lv.height) != picture.size() || (!lv.rgba8 && !lv.index8)) return;
    for (size_t i = 0; i < picture.size(); ++i) {
        const engine::Color32 c = lv.Texel8(i);
        if (!IsClear(c)) picture[i] = c;
    }
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
