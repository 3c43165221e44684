/*
 * Judges the picture library as a whole and reads the check files it is judged from. CheckLibrary
 * first groups the drawn entries by subject and by filled or traced, then tests subject use and
 * median region counts, and finally compares the line art of every pair of entries. Broken rules
 * become fault lines in the report, while composed pages add only to counts and similarity lists
 * unless paired with a drawn item.
 */
#include "tools/pictures/LibraryCheck.h"

#include <algorithm>
#include <cctype>
#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"
#include "tools/pictures/SvgRenderer.h"

namespace pictures {

// Cuts at the last underscore, and only digits may follow it: "Sea_Horse_12" gives "Sea_Horse",
// while "_3", "Cat_" and "Cat_3b" give an empty string.
std::string CategoryOf(const std::string& name) {
    size_t cut = name.rfind('_');
    if (cut == std::string::npos || cut == 0 || cut + 1 == name.size()) return "";
    for (size_t i = cut + 1; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return "";
    return name.substr(0, cut);
}

std::string LibraryEntry::Category() const { return CategoryOf(name); }

LibraryReport CheckLibrary(const std::vector<LibraryEntry>& all, const LibraryLimits& limits) {
    LibraryReport r;
    std::vector<int> regions, traced;
    std::map<std::string, std::vector<std::string>> subjectUse;  // drawn items by subject
    for (const LibraryEntry& e : all) {
        (e.drawn ? r.drawnPerCategory : r.composedPerCategory)[e.Category()]++;
        if (!e.drawn) continue;
        // Traced and filled items go into separate lists so that neither group shifts the other's
        // median.
        const bool isTraced = std::find(limits.tracedCategories.begin(), limits.tracedCategories.end(),
                                        e.Category()) != limits.tracedCategories.end();
        (isTraced ? traced : regions).push_back(e.regions);
        subjectUse[e.subject].push_back(e.name);
    }
    for (const auto& [subject, names] : subjectUse) {
        if (static_cast<int>(names.size()) > limits.maxSubjectUses) {
            std::string list;
            for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
            r.faults.push_back(engine::Str("subject \"", subject, "\" is drawn ", names.size(), " times (", list,
                                           "); at most ", limits.maxSubjectUses, " in the app"));
        }
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = i + 1; j < names.size(); ++j) {
                // Tested for each pair, so three uses in one category yield three faults, besides
                // the one for exceeding the total.
                if (CategoryOf(names[i]) == CategoryOf(names[j]))
                    r.faults.push_back(engine::Str("subject \"", subject, "\" twice in ", CategoryOf(names[i]), ": ",
                                                   names[i], " and ", names[j]));
            }
    }
    // Takes a copy, so sorting leaves the caller's list in order. The list must not be empty,
    // since an even count reads v[m - 1]; the callers check. For 20 and 25 the result is 22.5.
    auto median = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        const size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
    };
    if (!regions.empty()) {
        r.medianRegions = median(regions);
        if (r.medianRegions < limits.minMedianRegions)
            r.faults.push_back(engine::Str("the drawn items have a median of ", r.medianRegions,
                                           " regions; the library needs ", limits.minMedianRegions));
    }
    if (!traced.empty()) {
        r.medianTracedRegions = median(traced);
        if (r.medianTracedRegions < limits.minMedianTracedRegions)
            r.faults.push_back(engine::Str("the traced items have a median of ", r.medianTracedRegions,
                                           " regions; they need ", limits.minMedianTracedRegions));
    }
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            const LibraryEntry &a = all[i], &b = all[j];
            SimilarPair p{Similarity(a.signature, b.signature), a.name, b.name};
            const bool drawn = a.drawn || b.drawn;
            // Recorded before the limit is tested, so the closest drawn pair may itself be a
            // near-copy; closestDistinct takes only pairs below the limit.
            if (drawn && p.similarity > r.closestDrawn.similarity) r.closestDrawn = p;
            if (p.similarity < limits.maxSimilarity) {
                if (p.similarity > r.closestDistinct.similarity) r.closestDistinct = p;
                continue;
            }
            // Every pair at the limit or above is listed, but only one with a drawn item fails the
            // library.
            r.nearCopies.push_back(p);
            if (drawn)
                r.faults.push_back(engine::Str(a.name, " and ", b.name, " are copies or near-copies: line art ",
                                               p.similarity, " alike (the limit is ", limits.maxSimilarity, ")"));
        }
    std::sort(r.nearCopies.begin(), r.nearCopies.end(),
              [](const SimilarPair& x, const SimilarPair& y) { return x.similarity > y.similarity; });
    return r;
}

// The entry is written to only after all checks have passed, so a refused file leaves it
// unchanged.
bool ReadLibraryEntry(const std::string& path, LibraryEntry& e, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text, error)) return false;
    engine::JsonParseResult doc = engine::JsonValue::Parse(text);
    const engine::JsonValue& cells = doc.value["signature"];
    // A signature may be empty, but otherwise must have exactly Side x Side cells.
    if (!doc.ok || !doc.value["name"].IsString() || !cells.IsArray() ||
        (cells.Size() != 0 && cells.Size() != static_cast<size_t>(LineSignature::Side * LineSignature::Side))) {
        error = path + ": not a picture's check file";
        return false;
    }
    e.name = doc.value["name"].AsString();
    e.subject = doc.value["subject"].AsString();
    e.drawn = doc.value["drawn"].AsBool();
    e.regions = static_cast<int>(doc.value["regions"].AsInt());
    // The entry may be reused from an earlier read, and the cells below are appended.
    e.signature.cells.clear();
    for (size_t i = 0; i < cells.Size(); ++i) e.signature.cells.push_back(static_cast<float>(cells[i].AsDouble()));
    return true;
}

}  // namespace pictures
