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

class PictureSource {
public:
    /// Line widths every picture uses at page scale, in pixels.
    static constexpr double OuterLine = 10, InnerLine = 6, LineTolerance = 0.75;
    /// An item's frame: square, this many pixels a side.
    static constexpr int ItemSide = 1536;

    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& text);

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<PartInfo>& parts() const { return _parts; }
    /// What the drawing shows, from the root's data-subject ("castle-princess"); may be empty.
    const std::string& subject() const { return _subject; }
    bool HasShine() const { return _shines > 0; }
    /// The rules a coloring item keeps beyond a page's: its square frame and its subject.
    std::vector<std::string> ItemProblems() const;
    /// Every broken rule, one line each; the page is fit to bake when this is empty.
    const std::vector<std::string>& problems() const { return _problems; }

    /// The page as drawn, colours and all.
    std::string ColoredSvg() const;
    /// Black lines on white paper: fills turn white (so hidden lines stay hidden), highlights go.
    std::string LineSvg() const;
    /// Each part's fills in its own flat colour, outlines black, no detail lines, no ink and no
    /// anti-aliasing: the truth the region check compares a line page against.
    std::string IdMapSvg() const;
    /// The highlights white on black, everything else black: how much of each pixel a highlight
    /// covers, with whatever is drawn over a highlight still hiding it.
    std::string ShineSvg() const;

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
    std::string _subject;
    int _shines = 0;
};

/// The role a shape plays, from its class and its fill.
ShapeRole RoleOf(pugi::xml_node shape);

}  // namespace pictures
