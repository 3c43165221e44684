/*
 * Labels the paper of a line page and the colours of its ID map separately, then counts how many
 * pixels each paper region shares with each fill area. Those counts drive the verdict: a region
 * over several areas is a leak, an area under several regions is a split. Problems are collected
 * rather than thrown, and only a size mismatch ends the check early. The report's per-region
 * vectors run parallel to the components of its labelling, and BuildRegionMap and ReportJson index
 * them on that basis.
 */
#include "tools/pictures/RegionCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"
#include "tools/pictures/PictureSource.h"
#include "tools/pictures/RegionLabels.h"

namespace pictures {
namespace {

// Zero is a real key here, so "no area" has to be negative: labelling skips negative keys.
constexpr int PageKey = 0;  // ID-map key of the bare page; part i has key i + 1

// Key 3 reads names[2]. With fewer names than that it falls back to the number, "part #3", so a
// short list never reads out of range.
std::string AreaName(int key, const std::vector<std::string>& names) {
    if (key == PageKey) return "the page";
    size_t i = static_cast<size_t>(key - 1);
    return i < names.size() ? engine::Str("part ", names[i]) : engine::Str("part #", key);
}

std::string At(int x, int y) { return engine::Str("(", x, ", ", y, ")"); }

}  // namespace

const char* ToString(ViolationKind k) {
    switch (k) {
        case ViolationKind::SizeMismatch: return "size";
        case ViolationKind::TooManyRegions: return "too many regions";
        case ViolationKind::Speck: return "speck";
        case ViolationKind::Leak: return "leak";
        case ViolationKind::Split: return "split";
        case ViolationKind::Edge: return "edge";
    }
    return "?";
}

int RegionReport::Count(ViolationKind k) const {
    return static_cast<int>(std::count_if(violations.begin(), violations.end(),
                                          [k](const Violation& v) { return v.kind == k; }));
}

// The two images are compared pixel by pixel, so they must have equal sizes. On a mismatch the
// report holds that one violation and no regions.
RegionReport CheckRegions(const Image& line, const Image& ids, const std::vector<std::string>& names,
                          const RegionLimits& limits) {
    RegionReport report;
    if (line.Empty() || line.width != ids.width || line.height != ids.height) {
        report.violations.push_back({ViolationKind::SizeMismatch,
                                     engine::Str("line page ", line.width, "x", line.height, " and ID map ",
                                                 ids.width, "x", ids.height, " differ")});
        return report;
    }
    const int H = line.height;
    // Rounded up, so a 1536 x 1536 page at 0.001 gives 2359.296 and asks for 2360 pixels.
    report.minArea = static_cast<int>(std::ceil(limits.minAreaFraction * line.width * line.height));

    Labels regions = LabelPaper(line, limits.paperThreshold, true);
    // Colours that belong to no part get -1 and stay unlabelled, so they add nothing to the
    // overlap counts. Thickness is not measured because only the paper regions are tested for
    // width.
    Labels areas = LabelComponents(
        ids.width, ids.height,
        [&](int x, int y) {
            engine::Color32 c = ids.At(x, y);
            if (c.a == 0) return PageKey;
            int part = PictureSource::PartOfIdColor(c);
            return part >= 0 ? part + 1 : -1;
        },
        false);

    // How many paper pixels each region shares with each fill area.
    std::map<std::pair<int, int>, int> overlap;
    // Both label arrays have the same size and row order, so index i is the same pixel in each.
    // Line pixels are -1 in regions and drop out.
    for (size_t i = 0; i < regions.label.size(); ++i) {
        int r = regions.label[i], a = areas.label[i];
        if (r >= 0 && a >= 0) ++overlap[{r, a}];
    }
    std::vector<std::vector<std::pair<int, int>>> areasOfRegion(regions.components.size()),
        regionsOfArea(areas.components.size());
    for (const auto& [key, count] : overlap) {
        // With the default tolerance, 8 shared pixels are ignored and 9 count. A region whose
        // overlaps are all this small ends up with no owner.
        if (count <= limits.overlapTolerance) continue;
        areasOfRegion[key.first].push_back({key.second, count});
        regionsOfArea[key.second].push_back({key.first, count});
    }

    const int W = line.width;
    bool surrounded = false;  // an item has paper around it that no part fills
    for (size_t r = 0; r < regions.components.size(); ++r) {
        const Component& c = regions.components[r];
        // Labelling counts rows from the bottom while messages use SVG coordinates, so the row is
        // flipped: with H = 1536, row 0 is reported as y 1535.
        int sx = c.seedX, sy = H - 1 - c.seedY;
        auto& owners = areasOfRegion[r];
        // The largest share comes first, and owners[0] then decides which part the region is
        // booked to, even when it leaks into others.
        std::sort(owners.begin(), owners.end(), [](auto& a, auto& b) { return a.second > b.second; });
        int key = owners.empty() ? -1 : areas.components[owners[0].first].key;
        const PixelRect& b = c.bounds;
        const bool onEdge = b.x == 0 || b.y == 0 || b.x + b.width == W || b.y + b.height == H;
        // Outside exists only for items. On an ordinary page the bare paper is a region like the
        // rest and counts towards maxRegions.
        const bool outside = limits.item && key == PageKey;
        // These three pushes must happen once for each region, in component order, to keep the
        // vectors parallel.
        report.regionArea.push_back(c.area);
        report.regionPart.push_back(key > 0 && key - 1 < static_cast<int>(names.size()) ? names[key - 1] : "");
        report.regionOutside.push_back(outside);
        // Only outside paper that touches the frame counts as surrounding the item. A pocket
        // enclosed by the drawing does not.
        surrounded = surrounded || (outside && onEdge);
        if (!outside) ++report.regionCount;
        std::string what = engine::Str("region at ", At(sx, sy), " (", key >= 0 ? AreaName(key, names) : "no area", ")");
        if (limits.item && onEdge && key > 0)
            report.violations.push_back(
                {ViolationKind::Edge,
                 engine::Str(what, " reaches the frame's edge: an item is drawn on nothing, clear of the edges"), sx, sy});
        // The outside around an item is nobody's to tap; a pocket of it inside the drawing still
        // shows as paper and must be big enough to read as a gap.
        if (!(outside && onEdge) && (c.area < report.minArea || c.thickness < limits.minWidth - 1))
            report.violations.push_back({ViolationKind::Speck,
                                         engine::Str(what, " is a speck: ", c.area, " px, ", c.thickness,
                                                     " px wide; needs ", report.minArea, " px and ",
                                                     limits.minWidth, " px"),
                                         sx, sy});
        // Owners are fill areas, not parts, so one region that joins two separate fills of the
        // same part is a leak as well.
        if (owners.size() > 1) {
            std::string list;
            for (auto& [a, count] : owners)
                list += engine::Str(list.empty() ? "" : ", ", AreaName(areas.components[a].key, names), " (", count,
                                    " px)");
            report.violations.push_back(
                {ViolationKind::Leak, engine::Str(what, " runs through a gap into ", list), sx, sy});
        }
    }
    // The same overlap table read from the other side: a fill area with two or more regions has a
    // line running right across it.
    for (size_t a = 0; a < areas.components.size(); ++a) {
        if (regionsOfArea[a].size() < 2) continue;
        const Component& c = areas.components[a];
        int sx = c.seedX, sy = H - 1 - c.seedY;
        report.violations.push_back({ViolationKind::Split,
                                     engine::Str("a fill area of ", AreaName(c.key, names), " at ", At(sx, sy),
                                                 " is cut into ", regionsOfArea[a].size(),
                                                 " regions by a line across it"),
                                     sx, sy});
    }
    if (limits.item && !surrounded)
        report.violations.push_back({ViolationKind::Edge,
                                     "nothing of the frame's edge is left bare: an item is drawn on no background"});
    if (report.regionCount > limits.maxRegions)
        report.violations.push_back({ViolationKind::TooManyRegions,
                                     engine::Str(report.regionCount, " regions; at most ", limits.maxRegions,
                                                 " a page")});
    // Moved last, because the loops above still read the components.
    report.regions = std::move(regions);
    return report;
}

std::string ReportJson(const RegionReport& report) {
    engine::JsonValue doc = engine::JsonValue::Object();
    doc.Set("regions", report.regionCount);
    doc.Set("minArea", report.minArea);
    engine::JsonValue list = engine::JsonValue::Array();
    for (size_t i = 0; i < report.regionPart.size(); ++i) {
        // Skips the same regions that regionCount left out, so "regions" equals the length of
        // "list".
        if (i < report.regionOutside.size() && report.regionOutside[i]) continue;
        engine::JsonValue r = engine::JsonValue::Object();
        r.Set("part", report.regionPart[i]);
        r.Set("area", report.regionArea[i]);
        list.Push(r);
    }
    doc.Set("list", list);
    return doc.Dump(true) + "\n";
}

}  // namespace pictures
