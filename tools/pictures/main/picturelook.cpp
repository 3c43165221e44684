// picturelook: composes baked pictures the way the app does at load and writes them as PNGs to
// look at: <out>/<Name>.color.png (coloured, transparent outside an item) and <Name>.line.png.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include "coloring/pictures/StoredPicture.h"
#include "engine/core/Log.h"
#include "tools/pictures/Image.h"
#include "tools/pictures/main/Args.h"

// A picture that cannot be loaded or saved is reported and counted while the rest still get done;
// one failure is enough for status 1.
int main(int argc, char** argv) {
    using namespace pictures;
    namespace fs = std::filesystem;
    Args args(argc, argv);
    if (!args.Require({"pictures", "out"},
                      "picturelook --pictures <content>/pictures --out <dir> [--size 300] [--names A_1,B_2]"))
        return 2;
    std::set<std::string> only;
    // Takes names off the front until nothing is left, so a trailing comma adds no empty name:
    // "A_1," gives just A_1. Without --names the set stays empty, which selects every folder.
    for (std::string list = args.Get("names"); !list.empty();) {
        size_t comma = list.find(',');
        only.insert(list.substr(0, comma));
        list = comma == std::string::npos ? "" : list.substr(comma + 1);
    }
    const int size = std::stoi(args.Get("size", "0"));
    fs::create_directories(args.Get("out"));
    std::vector<fs::path> folders;
    for (const auto& d : fs::directory_iterator(args.Get("pictures")))
        if (d.is_directory() && (only.empty() || only.count(d.path().filename().string()))) folders.push_back(d.path());
    // directory_iterator promises no order; sorting makes the order of work and messages
    // repeatable.
    std::sort(folders.begin(), folders.end());
    int failed = 0;
    for (const fs::path& folder : folders) {
        std::string err;
        auto pic = Coloring::StoredPicture::Load(folder, err);
        if (!pic) {
            std::fprintf(stderr, "picturelook: %s\n", err.c_str());
            ++failed;
            continue;
        }
        const std::string stem = (fs::path(args.Get("out")) / folder.filename()).string();
        // Each pass binds its own copy of the pair, which is why pixels can be moved out although
        // the list's elements are const.
        for (auto [suffix, pixels] : {std::pair{".color.png", pic->Colored()}, std::pair{".line.png", pic->LineArt()}}) {
            Image img;
            img.width = pic->width();
            img.height = pic->height();
            img.pixels = std::move(pixels);
            if (size > 0) {
                // The longer side becomes size: 1536x1024 at 300 scales by about 0.195 to 300x200.
                // The floor of 1 keeps the short side of a very thin picture from rounding to
                // zero.
                double s = double(size) / std::max(img.width, img.height);
                img = img.Downscale(std::max(1, int(img.width * s + 0.5)), std::max(1, int(img.height * s + 0.5)));
            }
            if (!img.Save(stem + suffix, true, err)) {
                std::fprintf(stderr, "picturelook: %s\n", err.c_str());
                ++failed;
            }
        }
    }
    return failed ? 1 : 0;
}
