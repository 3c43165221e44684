// librarycheck: holds the whole picture library to its rules (see LibraryCheck.h), from the check
// files the bake wrote, and says how far it still is from drawn items everywhere. Exit status 1
// on any fault, so the content build fails with the reasons on stderr.
#include <cstdio>
#include <fstream>
#include <sstream>
#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"
#include "tools/pictures/LibraryCheck.h"
#include "tools/pictures/SvgRenderer.h"
#include "tools/pictures/main/Args.h"

// The listed check files are read into entries, CheckLibrary judges them together, and the result
// is printed, saved as JSON on request and turned into the exit status. A bad command line gives
// 2; an unreadable list or entry, or a fault in the library, gives 1.
int main(int argc, char** argv) {
    using namespace pictures;
    Args args(argc, argv);
    if (!args.Require({"list"}, "librarycheck --list <file naming one check file a line> [--stamp file] "
                                "[--report report.json] [--max-similarity 0.9] [--traced Cat1,Cat2]"))
        return 2;
    std::ifstream list(args.Get("list"));
    if (!list) {
        std::fprintf(stderr, "librarycheck: cannot read %s\n", args.Get("list").c_str());
        return 1;
    }
    std::vector<LibraryEntry> entries;
    std::string path, err;
    // Remembers that some check file would not read. The loop carries on so that one run names all
    // of them, and the flag fails the run at the end.
    bool readable = true;
    while (std::getline(list, path)) {
        if (path.empty()) continue;
        LibraryEntry e;
        if (!ReadLibraryEntry(path, e, err)) {
            std::fprintf(stderr, "librarycheck: %s\n", err.c_str());
            readable = false;
            continue;
        }
        entries.push_back(std::move(e));
    }
    LibraryLimits limits;
    // Without the option the built-in limit makes a round trip through text, where to_string keeps
    // six decimals.
    limits.maxSimilarity = std::stod(args.Get("max-similarity", std::to_string(limits.maxSimilarity)));
    std::stringstream traced(args.Get("traced", ""));
    // Empty parts are dropped, so "Cat1,,Cat2" gives two categories.
    for (std::string c; std::getline(traced, c, ',');)
        if (!c.empty()) limits.tracedCategories.push_back(c);
    LibraryReport r = CheckLibrary(entries, limits);

    int drawn = 0, composed = 0;
    for (const auto& [c, n] : r.drawnPerCategory) drawn += n;
    std::string still;
    for (const auto& [c, n] : r.composedPerCategory) {
        composed += n;
        // Builds a list such as "(pages) 3, Cat1 2", here from a count of 3 under the empty
        // category and 2 under Cat1.
        still += engine::Str(still.empty() ? "" : ", ", c.empty() ? "(pages)" : c, " ", n);
    }
    std::printf("librarycheck: %zu pictures: %d drawn items (median %g regions; traced ones %g), %d composed or "
                "hand-drawn pages\n", entries.size(), drawn, r.medianRegions, r.medianTracedRegions, composed);
    if (composed) std::printf("librarycheck: not drawn yet: %s\n", still.c_str());
    std::printf("librarycheck: %zu near-copy pairs at or over %g; closest distinct pair %s / %s at %.3f\n",
                r.nearCopies.size(), limits.maxSimilarity, r.closestDistinct.a.c_str(), r.closestDistinct.b.c_str(),
                r.closestDistinct.similarity);
    if (drawn)
        std::printf("librarycheck: closest pair with a drawn item: %s / %s at %.3f\n", r.closestDrawn.a.c_str(),
                    r.closestDrawn.b.c_str(), r.closestDrawn.similarity);
    for (const std::string& f : r.faults) std::fprintf(stderr, "librarycheck: %s\n", f.c_str());

    // Comes before the verdict, so a run that fails on faults still leaves a report explaining
    // them.
    if (args.Has("report")) {
        engine::JsonValue doc = engine::JsonValue::Object(), pairs = engine::JsonValue::Array(),
                          faults = engine::JsonValue::Array();
        for (const SimilarPair& p : r.nearCopies) {
            engine::JsonValue j = engine::JsonValue::Array();
            j.Push(p.a);
            j.Push(p.b);
            // Four decimals are kept: 0.91237 becomes 9123.7, rounds to 9124 and is stored as
            // 0.9124.
            j.Push(std::round(p.similarity * 1e4) / 1e4);
            pairs.Push(j);
        }
        for (const std::string& f : r.faults) faults.Push(f);
        doc.Set("maxSimilarity", limits.maxSimilarity);
        doc.Set("closestDistinct", engine::Str(r.closestDistinct.a, " ", r.closestDistinct.b, " ", r.closestDistinct.similarity));
        doc.Set("nearCopies", pairs);
        doc.Set("faults", faults);
        if (!WriteTextFile(args.Get("report"), doc.Dump(true) + "\n", err))
            std::fprintf(stderr, "librarycheck: %s\n", err.c_str());
    }
    // The report's verdict alone is not enough: an entry that would not read was left out of the
    // comparison, so the others passing does not pass the library.
    if (!readable || !r.Ok()) return 1;
    // Reached only when each check file named in the list was read, so the count covers the whole
    // list.
    if (args.Has("stamp") && !WriteTextFile(args.Get("stamp"), engine::Str(entries.size(), " pictures checked\n"), err)) {
        std::fprintf(stderr, "librarycheck: %s\n", err.c_str());
        return 1;
    }
    return 0;
}
