// parallaxcheck [--stamp FILE]: fails when two layers of the shipped parallax pages would share a
// save file; with --stamp, writes FILE when they do not, for the bake to depend on.
#include <cstdio>
#include <fstream>
#include <string>
#include "content/scenes/ParallaxPages.h"

int main(int argc, char** argv) {
    std::string stamp;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--stamp" && i + 1 < argc) stamp = argv[++i];
        else {
            std::fprintf(stderr, "usage: parallaxcheck [--stamp FILE]\n");
            return 2;
        }
    }
    const std::string duplicate = content::parallax::DuplicateLayer(content::parallax::ShippedPages);
    if (!duplicate.empty()) {
        std::fprintf(stderr, "parallaxcheck: %s shares its save file with another layer; give it a UniqueId of its own\n",
                     duplicate.c_str());
        return 1;
    }
    if (!stamp.empty()) std::ofstream(stamp) << "ok\n";
    return 0;
}
