// regioncheck: labels the paper regions of a baked line page and checks them against the page's
// source. Exit status 1 on any violation, so a build step fails with the reasons on stderr.
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include "engine/core/Log.h"
#include "tools/pictures/PictureSource.h"
#include "tools/pictures/RegionCheck.h"
#include "tools/pictures/SvgRenderer.h"
#include "tools/pictures/main/Args.h"

// Runs as one straight pass: read the page source, load the line image, get an id map, then hand
// both images, the source's part ids and the limits to CheckRegions. The id map comes from --idmap
// or, without it, is rendered from the source itself. Wrong usage returns 2; a failed load,
// render, check or report write returns 1.
int main(int argc, char** argv) {
    using namespace pictures;
    Args args(argc, argv);
    if (!args.Require({"line", "source"},
                      "regioncheck --line Line.png --source page.svg [--idmap idmap.png] [--report report.json] "
                      "[--max-regions 60] [--min-width 12] [--item]"))
        return 2;
    PictureSource src;
    if (!src.LoadFile(args.Get("source"))) {
        for (const std::string& p : src.problems()) std::fprintf(stderr, "regioncheck: %s\n", p.c_str());
        return 1;
    }
    std::string err;
    Image line, ids;
    if (!line.Load(args.Get("line"), err)) {
        std::fprintf(stderr, "regioncheck: %s\n", err.c_str());
        return 1;
    }
    std::string idPath = args.Get("idmap");
    if (idPath.empty()) {
        // The process id in the stem keeps runs side by side from overwriting each other's
        // temporary files.
        std::string stem = (std::filesystem::temp_directory_path() /
                            engine::Str("regioncheck-", ::getpid()))
                               .string();
        if (!SvgRenderer().Render(src.IdMapSvg(), stem, &ids, err)) {
            std::fprintf(stderr, "regioncheck: %s\n", err.c_str());
            return 1;
        }
        // The map is already in `ids` by now, so the files on disk are no longer needed.
        std::filesystem::remove(stem + ".svg");
        std::filesystem::remove(stem + ".png");
    } else if (!ids.Load(idPath, err)) {
        std::fprintf(stderr, "regioncheck: %s\n", err.c_str());
        return 1;
    }
    std::vector<std::string> names;
    for (const PartInfo& p : src.parts()) names.push_back(p.id);
    RegionLimits limits;
    limits.maxRegions = std::stoi(args.Get("max-regions", "60"));
    limits.minWidth = std::stoi(args.Get("min-width", "12"));
    limits.item = args.Has("item");
    RegionReport report = CheckRegions(line, ids, names, limits);
    // Prints the whole list before returning, so one run shows each violation found.
    for (const Violation& v : report.violations)
        std::fprintf(stderr, "regioncheck: %s: %s: %s\n", args.Get("source").c_str(), ToString(v.kind),
                     v.message.c_str());
    // The report is written only for a page that passed; a failed page leaves an earlier report
    // file untouched.
    if (report.Ok() && args.Has("report") && !WriteTextFile(args.Get("report"), ReportJson(report), err)) {
        std::fprintf(stderr, "regioncheck: %s\n", err.c_str());
        return 1;
    }
    return report.Ok() ? 0 : 1;
}
