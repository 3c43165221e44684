// pngrecode: writes a PNG again at the level shipped art decodes quickest at (the SVG renderer's
// own files take about twice as long to read). Alpha is kept only where the file had it.
#include <cstdio>
#include <vector>
#include "engine/gfx/Png.h"
#include "engine/storage/AtomicFile.h"
#include "tools/pictures/main/Args.h"

int main(int argc, char** argv) {
    pictures::Args args(argc, argv);
    if (!args.Require({"in", "out"}, "pngrecode --in art.png --out art.png")) return 2;
    std::vector<uint8_t> bytes;
    std::vector<engine::Color32> pixels;
    int width = 0, height = 0;
    bool alpha = false;
    std::string error = "cannot read it";
    if (!engine::ReadFile(args.Get("in"), bytes) ||
        !engine::png::Decode(bytes.data(), bytes.size(), width, height, pixels, error, alpha, engine::png::MaxPixels) ||
        !engine::png::SaveFile(args.Get("out"), pixels.data(), width, height, alpha, error,
                               engine::png::FastDecodeLevel)) {
        std::fprintf(stderr, "pngrecode: %s: %s\n", args.Get("in").c_str(), error.c_str());
        return 1;
    }
    return 0;
}
