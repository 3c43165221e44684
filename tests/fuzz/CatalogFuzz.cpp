// The asset catalog: entries that are malformed, point at missing files or out of the content
// folder are dropped, never a crash, and every entry kept names a file inside the folder.
#include "engine/assets/Catalog.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// A few files for entries to point at, so kept entries are reached too.
void MakeContent() {
    fuzz::fs::create_directories(fuzz::ContentFolder() / "Sprites");
    for (const char* name : {"a.png", "Sprites/b.png", "c d.ogg"}) fuzz::WriteFile(fuzz::ContentFolder() / name, nullptr, 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool made = (MakeContent(), true);
    (void)made;
    const fuzz::fs::path root = fuzz::fs::weakly_canonical(fuzz::ContentFolder());
    const fuzz::fs::path file = root / "catalog.json";
    fuzz::WriteFile(file, data, size);
    engine::Catalog::Clear();
    engine::Catalog::Load(file);
    for (const engine::AssetLocation& loc : engine::Catalog::All()) {
        fuzz::fs::path relative = loc.file.lexically_relative(root);
        fuzz::Expect(!relative.empty() && *relative.begin() != "..", "a catalog entry's file is outside the content");
        loc.name();
        engine::Catalog::Find(loc.address);
        for (const std::string& label : loc.labels) engine::Catalog::ByLabel(label, loc.kind);
    }
    engine::Catalog::Clear();
    return 0;
}
