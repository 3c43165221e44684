// atlaspack: packs sprite PNGs into one sheet and writes NAME.png and NAME.atlas.json.
//   atlaspack --name NAME --out-dir DIR [--padding 2] [--max 4096] [--ppu 100] [--meta META.json] SPRITE.png...
// META maps a sprite name to its "pivot", "ppu" and "border". Rects are measured from the
// sheet's bottom edge, as textures are stored.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gfx/Png.h"
#include "tools/bake/RectPacker.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// The pixels are read as width * height colours, row after row without gaps; the row copy in main
// depends on that.
struct Sprite {
    std::string name;
    int width = 0, height = 0;
    std::vector<engine::Color32> pixels;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "atlaspack: %s\n", message.c_str());
    return 1;
}

// Rejects trailing text such as "12px". A number too large for long is clamped by strtol and then
// fails the range check. On failure value keeps what it had.
bool ReadInt(const char* text, int lo, int hi, int& value) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!end || *end || v < lo || v > hi) return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string name, outDir, metaPath;
    int padding = 2, maxSize = 4096, ppu = 100;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last, without its value, matches none of the branches that need one and
        // ends as an unknown option.
        bool more = i + 1 < argc;
        if (a == "--name" && more) name = argv[++i];
        else if (a == "--out-dir" && more) outDir = argv[++i];
        else if (a == "--meta" && more) metaPath = argv[++i];
        else if (a == "--padding" && more) {
            if (!ReadInt(argv[++i], 0, 64, padding)) return Fail("padding must be 0..64");
        } else if (a == "--max" && more) {
            if (!ReadInt(argv[++i], 16, 16384, maxSize)) return Fail("max must be 16..16384");
        } else if (a == "--ppu" && more) {
            if (!ReadInt(argv[++i], 1, 100000, ppu)) return Fail("ppu must be positive");
        } else if (!a.empty() && a[0] != '-') inputs.push_back(a);
        else return Fail("unknown option " + a);
    }
    if (name.empty() || outDir.empty() || inputs.empty())
        return Fail("usage: atlaspack --name NAME --out-dir DIR [--padding 2] [--max 4096] [--meta META.json] SPRITE.png...");

    json meta = json::object();
    if (!metaPath.empty()) {
        std::ifstream in(metaPath);
        // With exceptions off, a file that cannot be opened or parsed gives a discarded value,
        // which the next check turns into an error.
        meta = json::parse(in, nullptr, false);
        if (meta.is_discarded() || !meta.is_object()) return Fail(metaPath + ": meta must be a JSON object");
    }

    std::vector<Sprite> sprites;
    std::set<std::string> names;
    for (const std::string& path : inputs) {
        Sprite s;
        // The name is the file name without folder or extension, and it is also the key into meta,
        // so a/hat.png and b/hat.png collide.
        s.name = fs::path(path).stem().string();
        if (!names.insert(s.name).second) return Fail("two sprites named " + s.name);
        std::string error;
        if (!engine::png::LoadFile(path, s.width, s.height, s.pixels, error, engine::png::MaxPixels))
            return Fail(path + ": " + error);
        sprites.push_back(std::move(s));
    }

    std::vector<bake::AtlasItem> items;
    // items[i] stays paired with sprites[i] by index; the loop that fills the sheet relies on it.
    for (const Sprite& s : sprites) items.push_back({s.width, s.height, 0, 0});
    int width = 0, height = 0;
    if (!bake::PackAtlas(items, padding, maxSize, width, height))
        return Fail("sprites do not fit in " + std::to_string(maxSize) + " x " + std::to_string(maxSize));

    // Starts fully transparent, so the padding between sprites stays clear.
    std::vector<engine::Color32> sheet(static_cast<size_t>(width) * height, engine::Color32(0, 0, 0, 0));
    json list = json::array();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = sprites[i];
        const bake::AtlasItem& it = items[i];
        // Rows are copied without flipping, and the same it.y goes into the rect, so the two must
        // change together. In a 32 wide sheet, a sprite at 2, 2 starts at index 2 * 32 + 2 = 66.
        for (int y = 0; y < s.height; ++y)
            std::copy_n(s.pixels.begin() + static_cast<size_t>(y) * s.width, s.width,
                        sheet.begin() + static_cast<size_t>(it.y + y) * width + it.x);
        json entry;
        entry["name"] = s.name;
        entry["rect"] = json::array({it.x, it.y, s.width, s.height});
        // A sprite without a meta entry gets an empty object and so the defaults. Each key is
        // tested with contains first, because operator[] on a const object must not be given a
        // missing key.
        const json m = meta.contains(s.name) ? meta[s.name] : json::object();
        entry["pivot"] = m.contains("pivot") ? m["pivot"] : json::array({0.5, 0.5});
        entry["ppu"] = m.contains("ppu") ? m["ppu"] : json(ppu);
        entry["border"] = m.contains("border") ? m["border"] : json::array({0, 0, 0, 0});
        list.push_back(std::move(entry));
    }

    std::error_code ec;
    fs::create_directories(outDir, ec);
    std::string error;
    std::string png = (fs::path(outDir) / (name + ".png")).string();
    // The sheet is saved before the description that names it, so a failed save leaves an existing
    // .atlas.json untouched.
    if (!engine::png::SaveFile(png, sheet.data(), width, height, true, error, engine::png::FastDecodeLevel)) return Fail(png + ": " + error);

    json doc;
    doc["texture"] = name + ".png";
    doc["size"] = json::array({width, height});
    doc["sprites"] = std::move(list);
    std::string atlas = (fs::path(outDir) / (name + ".atlas.json")).string();
    {
        // Written under a temporary name, so a failed write does not damage an earlier atlas file.
        // The inner scope closes the stream before the rename.
        std::ofstream out(atlas + ".part", std::ios::trunc);
        out << doc.dump(1) << "\n";
        // Output is buffered, so a write error may show only at the flush.
        if (!out.flush()) return Fail("cannot write " + atlas);
    }
    fs::rename(atlas + ".part", atlas, ec);
    if (ec) return Fail("cannot write " + atlas + ": " + ec.message());
    return 0;
}
