// One picture page in source form: an SVG whose top-level groups are its parts. Reads and checks
// the page against the picture rules (assets/STYLE.md), and writes the variants the bake renders.
#pragma once
#include <string>
#include <vector>
#include <pugixml.hpp>
#include "engine/core/Color.h"

namespace pictures {

/// What a drawn element is for. Fill shapes make the regions; the rest is ink on top of them.
enum class ShapeRole { Fill, Line, Ink, Shine };

struct PartInfo {
    std::string id;
    std::string color;  // "#RRGGBB", the part's one fill colour
    int fillShapes = 0;
};

/// Where a part goes on a sheet: the page rectangle it covers and the sheet rectangle it lands
/// in, both top-down SVG pixels of equal size.
struct SheetCell {
    int part = 0;
    bool lineVersion = false;  // white fill and black lines instead of the colours
    double srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    double dstX = 0, dstY = 0, dstW = 0, dstH = 0;
};

class PictureSource {
public:
    /// Line widths every picture uses at page scale, in pixels.
    static constexpr double OuterLine = 10, InnerLine = 6, LineTolerance = 0.75;

    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& text);

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<PartInfo>& parts() const { return _parts; }
    /// Every broken rule, one line each; the page is fit to bake when this is empty.
    const std::vector<std::string>& problems() const { return _problems; }

    /// The page as drawn, colours and all.
    std::string ColoredSvg() const;
    /// Black lines on white paper: fills turn white (so hidden lines stay hidden), highlights go.
    std::string LineSvg() const;
    /// Each part's fills in its own flat colour, outlines black, no detail lines, no ink and no
    /// anti-aliasing: the truth the region check compares a line page against.
    std::string IdMapSvg() const;
    /// A sheet of sheetW x sheetH holding the cells, each a window onto one part alone.
    std::string SheetSvg(const std::vector<SheetCell>& cells, int sheetW, int sheetH) const;

    /// The ID-map colour of part index i (0-based) and back; -1 for a colour no part uses.
    static engine::Color32 IdColor(int part);
    static int PartOfIdColor(engine::Color32 c);

private:
    void Check();
    void CheckShape(pugi::xml_node shape, int part);

    pugi::xml_document _doc;
    int _width = 0, _height = 0;
    std::vector<PartInfo> _parts;
    std::vector<pugi::xml_node> _partNodes;
    std::vector<std::string> _problems;
};

/// The role a shape plays, from its class and its fill.
ShapeRole RoleOf(pugi::xml_node shape);

}  // namespace pictures
