// What a coloring item must be beyond a clean page: areas a finger hits and a subject that fills
// its frame. Read from the item's region map once the region check has passed.
#pragma once
#include <string>
#include <vector>
#include "tools/pictures/RegionMap.h"

namespace pictures {

struct ItemLimits {
    /// Every area at least this share of the frame, but for a small detail that sits on an area
    /// big enough (cheeks on a face, a spot on a wing, a button on a coat): a finger that misses
    /// the detail lands on the area around it. A small area with nothing big beside it (a crumb
    /// floating off the drawing, a pocket between lines) is refused.
    double minAreaFraction = 0.003;
    /// The subject's box spans at least this share of the frame's width or its height.
    double minShare = 0.70;
};

/// One line per broken rule, naming where (SVG coordinates, y from the top).
std::vector<std::string> CheckItemRules(const RegionMap& map, const std::vector<std::string>& partNames,
                                        const ItemLimits& limits = {});

}  // namespace pictures
