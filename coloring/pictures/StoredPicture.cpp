// coloring/pictures/StoredPicture.cpp
#include "coloring/pictures/StoredPicture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/storage/JsonValue.h"

namespace Coloring {
namespace {

// The names looked up inside a picture's folder. Load fails without the first three, while a
// folder with no shine file is still a whole picture.
constexpr const char* PictureFile = "Picture.json";
constexpr const char* LineFile = "Line.png";
constexpr const char* RegionsFile = "Regions.png";
constexpr const char* ShineFile = "Shine.png";
constexpr size_t MaxJsonBytes = 1 << 20;  // a picture's parts take a few kB

// Multiplies two bytes as shares of 255, rounding to the nearest: 255 leaves the other value
// unchanged, and 128 x 128 gives 16511 / 255 = 64.
uint8_t Mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

bool ReadBytes(const std::filesystem::path& file, std::vector<uint8_t>& out, std::string& error) {
    std::error_code ec;
    // The error_code form returns false where the other would throw, and a folder of that name is
    // refused as well as a missing file.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "cannot open " + file.string();
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that failed to open has its fail bit set and gave no bytes, so it ends here too. An
    // empty file passes and is left for the parser or the decoder to judge.
    if (!in.good() && !in.eof()) {
        error = "cannot read " + file.string();
        return false;
    }
    return true;
}

/// One channel of a PNG of the picture's size (grey files decode as r = g = b).
bool DecodeChannel(const std::vector<uint8_t>& png, const char* what, int width, int height,
                   std::vector<uint8_t>& out, std::string& error) {
    int w = 0, h = 0;
    std::vector<engine::Color32> pixels;
    if (!engine::png::Decode(png.data(), png.size(), w, h, pixels, error)) {
        error = engine::Str(what, ": ", error);
        return false;
    }
    // The maps are all read with one pixel index, so a map of another size would pair the wrong
    // pixels or run past its end.
    if (w != width || h != height) {
        error = engine::Str(what, " is ", w, "x", h, ", the picture ", width, "x", height);
        return false;
    }
    out.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), out.begin(), [](engine::Color32 c) { return c.r; });
    return true;
}

bool ReadRect(const engine::JsonValue& v, engine::RectInt& r) {
    if (!v.IsArray() || v.Size() != 4) return false;
    for (size_t k = 0; k < 4; ++k)
        if (!v[k].IsInt()) return false;
    // Clamped as 64-bit values before narrowing, so a huge number cannot wrap into a plausible
    // one. The limits lie one step outside the valid range on purpose: -1 and MaxSide + 1 both
    // survive to fail the bounds test in Parse.
    r = {int(std::clamp<int64_t>(v[0].AsInt(), -1, StoredPicture::MaxSide + 1)),
         int(std::clamp<int64_t>(v[1].AsInt(), -1, StoredPicture::MaxSide + 1)),
         int(std::clamp<int64_t>(v[2].AsInt(), -1, StoredPicture::MaxSide + 1)),
         int(std::clamp<int64_t>(v[3].AsInt(), -1, StoredPicture::MaxSide + 1))};
    return true;
}

}  // namespace

std::optional<engine::Color32> ParseHexColor(std::string_view t) {
    // The exact length makes indexes 1 to 6 valid below, since a string_view has no terminator to
    // stop at. Short forms and forms with alpha are refused.
    if (t.size() != 7 || t[0] != '#') return std::nullopt;
    uint8_t v[3];
    for (int k = 0; k < 3; ++k) {
        int byte = 0;
        for (int d = 0; d < 2; ++d) {
            char c = t[1 + 2 * k + d];
            int n = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (n < 0) return std::nullopt;
            // The high digit comes first: "1F" becomes 1 x 16 + 15 = 31.
            byte = byte * 16 + n;
        }
        v[k] = static_cast<uint8_t>(byte);
    }
    return engine::Color32(v[0], v[1], v[2], 255);
}

// Reads everything but the pixels. It expects a fresh object, since it appends to _parts and only
// raises _regionCount, and a failure can leave it half filled, so both callers drop the object
// when this returns false.
bool StoredPicture::Parse(std::string_view json, std::string& error) {
    // Tested before parsing, so an oversized text is turned away without building a document from
    // it.
    if (json.size() > MaxJsonBytes) {
        error = "Picture.json is too big";
        return false;
    }
    engine::JsonParseResult doc = engine::JsonValue::Parse(json);
    if (!doc.ok || !doc.value.IsObject()) {
        error = "Picture.json: " + (doc.ok ? std::string("not an object") : doc.error);
        return false;
    }
    const engine::JsonValue& v = doc.value;
    _name = v["name"].AsString();
    _subject = v["subject"].AsString();
    _drawn = v["drawn"].AsBool();
    // Kept at 64 bits until the range is checked; narrowing first could turn a huge size into a
    // valid one.
    int64_t w = v["width"].AsInt(), h = v["height"].AsInt();
    if (w < 1 || h < 1 || w > MaxSide || h > MaxSide) {
        error = "Picture.json: the size must be 1.." + std::to_string(MaxSide) + " a side";
        return false;
    }
    _width = static_cast<int>(w);
    _height = static_cast<int>(h);
    const engine::JsonValue& parts = v["parts"];
    if (!parts.IsArray()) {
        error = "Picture.json: no parts";
        return false;
    }
    // Indexed by the region id itself, hence the extra entry. -1 means no part owns the id, and
    // entry 0 stays that way because ids start at 1.
    _partOfRegion.assign(MaxRegions + 1, -1);
    for (size_t p = 0; p < parts.Size(); ++p) {
        const engine::JsonValue& j = parts[p];
        PicturePart part;
        part.name = j["name"].AsString();
        std::optional<engine::Color32> color = ParseHexColor(j["color"].AsString());
        if (part.name.empty() || !color || !ReadRect(j["rect"], part.rect) || !j["regions"].IsArray()) {
            error = engine::Str("Picture.json: part ", p, " needs a name, a #RRGGBB colour, regions and a rect");
            return false;
        }
        const engine::RectInt& r = part.rect;
        // A rect may touch the border: in a picture 100 wide, x = 60 with width 40 passes and
        // width 41 does not. The clamp in ReadRect keeps these sums far from overflow, and an
        // empty rect is accepted.
        if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.x + r.width > _width || r.y + r.height > _height) {
            error = "Picture.json: the rect of part " + part.name + " leaves the picture";
            return false;
        }
        part.color = *color;
        for (size_t k = 0; k < j["regions"].Size(); ++k) {
            int64_t id = j["regions"][k].AsInt(-1);
            // An id belongs to one part at most, so a repeat is refused whether it comes from an
            // earlier part or from this one's own list.
            if (id < 1 || id > MaxRegions || _partOfRegion[static_cast<size_t>(id)] >= 0) {
                error = engine::Str("Picture.json: part ", part.name, " names region ", j["regions"][k].Dump(),
                                    ", not a free id of 1..", MaxRegions);
                return false;
            }
            // The part is appended after this loop, so the present size is the index it will get.
            _partOfRegion[static_cast<size_t>(id)] = static_cast<int16_t>(_parts.size());
            part.regions.push_back(static_cast<int>(id));
            // Holds the highest id in use, not how many there are: regions 1 and 4 give 4.
            _regionCount = std::max(_regionCount, static_cast<int>(id));
        }
        _parts.push_back(std::move(part));
    }
    return true;
}

// The last step for pictures from memory and from disk alike. It parses the text, checks the maps
// against the size stated there, clears ids without an owner and only then takes the maps over.
std::optional<StoredPicture> StoredPicture::FromPixels(std::string_view json, int width, int height,
                                                       std::vector<uint8_t> line, std::vector<uint8_t> regions,
                                                       std::vector<uint8_t> shine, std::string& error) {
    StoredPicture pic;
    if (!pic.Parse(json, error)) return std::nullopt;
    const size_t n = static_cast<size_t>(pic._width) * pic._height;
    // An empty shine is allowed and means the picture has none; one that is present must cover
    // every pixel.
    if (width != pic._width || height != pic._height || line.size() != n || regions.size() != n ||
        (!shine.empty() && shine.size() != n)) {
        error = engine::Str("the picture is ", pic._width, "x", pic._height, ", its maps ", width, "x", height, " (",
                            line.size(), ", ", regions.size(), ", ", shine.size(), " pixels)");
        return std::nullopt;
    }
    // An id no part owns is outside: nothing may index past the parts.
    for (uint8_t& id : regions)
        if (pic._partOfRegion[id] < 0) id = 0;
    pic._line = std::move(line);
    pic._regions = std::move(regions);
    pic._shine = std::move(shine);
    return pic;
}

std::optional<StoredPicture> StoredPicture::FromMemory(std::string_view json, const std::vector<uint8_t>& linePng,
                                                       const std::vector<uint8_t>& regionsPng,
                                                       const std::vector<uint8_t>& shinePng, std::string& error) {
    // Parsed here just to learn the size the PNGs must have. FromPixels parses the text again and
    // builds the picture that is returned.
    StoredPicture head;
    if (!head.Parse(json, error)) return std::nullopt;
    std::vector<uint8_t> line, regions, shine;
    if (!DecodeChannel(linePng, LineFile, head._width, head._height, line, error) ||
        !DecodeChannel(regionsPng, RegionsFile, head._width, head._height, regions, error) ||
        (!shinePng.empty() && !DecodeChannel(shinePng, ShineFile, head._width, head._height, shine, error)))
        return std::nullopt;
    return FromPixels(json, head._width, head._height, std::move(line), std::move(regions), std::move(shine), error);
}

std::optional<StoredPicture> StoredPicture::Load(const std::filesystem::path& folder, std::string& error) {
    std::vector<uint8_t> json, line, regions, shine;
    if (!ReadBytes(folder / PictureFile, json, error) || !ReadBytes(folder / LineFile, line, error) ||
        !ReadBytes(folder / RegionsFile, regions, error)) {
        engine::Log::Error("picture: " + error);
        return std::nullopt;
    }
    std::error_code ec;
    // With no file the vector stays empty, which FromMemory takes as no shine; a file that exists
    // but cannot be read fails the load.
    if (std::filesystem::exists(folder / ShineFile, ec) && !ReadBytes(folder / ShineFile, shine, error)) {
        engine::Log::Error("picture: " + error);
        return std::nullopt;
    }
    // The view only borrows the bytes of json, which stay alive until this function returns.
    auto pic = FromMemory(std::string_view(reinterpret_cast<const char*>(json.data()), json.size()), line, regions,
                          shine, error);
    if (!pic) {
        // FromMemory does not know where its data came from, so the folder's name is put in front
        // of its message here.
        error = folder.filename().string() + ": " + error;
        engine::Log::Error("picture: " + error);
    }
    return pic;
}

int StoredPicture::PartOfRegion(int id) const {
    // Gives -1 for 0 and for ids beyond the table, and the table itself holds -1 for ids without
    // an owner, so callers have one value to test.
    return id > 0 && id < static_cast<int>(_partOfRegion.size()) ? _partOfRegion[static_cast<size_t>(id)] : -1;
}

// The line art was drawn on white, so its grey is how much of the paper a line leaves: black
// over a fill is the fill times that grey, whatever the fill's colour.
engine::Color32 StoredPicture::Shade(size_t i, engine::Color32 fill, bool withShine) const {
    // A fill channel of 200 under a grey of 128 becomes (25600 + 127) / 255 = 100; white paper,
    // 255, leaves the fill as it is.
    const uint8_t g = _line[i];
    engine::Color32 c(Mul(fill.r, g), Mul(fill.g, g), Mul(fill.b, g), 255);
    if (withShine && !_shine.empty() && _shine[i]) {
        const uint8_t s = _shine[i];
        // Moves the channel towards white by the share s: from 100 with s = 128 it gains Mul(155,
        // 128) = 78 and ends at 178. The gain is at most 255 - c, so the sum stays within a byte.
        c.r = static_cast<uint8_t>(c.r + Mul(255 - c.r, s));
        c.g = static_cast<uint8_t>(c.g + Mul(255 - c.g, s));
        c.b = static_cast<uint8_t>(c.b + Mul(255 - c.b, s));
    }
    return c;
}

std::vector<engine::Color32> StoredPicture::LineArt() const {
    std::vector<engine::Color32> out(_line.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const uint8_t g = _line[i];
        // Outside the item a line is black over nothing: its darkness becomes its cover.
        out[i] = _regions[i] ? engine::Color32(g, g, g, 255) : engine::Color32(0, 0, 0, static_cast<uint8_t>(255 - g));
    }
    return out;
}

std::vector<engine::Color32> StoredPicture::Colored() const {
    std::vector<engine::Color32> out(_line.size());
    for (size_t i = 0; i < out.size(); ++i) {
        // FromPixels set ids without an owner to 0, so a non-zero id leads to a valid part index
        // and can be used without another test.
        const uint8_t id = _regions[i];
        out[i] = id ? Shade(i, _parts[static_cast<size_t>(_partOfRegion[id])].color, true)
                    : engine::Color32(0, 0, 0, static_cast<uint8_t>(255 - _line[i]));
    }
    return out;
}

std::vector<uint8_t> StoredPicture::PartMask(int part) const {
    if (part < 0 || part >= static_cast<int>(_parts.size())) return {};
    // Parse kept the rect inside the picture, so the loops below need no bounds test. The mask has
    // the rect's size, with its origin at the rect's corner.
    const engine::RectInt& r = _parts[static_cast<size_t>(part)].rect;
    std::vector<uint8_t> out(static_cast<size_t>(r.width) * r.height, 0);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            uint8_t id = _regions[static_cast<size_t>(r.x + x) + static_cast<size_t>(r.y + y) * _width];
            // Rects of different parts may overlap, so being inside this one is not enough: the
            // pixel's own region has to belong to the part.
            if (id && _partOfRegion[id] == part) out[static_cast<size_t>(x) + static_cast<size_t>(y) * r.width] = 255;
        }
    return out;
}

std::vector<engine::Color32> StoredPicture::PartSprite(int part, bool colored) const {
    if (part < 0 || part >= static_cast<int>(_parts.size())) return {};
    const PicturePart& p = _parts[static_cast<size_t>(part)];
    // A white fill leaves the line's grey unchanged, since Mul(255, g) is g. The uncoloured sprite
    // therefore shows paper and lines alone, and the shine is left out with the colour.
    const engine::Color32 fill = colored ? p.color : engine::Color32(255, 255, 255, 255);
    std::vector<engine::Color32> out(static_cast<size_t>(p.rect.width) * p.rect.height);
    for (int y = 0; y < p.rect.height; ++y)
        for (int x = 0; x < p.rect.width; ++x) {
            // Steps from the sprite's own coordinates to the picture's: in a picture 100 wide, a
            // rect at (10, 20) puts sprite pixel (3, 2) at 13 + 22 x 100 = 2213.
            size_t i = static_cast<size_t>(p.rect.x + x) + static_cast<size_t>(p.rect.y + y) * _width;
            uint8_t id = _regions[i];
            if (id && _partOfRegion[id] == part)
                out[static_cast<size_t>(x) + static_cast<size_t>(y) * p.rect.width] = Shade(i, fill, colored);
        }
    return out;
}

}  // namespace Coloring
