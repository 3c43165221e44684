// Composes picture pages from motifs: one subject in the middle and up to three background
// motifs in the slots around it, so a category can have as many distinct pages as it needs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "tools/pictures/MotifLibrary.h"

namespace pictures {

/// One category's worth of pages.
struct SetSpec {
    std::string name;                         // pages are name_1 .. name_count
    int count = 0;
    std::vector<std::string> subjectTags;     // a subject with any of these tags may appear
    std::vector<std::string> backgroundTags;  // likewise for background motifs
    std::string backdrop = "#CDEFFF";         // the colour of the page behind everything
    uint64_t seed = 1;
    /// At most this many distinct part colours a page, the backdrop's included (0: no limit):
    /// color by number has one numbered pencil a colour and fifteen pencils.
    int maxColors = 0;
};

struct Placement {
    const Motif* motif = nullptr;
    std::string slot;
    double x = 0, y = 0, scale = 1;  // the motif's top-left on the page, and its scale
    bool mirror = false;
};

struct PagePlan {
    std::string name;
    std::vector<Placement> placements;  // drawing order: ground, sides, sky, then the subject
    int areaEstimate = 0;
    int colors = 0;  // distinct part colours, the backdrop's included
    /// The subject and the sorted background names: no two pages of a set share it.
    std::string MotifSet() const;
};

class Composer {
public:
    static constexpr int MaxBackgrounds = 3;
    static constexpr int MaxRegions = 60;
    static constexpr int PageWidth = 2048, PageHeight = 1536;

    explicit Composer(const MotifLibrary& library) : _library(library) {}

    /// Plans every page of a set; false with a reason when the motifs cannot give that many
    /// distinct pages within the limits.
    bool Plan(const SetSpec& spec, std::vector<PagePlan>& pages, std::string& error) const;
    /// A page of just the named motifs, each in the first slot it takes that is still free: to
    /// look at and check new motifs before any set uses them. False when a name is unknown.
    bool Preview(const std::vector<std::string>& motifs, PagePlan& page, std::string& error) const;
    /// The page as a picture SVG, ready for the bake.
    std::string Write(const PagePlan& page, const std::string& backdrop) const;

private:
    const MotifLibrary& _library;
};

/// Reads sets from JSON: {"sets": [{"name", "count", "subjects": [tags], "backgrounds": [tags],
/// "backdrop", "seed", ["colors"]}]}; other fields (the game that shows a set) are left alone.
bool ParseSets(const std::string& json, std::vector<SetSpec>& sets, std::string& error);

}  // namespace pictures
