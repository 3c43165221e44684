#include "coloring/color_by_number/PartNumbers.h"

#include <algorithm>
#include <array>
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
    std::vector<LabelSpot> spots;
    if (part.rect.width <= 0 || part.rect.height <= 0) return spots;
    const std::vector<uint8_t>& ids = picture.regions();
    const std::vector<uint8_t>& line = picture.line();
    const int W = picture.width();
    const int x0 = std::max(0, part.rect.x), y0 = std::max(0, part.rect.y);
    const int x1 = std::min(W, part.rect.x + part.rect.width), y1 = std::min(picture.height(), part.rect.y + part.rect.height);
    // Each region's own box, found in one pass, so a speck of a big part costs its size, not the part's.
    struct Box { int x0, y0, x1, y1; };
    std::array<Box, 256> boxes;
    boxes.fill({x1, y1, x0 - 1, y0 - 1});
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t at = size_t(x) + size_t(y) * size_t(W);
            if (at >= ids.size()) continue;
            Box& b = boxes[ids[at]];
            b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
        }
    for (int region : part.regions) {
        if (region < 0 || region > 255) continue;
        const Box& b = boxes[size_t(region)];
        const int bx0 = b.x0, by0 = b.y0, bx1 = b.x1, by1 = b.y1;
        if (bx1 < bx0) continue;
        // The region map gives the lines to the regions beside them; the label keeps to the paper,
        // so its spot is measured from the ink. A region all ink still gets its spot from the map.
        const int w = bx1 - bx0 + 1, h = by1 - by0 + 1;
        std::vector<uint8_t> paper(size_t(w) * size_t(h), 0), mask(paper.size(), 0);
        bool anyPaper = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t at = size_t(bx0 + x) + size_t(by0 + y) * size_t(W);
                if (ids[at] != region) continue;
                const size_t i = size_t(x) + size_t(y) * size_t(w);
                mask[i] = 255;
                if (at >= line.size() || line[at] >= 128) paper[i] = 255, anyPaper = true;
            }
        LabelSpot spot = FarthestInside(anyPaper ? paper : mask, w, h);
        spot.x += bx0 - part.rect.x;
        spot.y += by0 - part.rect.y;
        spots.push_back(spot);
    }
    std::sort(spots.begin(), spots.end(), [](const LabelSpot& a, const LabelSpot& b) { return a.radius > b.radius; });
    return spots;
}

}  // namespace _Wombrel::ColorByNumber::Scripts
