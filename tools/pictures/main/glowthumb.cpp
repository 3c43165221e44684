// glowthumb: a glow page's default thumbnail from its baked line art: the drawing centred and as
// large as fits, its lines light and softly lit on clear, as the glow game draws its trace.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "coloring/pictures/GlowTrace.h"
#include "tools/pictures/Image.h"
#include "tools/pictures/main/Args.h"

namespace {
// Lines of a 1536 frame come down to about 1.5 pixels at a card's size: widened by one so they
// read, and lit over a reach in keeping with that size.
constexpr int Widen = 1;
constexpr float LightRadius = 7;
}  // namespace

int main(int argc, char** argv) {
    pictures::Args args(argc, argv);
    if (!args.Require({"in", "out", "size"}, "glowthumb --in Line.png --out thumb.png --size PIXELS")) return 2;
    const int side = std::atoi(args.Get("size").c_str());
    if (side <= 0 || side > 4096) {
        std::fprintf(stderr, "glowthumb: --size needs a side in pixels, got '%s'\n", args.Get("size").c_str());
        return 2;
    }
    pictures::Image art;
    std::string error;
    if (!art.Load(args.Get("in"), error)) {
        std::fprintf(stderr, "glowthumb: %s: %s\n", args.Get("in").c_str(), error.c_str());
        return 1;
    }
    std::vector<uint8_t> line(art.pixels.size());
    for (size_t i = 0; i < line.size(); ++i) line[i] = art.pixels[i].a ? art.pixels[i].r : 255;  // clear reads as paper
    Coloring::GlowLook look;
    look.widen = Widen;
    look.lightRadius = LightRadius;
    pictures::Image thumb(side, side);
    thumb.pixels = Coloring::GlowThumbnail(line, art.width, art.height, side, look);
    if (!thumb.Save(args.Get("out"), true, error)) {
        std::fprintf(stderr, "glowthumb: %s: %s\n", args.Get("out").c_str(), error.c_str());
        return 1;
    }
    return 0;
}
