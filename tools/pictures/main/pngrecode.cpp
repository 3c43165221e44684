// pngrecode: writes a PNG again at the level shipped art decodes quickest at (the SVG renderer's
// own files take about twice as long to read). Alpha is kept only where the file had it.
// --size WxH reduces it by area averaging to fit that box, keeping its shape (never enlarging):
// a picture baked for the size a screen shows it at.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
#include "engine/gfx/Downscale.h"
#include "engine/gfx/Png.h"
#include "engine/storage/AtomicFile.h"
#include "tools/pictures/main/Args.h"

namespace {
bool ParseSize(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}
}  // namespace

int main(int argc, char** argv) {
    pictures::Args args(argc, argv);
    if (!args.Require({"in", "out"}, "pngrecode --in art.png --out art.png [--size WxH]")) return 2;
    int boxW = 0, boxH = 0;
    if (args.Has("size") && !ParseSize(args.Get("size"), boxW, boxH)) {
        std::fprintf(stderr, "pngrecode: --size needs WIDTHxHEIGHT, got '%s'\n", args.Get("size").c_str());
        return 2;
    }
    std::vector<uint8_t> bytes;
    std::vector<engine::Color32> pixels;
    int width = 0, height = 0;
    bool alpha = false;
    std::string error = "cannot read it";
    if (!engine::ReadFile(args.Get("in"), bytes) ||
        !engine::png::Decode(bytes.data(), bytes.size(), width, height, pixels, error, alpha, engine::png::MaxPixels)) {
        std::fprintf(stderr, "pngrecode: %s: %s\n", args.Get("in").c_str(), error.c_str());
        return 1;
    }
    if (boxW > 0) {
        const double scale = std::min({1.0, double(boxW) / width, double(boxH) / height});
        const int w = std::max(1, int(std::lround(width * scale))), h = std::max(1, int(std::lround(height * scale)));
        if (w < width || h < height) {
            pixels = engine::gfx::DownscaleArea(pixels.data(), width, height, w, h);
            width = w;
            height = h;
        }
    }
    if (!engine::png::SaveFile(args.Get("out"), pixels.data(), width, height, alpha, error, engine::png::FastDecodeLevel)) {
        std::fprintf(stderr, "pngrecode: %s: %s\n", args.Get("out").c_str(), error.c_str());
        return 1;
    }
    return 0;
}
