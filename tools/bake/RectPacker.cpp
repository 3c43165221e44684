/*
 * Tracks the free space of a sheet as a list of rectangles that may overlap. PackAtlas tries
 * candidate sheets from the smallest area up, with a fresh packer for each, and feeds it the items
 * biggest first until one sheet takes them all. Each Insert picks a free rectangle, then Carve
 * cuts the box out of the whole list and Prune drops leftovers that lie inside others.
 */
#include "tools/bake/RectPacker.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <utility>

namespace bake {

RectPacker::RectPacker(int width, int height) { _free.push_back({0, 0, width, height}); }

bool RectPacker::Insert(int w, int h, int& x, int& y) {
    int bestShort = INT_MAX, bestLong = INT_MAX;
    const Box* best = nullptr;
    for (const Box& f : _free) {
        if (f.w < w || f.h < h) continue;
        int dw = f.w - w, dh = f.h - h;
        int shortSide = std::min(dw, dh), longSide = std::max(dw, dh);
        // A 10 x 10 box leaves 20 and 2 in a 30 x 12 rectangle but 6 and 6 in a 16 x 16 one, so
        // the first wins, 2 against 6.
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            bestShort = shortSide;
            bestLong = longSide;
            best = &f;
        }
    }
    if (!best) return false;
    // Copy the corner out before carving: Carve replaces _free, and best points into it.
    x = best->x;
    y = best->y;
    Carve({x, y, w, h});
    Prune();
    return true;
}

void RectPacker::Carve(const Box& u) {
    std::vector<Box> next;
    next.reserve(_free.size() + 4);
    for (const Box& f : _free) {
        bool overlaps = u.x < f.x + f.w && u.x + u.w > f.x && u.y < f.y + f.h && u.y + u.h > f.y;
        if (!overlaps) {
            next.push_back(f);
            continue;
        }
        // The strips span the full height or width of f, so they overlap: a 10 x 10 box in the
        // corner of a 30 x 30 rectangle leaves 20 x 30 and 30 x 20.
        if (u.x > f.x) next.push_back({f.x, f.y, u.x - f.x, f.h});
        if (u.x + u.w < f.x + f.w) next.push_back({u.x + u.w, f.y, f.x + f.w - (u.x + u.w), f.h});
        if (u.y > f.y) next.push_back({f.x, f.y, f.w, u.y - f.y});
        if (u.y + u.h < f.y + f.h) next.push_back({f.x, u.y + u.h, f.w, f.y + f.h - (u.y + u.h)});
    }
    _free.swap(next);
}

void RectPacker::Prune() {
    auto inside = [](const Box& a, const Box& b) {
        return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
    };
    std::vector<bool> drop(_free.size(), false);
    for (size_t i = 0; i < _free.size(); ++i) {
        for (size_t j = 0; j < _free.size() && !drop[i]; ++j) {
            // A dropped box can be skipped: whatever contains it also contains everything inside
            // it.
            if (i == j || drop[j]) continue;
            // Of two equal boxes keep the first.
            if (inside(_free[i], _free[j]) && !(inside(_free[j], _free[i]) && i < j)) drop[i] = true;
        }
    }
    std::vector<Box> kept;
    for (size_t i = 0; i < _free.size(); ++i)
        if (!drop[i]) kept.push_back(_free[i]);
    _free.swap(kept);
}

bool PackAtlas(std::vector<AtlasItem>& items, int padding, int maxSize, int& width, int& height) {
    width = height = 0;
    if (items.empty()) {
        width = height = 1;
        return true;
    }
    long long area = 0;
    for (const AtlasItem& it : items) {
        if (it.width <= 0 || it.height <= 0) return false;
        area += static_cast<long long>(it.width + padding) * (it.height + padding);
    }
    // Big boxes first: they are the hard ones to place.
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices keeps items in the caller's order, which atlaspack needs to match them with
    // its sprites.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int ma = std::max(items[a].width, items[a].height), mb = std::max(items[b].width, items[b].height);
        if (ma != mb) return ma > mb;
        return items[a].width * items[a].height > items[b].width * items[b].height;
    });

    std::vector<std::pair<int, int>> sizes;
    // A limit between powers of two rounds down: 100 allows sides of 16, 32 and 64.
    for (int w = 16; w <= maxSize; w *= 2)
        for (int h = 16; h <= maxSize; h *= 2)
            if (static_cast<long long>(w) * h >= area) sizes.push_back({w, h});
    std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        long long aa = static_cast<long long>(a.first) * a.second, ab = static_cast<long long>(b.first) * b.second;
        if (aa != ab) return aa < ab;
        return std::abs(a.first - a.second) < std::abs(b.first - b.second) ||
               (std::abs(a.first - a.second) == std::abs(b.first - b.second) && a.first > b.first);
    });
    for (auto [w, h] : sizes) {
        // The sheet shrinks by one padding and each box grows by one: with padding 2, a 28 wide
        // item becomes a 30 wide box, fills a 32 wide sheet and sits from 2 to 30.
        RectPacker packer(w - padding, h - padding);
        bool ok = true;
        for (size_t i : order) {
            int x = 0, y = 0;
            if (!packer.Insert(items[i].width + padding, items[i].height + padding, x, y)) {
                ok = false;
                break;
            }
            items[i].x = x + padding;
            items[i].y = y + padding;
        }
        if (ok) {
            width = w;
            height = h;
            return true;
        }
    }
    return false;
}

}  // namespace bake
