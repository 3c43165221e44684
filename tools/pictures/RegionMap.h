// The region map a picture ships with: every pixel's region id, 0 outside an item. Lines belong
// to no region on the line page; here each line pixel goes to the nearest region, so a fill
// reaches under its outlines and the coloured picture has no paper showing at its edges.
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "tools/pictures/RegionCheck.h"

namespace pictures {

struct RegionMap {
    int width = 0, height = 0;
    std::vector<uint8_t> ids;                   // per pixel, bottom-up rows
    std::vector<int> part;                      // by id: the part's index (id 0: -1)
    std::vector<int> area;                      // by id: paper pixels, lines not counted
    std::vector<std::pair<int, int>> neighbours;  // ids that meet across a line, a < b, each pair once
    int Count() const { return static_cast<int>(part.size()) - 1; }
};

/// From a passed region check. False with a reason when a region is nobody's or there are more
/// regions than a byte can number.
bool BuildRegionMap(const RegionReport& report, const std::vector<std::string>& partNames, RegionMap& out,
                    std::string& error);

}  // namespace pictures
