// coloring/pictures/StoredPicture.h
// One picture of the library as it ships, and everything the coloring screens compose from it.
//
// A picture folder holds:
//   Picture.json  the parts, back to front: name, colour, the region ids they own, their rect
//   Line.png      the line art, 8-bit grey: black lines on white paper, no fills
//   Regions.png   8-bit region ids: 0 outside the item, 1..n the colorable regions; the pixels of
//                 a line are shared out to the regions beside it, so a fill reaches under its lines
//   Shine.png     optional, 8-bit: the white highlights of the coloured picture
//   Thumb.png     the coloured picture, small
// The coloured picture, the line art on transparent and every part's sprite are composed from
// these at load: a region's colour times the line art's grey, then the highlights. Pixels are the
// engine's texture layout (rows bottom-up, index x + y * width), rects count y from the bottom.
//
// The files come from the content folder but are read as untrusted: a broken file is a logged
// error and an empty result, never a crash.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace Coloring {

struct PicturePart {
    std::string name;
    engine::Color32 color;     // its fill: the number it has in color by number
    std::vector<int> regions;  // region ids, each owned by this part alone
    engine::RectInt rect;      // where its regions lie on the picture, y from the bottom
};

class StoredPicture {
public:
    static constexpr int MaxSide = 4096;
    static constexpr int MaxRegions = 255;  // ids fit a byte; 0 is the outside

    /// Reads a picture folder. Fails with a reason when a file is missing, unreadable or does not
    /// agree with the others (sizes, region ids).
    static std::optional<StoredPicture> Load(const std::filesystem::path& folder, std::string& error);
    /// The same from bytes: Picture.json's text and the PNG files' contents (shine may be empty).
    static std::optional<StoredPicture> FromMemory(std::string_view json, const std::vector<uint8_t>& linePng,
                                                   const std::vector<uint8_t>& regionsPng,
                                                   const std::vector<uint8_t>& shinePng, std::string& error);
    /// The same from pixels already in hand (the bake's, before it writes the files).
    static std::optional<StoredPicture> FromPixels(std::string_view json, int width, int height,
                                                   std::vector<uint8_t> line, std::vector<uint8_t> regions,
                                                   std::vector<uint8_t> shine, std::string& error);

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    /// The drawing's subject ("castle-princess"); empty for a composed page.
    const std::string& subject() const { return _subject; }
    /// Drawn as an item (one character on transparent) rather than composed from motifs.
    bool drawn() const { return _drawn; }
    const std::vector<PicturePart>& parts() const { return _parts; }
    int regionCount() const { return _regionCount; }
    /// The part that owns region id, or -1 (the outside, or an id no part owns).
    int PartOfRegion(int id) const;

    /// Grey line art: 255 paper, 0 line.
    const std::vector<uint8_t>& line() const { return _line; }
    /// Region id per pixel, 0 outside; ids no part owns read as 0.
    const std::vector<uint8_t>& regions() const { return _regions; }
    /// Highlight coverage per pixel, empty when the picture has none.
    const std::vector<uint8_t>& shine() const { return _shine; }

    /// Black lines on white paper, transparent outside the item: for tap-to-fill and region splitting.
    std::vector<engine::Color32> LineArt() const;
    /// The picture coloured in, transparent outside the item.
    std::vector<engine::Color32> Colored() const;
    /// 255 on the part's regions, 0 elsewhere: rect.width x rect.height pixels of its rect.
    std::vector<uint8_t> PartMask(int part) const;
    /// The part alone on transparent, its rect's size: in its colour, or white to be tinted.
    std::vector<engine::Color32> PartSprite(int part, bool colored) const;

private:
    bool Parse(std::string_view json, std::string& error);
    engine::Color32 Shade(size_t i, engine::Color32 fill, bool withShine) const;

    std::string _name, _subject;
    bool _drawn = false;
    int _width = 0, _height = 0, _regionCount = 0;
    std::vector<PicturePart> _parts;
    std::vector<int16_t> _partOfRegion;  // by region id
    std::vector<uint8_t> _line, _regions, _shine;
};

/// "#RRGGBB" to an opaque colour; nullopt for anything else.
std::optional<engine::Color32> ParseHexColor(std::string_view text);

}  // namespace Coloring
