/*
 * Groups pixels into 4-connected components with a flood fill that works on whole horizontal runs.
 * LabelComponents first stores a key for each pixel, then scans for unlabelled pixels and fills
 * from each one, gathering area and bounds on the way. An optional second stage measures thickness
 * from the finished labels. LabelPaper is the same routine with a paper test as the key.
 */
#include "tools/pictures/RegionLabels.h"

#include <algorithm>

namespace pictures {

// Transparent pixels give 255 whatever their colour, opaque ones give their gray. Black at alpha
// 128 gives 127, which is not paper at threshold 128.
bool IsPaper(engine::Color32 p, int threshold) {
    int gray = (p.r * 299 + p.g * 587 + p.b * 114) / 1000;
    int over = 255 - p.a * (255 - gray) / 255;
    return over > threshold;
}

Labels LabelComponents(int width, int height, const std::function<int(int, int)>& keyAt, bool measureThickness) {
    Labels out;
    out.width = std::max(0, width);
    out.height = std::max(0, height);
    const size_t n = static_cast<size_t>(out.width) * out.height;
    // Keys are stored up front so that keyAt runs once per pixel, though the fill looks at many
    // pixels several times.
    std::vector<int> keys(n);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) keys[x + static_cast<size_t>(y) * out.width] = keyAt(x, y);
    // During the fill -1 also means "not visited yet", so no separate visited array is needed.
    out.label.assign(n, -1);

    struct Span { int x0, x1, y; };
    std::vector<Span> stack;
    auto idx = [&](int x, int y) { return static_cast<size_t>(x) + static_cast<size_t>(y) * out.width; };
    // Component indices follow this scan, and a seed is the leftmost pixel of its component's
    // first row. BuildRegionMap takes its id order from here.
    for (int sy = 0; sy < out.height; ++sy) {
        for (int sx = 0; sx < out.width; ++sx) {
            size_t s = idx(sx, sy);
            if (keys[s] < 0 || out.label[s] >= 0) continue;
            const int key = keys[s];
            const int id = static_cast<int>(out.components.size());
            Component c;
            c.key = key;
            c.seedX = sx;
            c.seedY = sy;
            int bx0 = sx, by0 = sy, bx1 = sx, by1 = sy;
            // Scanline fill: grow a run left and right, then queue the rows above and below it.
            stack.push_back({sx, sx, sy});
            while (!stack.empty()) {
                Span sp = stack.back();
                stack.pop_back();
                int y = sp.y;
                // A queued span is only a range to search: it may hold walls, pixels already
                // labelled, or several separate runs. A run found in it may reach past both of its
                // ends, which is how the fill gets round corners.
                for (int x = sp.x0; x <= sp.x1; ++x) {
                    size_t i = idx(x, y);
                    if (keys[i] != key || out.label[i] >= 0) continue;
                    int l = x, r = x;
                    while (l > 0 && keys[idx(l - 1, y)] == key && out.label[idx(l - 1, y)] < 0) --l;
                    while (r + 1 < out.width && keys[idx(r + 1, y)] == key && out.label[idx(r + 1, y)] < 0) ++r;
                    // Labelled before the neighbouring rows are queued, so no pixel is counted
                    // twice and the loop ends.
                    for (int k = l; k <= r; ++k) out.label[idx(k, y)] = id;
                    c.area += r - l + 1;
                    bx0 = std::min(bx0, l);
                    bx1 = std::max(bx1, r);
                    by0 = std::min(by0, y);
                    by1 = std::max(by1, y);
                    if (y > 0) stack.push_back({l, r, y - 1});
                    if (y + 1 < out.height) stack.push_back({l, r, y + 1});
                    x = r;
                }
            }
            c.bounds = {bx0, by0, bx1 - bx0 + 1, by1 - by0 + 1};
            out.components.push_back(c);
        }
    }

    if (measureThickness && n > 0) {
        // Chessboard distance to the nearest pixel outside the component (the page edge counts):
        // a pixel at distance d centres a (2d-1)-square of its own component.
        std::vector<int> d(n, 0);
        auto same = [&](size_t i, int x, int y) {
            return x >= 0 && y >= 0 && x < out.width && y < out.height && out.label[idx(x, y)] == out.label[i];
        };
        auto at = [&](size_t i, int x, int y) { return same(i, x, y) ? d[idx(x, y)] : 0; };
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                size_t i = idx(x, y);
                if (out.label[i] < 0) continue;
                // This pass sees the left neighbour and row y - 1, the next one the right
                // neighbour and row y + 1. Together they cover all eight directions.
                d[i] = 1 + std::min({at(i, x - 1, y), at(i, x - 1, y - 1), at(i, x, y - 1), at(i, x + 1, y - 1)});
            }
        for (int y = out.height - 1; y >= 0; --y)
            for (int x = out.width - 1; x >= 0; --x) {
                size_t i = idx(x, y);
                if (out.label[i] < 0) continue;
                d[i] = std::min(d[i], 1 + std::min({at(i, x + 1, y), at(i, x + 1, y + 1), at(i, x, y + 1),
                                                    at(i, x - 1, y + 1)}));
                // The distance is final at this point, so the maximum can be taken in the same
                // pass. A strip 3 wide has distances 1, 2, 1 and measures 3. A 12-pixel square
                // peaks at 6 and measures 11, which still passes CheckRegions because it compares
                // with minWidth - 1.
                Component& c = out.components[out.label[i]];
                c.thickness = std::max(c.thickness, 2 * d[i] - 1);
            }
    }
    return out;
}

Labels LabelPaper(const Image& page, int threshold, bool measureThickness) {
    return LabelComponents(
        page.width, page.height, [&](int x, int y) { return IsPaper(page.At(x, y), threshold) ? 0 : -1; },
        measureThickness);
}

}  // namespace pictures
