// Checks a baked line page against its source: every fill area of the source must come out as
// exactly one closed region of paper, big enough for a finger, and the page must not have more
// regions than the coloring screens can handle.
#pragma once
#include <string>
#include <vector>
#include "tools/pictures/Image.h"
#include "tools/pictures/RegionLabels.h"

namespace pictures {

struct RegionLimits {
    double minAreaFraction = 0.001;  // of the page
    int minWidth = 12;               // pixels
    int maxRegions = 60;
    int paperThreshold = 128;        // a pixel lighter than this (0..255) is paper
    int overlapTolerance = 8;        // pixels of another area a region may touch: rounding, not a leak
    /// An item is drawn on nothing: paper no part fills is outside it (transparent, not a region),
    /// and no part may reach the frame's edge.
    bool item = false;
};

enum class ViolationKind { SizeMismatch, TooManyRegions, Speck, Leak, Split, Edge };

struct Violation {
    ViolationKind kind;
    std::string message;
    int x = 0, y = 0;  // a pixel of the offending region, SVG coordinates (y from the top)
};

struct RegionReport {
    int regionCount = 0;                 // the colorable regions: an item's outside is none
    int minArea = 0;
    std::vector<int> regionArea;         // per region
    std::vector<std::string> regionPart; // per region: the part it colours ("" for the page)
    std::vector<bool> regionOutside;     // per region: an item's outside (paper no part fills)
    Labels regions;                      // the paper regions of the line page
    std::vector<Violation> violations;
    bool Ok() const { return violations.empty(); }
    int Count(ViolationKind k) const;
};

/// idMap: each part's fills in PictureSource::IdColor, transparent where no part is (the page
/// itself, which is an area too). partNames: part ids by index.
RegionReport CheckRegions(const Image& linePage, const Image& idMap, const std::vector<std::string>& partNames,
                          const RegionLimits& limits = {});

const char* ToString(ViolationKind k);

/// The report as JSON text: {"regions", "minArea", "list": [{"part", "area"}]}, the outside left out.
std::string ReportJson(const RegionReport& report);

}  // namespace pictures
