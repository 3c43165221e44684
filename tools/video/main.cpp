// zsplash: writes one frame of the splash animation as an SVG document. One frame per call lets
// the bake draw every frame as its own job.
//   zsplash --mascot MASCOT.svg --font FONT.ttf --frame N --out FRAME.svg [--fps 30] [--seconds 3] [--size 1024x768]
//           [--mascot-height PX] [--mascot-feet FRACTION]
// The mascot is drawn PX tall on the 1024 x 768 page, standing on the ground at FRACTION of its
// view box's height (1 when its feet touch the bottom).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/video/SplashScene.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "zsplash: %s\n", message.c_str());
    return 1;
}

// Advances in ems, read from the font rsvg-convert will draw the title with.
bool MeasureTitle(const std::string& fontPath, const std::string& title, std::vector<double>& advances, std::string& error) {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        error = "FreeType did not start";
        return false;
    }
    bool ok = FT_New_Face(lib, fontPath.c_str(), 0, &face) == 0;
    if (!ok) error = "cannot open font " + fontPath;
    for (size_t i = 0; ok && i < title.size(); ++i) {
        if (FT_Load_Char(face, static_cast<unsigned char>(title[i]), FT_LOAD_NO_SCALE) != 0) {
            error = std::string("the font has no '") + title[i] + "'";
            ok = false;
            break;
        }
        advances.push_back(static_cast<double>(face->glyph->advance.x) / face->units_per_EM);
    }
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mascotPath, fontPath, outPath;
    int frame = -1;
    splash::SplashSettings settings;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--mascot" && more) mascotPath = argv[++i];
        else if (a == "--font" && more) fontPath = argv[++i];
        else if (a == "--mascot-height" && more) settings.mascotHeight = std::atof(argv[++i]);
        else if (a == "--mascot-feet" && more) settings.mascotFeet = std::atof(argv[++i]);
        else if (a == "--out" && more) outPath = argv[++i];
        else if (a == "--frame" && more) frame = std::atoi(argv[++i]);
        else if (a == "--fps" && more) settings.fps = std::atof(argv[++i]);
        else if (a == "--seconds" && more) settings.seconds = std::atof(argv[++i]);
        else if (a == "--size" && more) {
            if (std::sscanf(argv[++i], "%dx%d", &settings.width, &settings.height) != 2) return Fail("size is WxH");
        } else return Fail("unknown option " + a);
    }
    if (mascotPath.empty() || fontPath.empty() || outPath.empty() || frame < 0)
        return Fail("usage: zsplash --mascot MASCOT.svg --font FONT.ttf --frame N --out FRAME.svg [--fps 30] [--seconds 3] [--size WxH]");
    if (settings.fps < 1 || settings.fps > 120 || settings.seconds <= 0 || settings.seconds > 30 || settings.width < 16 ||
        settings.height < 16 || settings.width > 4096 || settings.height > 4096 || settings.mascotHeight < 50 ||
        settings.mascotHeight > 700 || settings.mascotFeet < 0.5 || settings.mascotFeet > 1.0)
        return Fail("fps 1..120, seconds up to 30, size 16..4096, mascot height 50..700, feet 0.5..1");

    std::ifstream in(mascotPath);
    if (!in) return Fail("cannot read " + mascotPath);
    std::stringstream text;
    text << in.rdbuf();
    splash::SvgEmbed mascot;
    std::string error;
    if (!mascot.Load(text.str(), error)) return Fail(mascotPath + ": " + error);
    if (!MeasureTitle(fontPath, settings.title, settings.advances, error)) return Fail(error);

    splash::SplashScene scene(std::move(mascot), settings);
    if (frame >= scene.FrameCount()) return Fail("the animation has " + std::to_string(scene.FrameCount()) + " frames");
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << scene.Frame(frame);
    if (!out.flush()) return Fail("cannot write " + outPath);
    return 0;
}
