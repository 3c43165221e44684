// compose: writes the pages of picture sets, composed from a motif library. A page whose text
// has not changed is left alone, so the bake only redoes pages that really changed.
#include <cstdio>
#include <filesystem>
#include "engine/core/Log.h"
#include "tools/pictures/Composer.h"
#include "tools/pictures/SvgRenderer.h"
#include "tools/pictures/main/Args.h"

// Exit status is 2 for a bad command line, 1 when something failed and 0 otherwise. When composing
// sets, errors are collected instead of ending the run, so they are reported together and the
// pages that did work still get written.
int main(int argc, char** argv) {
    using namespace pictures;
    Args args(argc, argv);
    if (!args.Require({"motifs", "out"},
                      "compose --motifs <motif folder> --sets sets.json --out <folder> [--set Name] [--stamp file]\n"
                      "       compose --motifs <motif folder> --out <folder> --preview Motif[,Motif...]"))
        return 2;
    std::vector<std::string> errors;
    MotifLibrary library;
    library.LoadFolder(args.Get("motifs"), errors);
    std::string text, err;
    if (args.Has("preview")) {
        // One page of the named motifs, written as <out>/Preview.svg.
        std::vector<std::string> names;
        std::string list = args.Get("preview");
        // An empty part counts as a name, since start may equal the length: "A,B" gives A and B,
        // while "A," gives A and an empty name.
        for (size_t start = 0; start <= list.size();) {
            size_t comma = list.find(',', start);
            names.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        PagePlan page;
        Composer composer(library);
        // A preview is refused if the motif folder reported any error; composing sets goes on
        // regardless and fails at the end.
        if (!errors.empty() || !composer.Preview(names, page, err) ||
            !WriteTextFile(engine::Str(args.Get("out"), "/Preview.svg"), composer.Write(page, "#CDEFFF"), err)) {
            for (const std::string& e : errors) std::fprintf(stderr, "compose: %s\n", e.c_str());
            std::fprintf(stderr, "compose: %s\n", err.c_str());
            return 1;
        }
        return 0;
    }
    std::vector<SetSpec> sets;
    if (!args.Has("sets"))
        errors.push_back("--sets is needed to compose sets");
    else if (!ReadTextFile(args.Get("sets"), text, err) || !ParseSets(text, sets, err))
        errors.push_back(err);
    std::filesystem::create_directories(args.Get("out"));
    Composer composer(library);
    int written = 0, kept = 0;
    for (const SetSpec& spec : sets) {
        if (args.Has("set") && args.Get("set") != spec.name) continue;
        std::vector<PagePlan> pages;
        if (!composer.Plan(spec, pages, err)) {
            errors.push_back(err);
            continue;
        }
        for (const PagePlan& page : pages) {
            std::string path = engine::Str(args.Get("out"), "/", page.name, ".svg"), svg = composer.Write(page, spec.backdrop),
                        old;
            // A page that does not exist yet fails to read and falls through to the write, without
            // its err joining the errors. An identical page is not opened for writing, so its
            // modification time stays as it was.
            if (ReadTextFile(path, old, err) && old == svg) {
                ++kept;
                continue;
            }
            if (!WriteTextFile(path, svg, err))
                errors.push_back(err);
            else
                ++written;
        }
    }
    for (const std::string& e : errors) std::fprintf(stderr, "compose: %s\n", e.c_str());
    if (!errors.empty()) return 1;
    // The stamp comes last and only after a run without errors, so a fresh one means that each
    // planned page is up to date, whether written or kept.
    if (args.Has("stamp") && !WriteTextFile(args.Get("stamp"), engine::Str(written, " written, ", kept, " kept\n"), err)) {
        std::fprintf(stderr, "compose: %s\n", err.c_str());
        return 1;
    }
    return 0;
}
