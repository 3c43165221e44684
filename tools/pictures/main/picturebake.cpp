// picturebake: one picture page SVG in, its line page, coloured page, thumbnail, part sprites,
// Parts.json and catalog entries out.
#include <cstdio>
#include "engine/core/Log.h"
#include "tools/pictures/PictureBake.h"
#include "tools/pictures/main/Args.h"

int main(int argc, char** argv) {
    pictures::Args args(argc, argv);
    if (!args.Require({"source", "name", "out", "work"},
                      "picturebake --source page.svg --name Name --out <content>/pictures/Name "
                      "--work <scratch dir> [--file-dir pictures/Name] [--manifest manifest.json] "
                      "[--address-prefix Assets/Pictures]"))
        return 2;
    pictures::BakeOptions o;
    o.source = args.Get("source");
    o.name = args.Get("name");
    o.outDir = args.Get("out");
    o.workDir = args.Get("work");
    o.fileDir = args.Get("file-dir", engine::Str("pictures/", o.name));
    o.manifest = args.Get("manifest");
    o.addressPrefix = args.Get("address-prefix", o.addressPrefix);
    std::vector<std::string> errors;
    bool ok = pictures::BakePicture(o, errors);
    for (const std::string& e : errors) std::fprintf(stderr, "picturebake: %s\n", e.c_str());
    return ok ? 0 : 1;
}
