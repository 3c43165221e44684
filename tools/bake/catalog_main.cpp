// catalog: merges bake manifests into content/catalog.json and fails when anything listed is
// missing, so a broken bake never ships a catalog that points at nothing.
//   catalog --content DIR --out FILE MANIFEST...
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/bake/Catalog.h"

int main(int argc, char** argv) {
    std::string content, out;
    std::vector<std::string> manifests;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) content = argv[++i];
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
        else if (argv[i][0] != '-') manifests.push_back(argv[i]);
        else {
            std::fprintf(stderr, "catalog: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (content.empty() || out.empty()) {
        std::fprintf(stderr, "usage: catalog --content DIR --out FILE MANIFEST...\n");
        return 2;
    }
    bake::Catalog catalog;
    std::string error;
    for (const std::string& m : manifests) {
        if (!catalog.AddManifestFile(m, error)) {
            std::fprintf(stderr, "catalog: %s\n", error.c_str());
            return 1;
        }
    }
    std::vector<std::string> problems = catalog.Check(content);
    for (const std::string& p : problems) std::fprintf(stderr, "catalog: %s\n", p.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "catalog: %zu problem(s); catalog not written\n", problems.size());
        std::remove(out.c_str());
        return 1;
    }
    if (!catalog.Write(out, error)) {
        std::fprintf(stderr, "catalog: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
