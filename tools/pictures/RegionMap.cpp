/*
 * Turns the regions of a report into a map with one byte per pixel. Regions are numbered first,
 * then their ids spread over the line pixels, and last the finished map is searched for ids that
 * touch. The spreading must come before the search, since regions meet only once the lines between
 * them are filled.
 */
#include "tools/pictures/RegionMap.h"

#include <algorithm>
#include <set>
#include "engine/core/Log.h"

namespace pictures {

bool BuildRegionMap(const RegionReport& report, const std::vector<std::string>& names, RegionMap& out,
                    std::string& error) {
    const Labels& labels = report.regions;
    const int W = labels.width, H = labels.height;
    out = RegionMap{};
    out.width = W;
    out.height = H;
    // Slot 0 stands for the outside, so Count() starts at 0 and the first region gets id 1.
    out.part = {-1};
    out.area = {0};
    // Ids follow the labelling's scan order, so the same drawing always numbers the same way.
    std::vector<int> idOf(labels.components.size(), 0);
    for (size_t r = 0; r < labels.components.size(); ++r) {
        // The outside keeps id 0 and uses up no number, so ids stay consecutive.
        if (r < report.regionOutside.size() && report.regionOutside[r]) continue;
        const std::string& name = r < report.regionPart.size() ? report.regionPart[r] : "";
        auto it = std::find(names.begin(), names.end(), name);
        const Component& c = labels.components[r];
        // Bare page paper has an empty name, so it fails here unless it was marked as outside. On
        // failure ids is still empty.
        if (name.empty() || it == names.end()) {
            error = engine::Str("the region at (", c.seedX, ", ", H - 1 - c.seedY, ") belongs to no part");
            return false;
        }
        // Ids are stored as uint8_t and 0 is taken, which leaves 1 to 255.
        if (out.Count() >= 255) {
            error = "more regions than a region map can number";
            return false;
        }
        idOf[r] = out.Count() + 1;
        out.part.push_back(static_cast<int>(it - names.begin()));
        out.area.push_back(c.area);
    }

    // Lines go to the nearest region by a breadth-first grow from all paper at once.
    const size_t n = static_cast<size_t>(W) * H;
    out.ids.assign(n, 0);
    // A separate flag is needed because id 0 is a valid result, not a sign of an unvisited pixel.
    std::vector<uint8_t> done(n, 0);
    std::vector<size_t> queue;
    queue.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        int32_t l = labels.label[i];
        if (l < 0) continue;
        // Outside paper is queued too, with id 0, so it claims the line pixels nearest to it and
        // regions do not spread over the whole outline.
        out.ids[i] = static_cast<uint8_t>(idOf[static_cast<size_t>(l)]);
        done[i] = 1;
        queue.push_back(i);
    }
    // The queue is in order of distance, counted in horizontal and vertical steps. On a tie the
    // pixel goes to whichever neighbour was queued first.
    for (size_t head = 0; head < queue.size(); ++head) {
        const size_t i = queue[head];
        const int x = static_cast<int>(i % W), y = static_cast<int>(i / W);
        auto visit = [&](int nx, int ny) {
            if (nx < 0 || ny < 0 || nx >= W || ny >= H) return;
            size_t j = static_cast<size_t>(nx) + static_cast<size_t>(ny) * W;
            if (done[j]) return;
            done[j] = 1;
            out.ids[j] = out.ids[i];
            queue.push_back(j);
        };
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }

    std::set<std::pair<int, int>> meet;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            size_t i = static_cast<size_t>(x) + static_cast<size_t>(y) * W;
            int a = out.ids[i];
            // Looking right and up is enough to see each touching pair of pixels once. The set
            // drops repeats, and minmax puts the smaller id first.
            if (x + 1 < W && out.ids[i + 1] != a) meet.insert(std::minmax(a, int(out.ids[i + 1])));
            if (y + 1 < H && out.ids[i + W] != a) meet.insert(std::minmax(a, int(out.ids[i + W])));
        }
    // The smaller id comes first, so testing it alone removes all pairs with the outside.
    for (const auto& m : meet)
        if (m.first > 0) out.neighbours.push_back(m);
    return true;
}

}  // namespace pictures
