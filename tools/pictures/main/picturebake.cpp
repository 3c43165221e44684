// picturebake: one picture SVG in, its stored form (Picture.json, Line.png, Regions.png,
// Shine.png, Thumb.png) and catalog entries out, every rule checked on the way.
#include <cstdio>
#include "engine/core/Log.h"
#include "tools/pictures/PictureBake.h"
#include "tools/pictures/main/Args.h"

// Only translates the command line into BakeOptions and leaves the work to BakePicture. Status 2
// means the options were unusable, 1 that the bake failed.
int main(int argc, char** argv) {
    pictures::Args args(argc, argv);
    if (!args.Require({"source", "name", "out", "work"},
                      "picturebake --source page.svg --name Name --out <content>/pictures/Name "
                      "--work <scratch dir> [--item] [--file-dir pictures/Name] [--manifest manifest.json] "
                      "[--report regions.json] [--check check.json] [--look <dir for Color.png, Line.png>] "
                      "[--thumb 512x384] [--address-prefix Assets/Pictures]"))
        return 2;
    pictures::BakeOptions o;
    o.source = args.Get("source");
    o.name = args.Get("name");
    o.outDir = args.Get("out");
    o.workDir = args.Get("work");
    // Needs o.name from above: a picture named Fox falls back to pictures/Fox.
    o.fileDir = args.Get("file-dir", engine::Str("pictures/", o.name));
    o.manifest = args.Get("manifest");
    o.report = args.Get("report");
    o.check = args.Get("check");
    o.look = args.Get("look");
    o.item = args.Has("item");
    o.addressPrefix = args.Get("address-prefix", o.addressPrefix);
    // Both numbers have to parse: 512x384 gives two conversions and passes, while 512 gives one
    // and is refused, as is a bare --thumb, which Args reads as "1". Without the option the sizes
    // already in BakeOptions stand.
    if (args.Has("thumb") && std::sscanf(args.Get("thumb").c_str(), "%dx%d", &o.thumbWidth, &o.thumbHeight) != 2) {
        std::fprintf(stderr, "picturebake: --thumb is WxH\n");
        return 2;
    }
    std::vector<std::string> errors;
    bool ok = pictures::BakePicture(o, errors);
    for (const std::string& e : errors) std::fprintf(stderr, "picturebake: %s\n", e.c_str());
    return ok ? 0 : 1;
}
