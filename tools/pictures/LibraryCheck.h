// Rules the picture library keeps as a whole, over every picture's check file (written by the
// bake): no copies or near-copies, no subject overused, rich enough pictures. Drawn items are
// held to them against every picture; pages still composed from motifs are only reported among
// themselves, until drawn items take their places.
#pragma once
#include <map>
#include <string>
#include <vector>
#include "tools/pictures/LineSignature.h"

namespace pictures {

struct LibraryEntry {
    std::string name;     // "Princess_3"
    std::string subject;  // data-subject, or a composed page's subject motif
    bool drawn = false;
    int regions = 0;
    LineSignature signature;
    /// "Princess" for "Princess_3"; empty for a picture outside the categories.
    std::string Category() const;
};

/// "Princess" for "Princess_3"; empty for a name without a number.
std::string CategoryOf(const std::string& name);

struct LibraryLimits {
    /// Line art at least this similar is a copy or a near-copy (see LineSignature).
    double maxSimilarity = 0.85;
    int maxSubjectUses = 2;          // in the whole app; once a category
    double minMedianRegions = 25;    // over the drawn items that are filled
    /// Categories whose pictures are traced rather than filled (glow): their line art is the
    /// picture, so they are held to a median of their own, over their drawn items.
    std::vector<std::string> tracedCategories;
    double minMedianTracedRegions = 15;
};

struct SimilarPair { double similarity = 0; std::string a, b; };

struct LibraryReport {
    std::vector<std::string> faults;
    std::map<std::string, int> composedPerCategory, drawnPerCategory;
    std::vector<SimilarPair> nearCopies;   // at or over the limit, most similar first
    SimilarPair closestDrawn;              // the most similar pair that holds a drawn item
    SimilarPair closestDistinct;           // the most similar pair under the limit
    double medianRegions = 0;              // drawn items that are filled
    double medianTracedRegions = 0;        // drawn items of the traced categories
    bool Ok() const { return faults.empty(); }
};

LibraryReport CheckLibrary(const std::vector<LibraryEntry>& entries, const LibraryLimits& limits = {});

/// Reads a check file; false with a reason when it is not one.
bool ReadLibraryEntry(const std::string& path, LibraryEntry& entry, std::string& error);

}  // namespace pictures
