#include "coloring/color_by_number/PartNumbers.h"

#include <algorithm>
#include <cstdint>

namespace _Wombrel::ColorByNumber::Scripts {

PartNumbering NumberPartsByColour(const ::Coloring::StoredPicture& picture) {
    PartNumbering out;
    for (const ::Coloring::PicturePart& part : picture.parts()) {
        auto at = std::find(out.colours.begin(), out.colours.end(), part.color);
        if (at == out.colours.end() && out.colours.size() < size_t(ColorNameCount)) at = out.colours.insert(at, part.color);
        out.numbers.push_back(at == out.colours.end() ? ColorNames::None
                                                      : ColorNameOf(int(at - out.colours.begin()) + 1));
    }
    return out;
}

namespace {
// The pixel of a w x h mask farthest from its outside, and that distance.
LabelSpot FarthestInside(const std::vector<uint8_t>& mask, int w, int h) {
    // A two-pass chamfer distance (3 straight, 4 diagonal) to the nearest pixel outside the part;
    // the rect's border counts as outside.
    constexpr int Far = 1 << 28;
    std::vector<int> d(size_t(w) * size_t(h));
    auto at = [&](int x, int y) -> int {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : d[size_t(x) + size_t(y) * size_t(w)];
    };
    for (size_t i = 0; i < d.size(); ++i) d[i] = mask[i] ? Far : 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int& v = d[size_t(x) + size_t(y) * size_t(w)];
            if (!v) continue;
            v = std::min({v, at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
        }
    LabelSpot best;
    int bestD = 0;
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            int& v = d[size_t(x) + size_t(y) * size_t(w)];
            if (!v) continue;
            v = std::min({v, at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
            if (v > bestD) bestD = v, best.x = x, best.y = y;
        }
    best.radius = float(bestD) / 3.0f;
    return best;
}
}  // namespace

LabelSpot LabelSpotOf(const ::Coloring::StoredPicture& picture, int p) {
    const ::Coloring::PicturePart& part = picture.parts().at(size_t(p));
    const int w = part.rect.width, h = part.rect.height;
    if (w <= 0 || h <= 0) return {};
    return FarthestInside(picture.PartMask(p), w, h);
}

std::vector<LabelSpot> RegionLabelSpotsOf(const ::Coloring::StoredPicture& picture, int p) {
    const ::Coloring::PicturePart& part = picture.parts().at(size_t(p));
    const int w = part.rect.width, h = part.rect.height;
    std::vector<LabelSpot> spots;
    if (w <= 0 || h <= 0) return spots;
    const std::vector<uint8_t>& ids = picture.regions();
    for (int region : part.regions) {
        std::vector<uint8_t> mask(size_t(w) * size_t(h), 0);
        bool any = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t at = size_t(part.rect.x + x) + size_t(part.rect.y + y) * size_t(picture.width());
                if (at < ids.size() && ids[at] == region) mask[size_t(x) + size_t(y) * size_t(w)] = 255, any = true;
            }
        if (any) spots.push_back(FarthestInside(mask, w, h));
    }
    std::sort(spots.begin(), spots.end(), [](const LabelSpot& a, const LabelSpot& b) { return a.radius > b.radius; });
    return spots;
}

}  // namespace _Wombrel::ColorByNumber::Scripts
