// svginline: makes an art SVG self-contained before it is rasterized (see SvgInline.h).
#include <cstdio>
#include "tools/pictures/SvgInline.h"
#include "tools/pictures/SvgRenderer.h"
#include "tools/pictures/main/Args.h"

int main(int argc, char** argv) {
    pictures::Args args(argc, argv);
    if (!args.Require({"in", "out"}, "svginline --in art.svg --out flat.svg")) return 2;
    std::string text, error;
    if (!pictures::InlineExternalRefs(args.Get("in"), text, error) ||
        !pictures::WriteTextFile(args.Get("out"), text, error)) {
        std::fprintf(stderr, "svginline: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
