// Stored pictures: a broken Picture.json or region map is refused, never a crash; whatever loads
// composes without reading past its maps, and every part's mask and sprite have its rect's size.
#include <vector>
#include "coloring/pictures/StoredPicture.h"
#include "engine/gfx/Png.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
constexpr int Side = 4;

std::vector<uint8_t> Gray(const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> png;
    fuzz::Expect(engine::png::EncodeGray(pixels.data(), Side, Side, png), "cannot encode a fixture map");
    return png;
}

const std::vector<uint8_t>& LinePng() {
    static const std::vector<uint8_t> png = Gray({255, 0, 136, 255, 255, 0, 255, 255, 17, 255, 255, 0, 255, 255, 255, 255});
    return png;
}
const std::vector<uint8_t>& RegionsPng() {
    static const std::vector<uint8_t> png = Gray({1, 1, 2, 2, 1, 0, 2, 3, 0, 0, 3, 3, 9, 1, 255, 3});
    return png;
}
constexpr const char* ValidJson =
    R"({"name": "F", "width": 4, "height": 4, "parts": [)"
    R"({"name": "A", "color": "#FF0000", "regions": [1, 3], "rect": [0, 0, 4, 4]},)"
    R"({"name": "B", "color": "#00FF00", "regions": [2], "rect": [2, 0, 2, 2]}]})";

void Use(const std::optional<Coloring::StoredPicture>& pic) {
    if (!pic) return;
    const size_t n = static_cast<size_t>(pic->width()) * pic->height();
    fuzz::Expect(pic->Colored().size() == n && pic->LineArt().size() == n, "a composed picture is not its size");
    for (int p = 0; p < static_cast<int>(pic->parts().size()); ++p) {
        const engine::RectInt& r = pic->parts()[static_cast<size_t>(p)].rect;
        const size_t area = static_cast<size_t>(r.width) * r.height;
        fuzz::Expect(pic->PartMask(p).size() == area && pic->PartSprite(p, true).size() == area,
                     "a part's mask or sprite is not its rect's size");
    }
    for (uint8_t id : pic->regions())
        fuzz::Expect(id == 0 || pic->PartOfRegion(id) >= 0, "a region id no part owns survived the load");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    // The input as Picture.json over good maps, and as a region map under a good Picture.json.
    Use(Coloring::StoredPicture::FromMemory(fuzz::Text(data, size), LinePng(), RegionsPng(), {}, error));
    Use(Coloring::StoredPicture::FromMemory(ValidJson, LinePng(), bytes, {}, error));
    Use(Coloring::StoredPicture::FromMemory(ValidJson, LinePng(), RegionsPng(), bytes, error));
    // And through the folder, the way the app reads it.
    const fuzz::fs::path folder = fuzz::ContentFolder() / "picture";
    fuzz::EmptyFolder(folder);
    fuzz::WriteFile(folder / "Picture.json", data, size);
    fuzz::WriteFile(folder / "Line.png", LinePng().data(), LinePng().size());
    fuzz::WriteFile(folder / "Regions.png", RegionsPng().data(), RegionsPng().size());
    Use(Coloring::StoredPicture::Load(folder, error));
    return 0;
}
