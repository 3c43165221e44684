/*
 * Checks a region map in two passes: the first finds the subject's bounding box and a point in
 * each area, the second compares area sizes. Faults are collected rather than stopping at the
 * first, and an empty result means that the item passes.
 */
#include "tools/pictures/ItemRules.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"

namespace pictures {

std::vector<std::string> CheckItemRules(const RegionMap& map, const std::vector<std::string>& names,
                                        const ItemLimits& limits) {
    std::vector<std::string> out;
    const int W = map.width, H = map.height, count = map.Count();
    std::vector<int> seedX(count + 1, -1), seedY(count + 1, -1);
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int id = map.ids[static_cast<size_t>(x) + static_cast<size_t>(y) * W];
            if (id == 0) continue;
            // The first pixel met stands for the area in messages. Rows run bottom-up here, so y
            // is flipped for SVG: in a map 1000 high, row 0 is reported as 999.
            if (seedX[id] < 0) {
                seedX[id] = x;
                seedY[id] = H - 1 - y;
            }
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    // The larger of the two shares counts, so a tall narrow subject can pass on height alone. An
    // empty map gives 0.
    const double share = x1 < 0 ? 0 : std::max(double(x1 - x0 + 1) / W, double(y1 - y0 + 1) / H);
    if (share < limits.minShare)
        out.push_back(engine::Str("the subject spans ", std::lround(share * 100), " % of the frame; it needs ",
                                  std::lround(limits.minShare * 100), " % of its width or height"));

    // Rounded up: 0.003 of 512 x 512 is 786.432, so 787 pixels are needed.
    const int minArea = static_cast<int>(std::ceil(limits.minAreaFraction * W * H));
    auto partName = [&](int id) {
        int p = map.part[static_cast<size_t>(id)];
        return p >= 0 && p < static_cast<int>(names.size()) ? names[static_cast<size_t>(p)] : std::string("?");
    };
    for (int id = 1; id <= count; ++id) {
        if (map.area[static_cast<size_t>(id)] >= minArea) continue;
        // A pair may name the area on either side. One big enough neighbour is sufficient.
        bool detail = std::any_of(map.neighbours.begin(), map.neighbours.end(), [&](const std::pair<int, int>& m) {
            int other = m.first == id ? m.second : m.second == id ? m.first : -1;
            return other > 0 && map.area[static_cast<size_t>(other)] >= minArea;
        });
        if (!detail)
            out.push_back(engine::Str("the area at (", seedX[id], ", ", seedY[id], ") of part ", partName(id), " is ",
                                      map.area[static_cast<size_t>(id)], " px; an area needs ", minArea,
                                      " px unless it is a detail on a bigger area"));
    }
    return out;
}

}  // namespace pictures
