/*
 * Loads a picture's SVG, checks it against the drawing rules and derives the documents that get
 * rendered. Loading runs Check, which records the top-level groups as parts and sends each shape
 * in them through CheckShape; problems pile up as text, and a load succeeds when there are none.
 * The derived documents are made on copies by repainting or removing shapes according to RoleOf,
 * so the loaded document stays as it is. A part's position in the list is its identity: IdColor
 * encodes it and PartOfIdColor reads it back, so the order must not change between them.
 */
#include "tools/pictures/PictureSource.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include "engine/core/Log.h"
#include "tools/pictures/Svg.h"

namespace pictures {
namespace {

// Accepts a letter followed by letters, digits or underscores, so cat_ear passes while 2cat and
// cat-ear do not. The casts are needed because the cctype functions are undefined for negative
// char values.
bool ValidId(const std::string& id) {
    if (id.empty() || !std::isalpha(static_cast<unsigned char>(id[0]))) return false;
    for (char ch : id)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
    return true;
}

// Separates what would paint on the page from elements such as defs or title, which Check passes
// over without a word.
bool Drawable(const pugi::xml_node& n) {
    std::string_view name = n.name();
    return svg::IsShape(n) || name == "g" || name == "use" || name == "text" || name == "image" || name == "svg";
}

// Visits shapes in document order at any depth, without looking inside a shape. The callback may
// remove the shape it is given, but not the sibling after it, which is already held as the next
// step.
void ForEachShape(pugi::xml_node root, const std::function<void(pugi::xml_node)>& fn) {
    for (pugi::xml_node child = root.first_child(); child;) {
        pugi::xml_node next = child.next_sibling();  // fn may remove the child
        if (child.type() == pugi::node_element) {
            if (svg::IsShape(child))
                fn(child);
            else
                ForEachShape(child, fn);
        }
        child = next;
    }
}

std::string Serialize(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

bool Near(double v, double target) { return std::fabs(v - target) <= PictureSource::LineTolerance; }

}  // namespace

// The classes are tested before the paint, so a shape marked shine or ink keeps that role whatever
// its fill. A missing fill counts as black, the SVG default, and makes the shape a Fill. A
// polyline is a Line even with a fill colour.
ShapeRole RoleOf(pugi::xml_node shape) {
    if (svg::HasClass(shape, "shine")) return ShapeRole::Shine;
    if (svg::HasClass(shape, "ink")) return ShapeRole::Ink;
    std::string fill = svg::NormalizeColor(svg::InheritedProperty(shape, "fill", "#000000"));
    std::string_view n = shape.name();
    if (fill == "none" || n == "line" || n == "polyline") return ShapeRole::Line;
    return ShapeRole::Fill;
}

bool PictureSource::LoadFile(const std::string& path) {
    _problems.clear();
    pugi::xml_parse_result r = _doc.load_file(path.c_str());
    if (!r) {
        _problems.push_back(path + ": not readable XML: " + r.description());
        return false;
    }
    Check();
    return _problems.empty();
}

bool PictureSource::LoadText(const std::string& text) {
    _problems.clear();
    pugi::xml_parse_result r = _doc.load_string(text.c_str());
    if (!r) {
        _problems.push_back(std::string("not readable XML: ") + r.description());
        return false;
    }
    Check();
    return _problems.empty();
}

// Collects as many problems as it can in one pass. Only a wrong root or viewBox ends it early,
// since nothing after them could be judged.
void PictureSource::Check() {
    _parts.clear();
    _partNodes.clear();
    _width = _height = 0;
    _shines = 0;
    pugi::xml_node root = _doc.document_element();
    _subject = root.attribute("data-subject").as_string();
    if (std::string_view(root.name()) != "svg") {
        _problems.push_back("the root element is not <svg>");
        return;
    }
    double vx = 0, vy = 0, vw = 0, vh = 0;
    std::istringstream vb(root.attribute("viewBox").as_string());
    // Sides must be whole numbers from 16 to 8192: "0 0 1024 768" passes, while "0 0 1024.5 768"
    // fails the floor comparison.
    if (!(vb >> vx >> vy >> vw >> vh) || vx != 0 || vy != 0 || vw < 16 || vh < 16 || vw > 8192 || vh > 8192 ||
        vw != std::floor(vw) || vh != std::floor(vh)) {
        _problems.push_back("the viewBox must be \"0 0 W H\" with whole W and H");
        return;
    }
    _width = static_cast<int>(vw);
    _height = static_cast<int>(vh);
    // Rendering size follows the viewBox, whatever the width and height said.
    root.remove_attribute("width");
    root.remove_attribute("height");
    root.append_attribute("width") = _width;
    root.append_attribute("height") = _height;

    std::set<std::string> ids;
    // Only direct children of the root become parts; a group nested inside one belongs to that
    // part, and its own id is not checked.
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element || !Drawable(child)) continue;
        std::string id = child.attribute("id").as_string();
        if (std::string_view(child.name()) != "g") {
            _problems.push_back(std::string("<") + child.name() + "> drawn outside a part; wrap it in a <g id>");
            continue;
        }
        if (!ValidId(id)) {
            _problems.push_back("part id \"" + id + "\" is not a plain name (letters, digits, _)");
            continue;
        }
        if (!ids.insert(id).second) {
            _problems.push_back("part id \"" + id + "\" is used twice");
            continue;
        }
        // The part is stored before its shapes are checked, because CheckShape fills in its colour
        // and fill count through the index.
        _parts.push_back({id, "", 0});
        _partNodes.push_back(child);
        int index = static_cast<int>(_parts.size()) - 1;
        ForEachShape(child, [&](pugi::xml_node shape) { CheckShape(shape, index); });
        // A part without a fill would have no colour and no area in the id map.
        if (_parts.back().fillShapes == 0) _problems.push_back("part " + id + " has no filled shape");
    }
    if (_parts.empty()) _problems.push_back("the page has no parts");
    // IdColor keeps the index plus one in a single byte, so the count has to stay below 256; at
    // 250 parts the highest red value is 250.
    if (_parts.size() > 250) _problems.push_back("more than 250 parts");
}

void PictureSource::CheckShape(pugi::xml_node shape, int part) {
    PartInfo& info = _parts[part];
    std::string where = "part " + info.id + ", <" + shape.name() + ">";
    ShapeRole role = RoleOf(shape);
    std::string fill = svg::NormalizeColor(svg::InheritedProperty(shape, "fill", "#000000"));
    std::string stroke = svg::NormalizeColor(svg::InheritedProperty(shape, "stroke", "none"));
    // Highlights leave before the colour and line rules, so their paint is free and they do not
    // count as the part's fill.
    if (role == ShapeRole::Shine) {  // highlights only decorate the coloured page
        ++_shines;
        return;
    }
    if (role == ShapeRole::Ink) {
        if (fill != "#000000" && fill != "none") _problems.push_back(where + ": ink must be black");
        return;
    }
    if (role == ShapeRole::Fill) {
        if (fill.empty()) {
            _problems.push_back(where + ": fill must be a flat #RRGGBB colour");
            return;
        }
        ++info.fillShapes;
        // The first filled shape sets the part's colour and each later one has to match it, since
        // a part carries a single colour.
        if (info.color.empty())
            info.color = fill;
        else if (info.color != fill)
            _problems.push_back(where + ": fill " + fill + " differs from the part's colour " + info.color);
    }
    // Both fills and lines get here. A fill may do without an outline, but a line without a stroke
    // would draw nothing.
    if (stroke == "none") {
        if (role == ShapeRole::Line) _problems.push_back(where + ": a line with neither fill nor stroke");
        return;
    }
    if (stroke != "#000000") {
        _problems.push_back(where + ": lines must be black (#000), not " + stroke);
        return;
    }
    // atof ignores a unit after the number, so "6px" reads as 6.
    double width = std::atof(svg::InheritedProperty(shape, "stroke-width", "1").c_str());
    // The width is judged as it appears on the page: a stroke of 3 inside a group scaled by 2
    // counts as 6.
    double scaled = width * svg::TransformTo(shape).LengthScale();
    if (!Near(scaled, OuterLine) && !Near(scaled, InnerLine))
        _problems.push_back(where + ": line width " + svg::FormatNumber(scaled) + " px; the page uses " +
                            svg::FormatNumber(OuterLine) + " and " + svg::FormatNumber(InnerLine));
    if (svg::InheritedProperty(shape, "stroke-linejoin", "miter") != "round")
        _problems.push_back(where + ": lines need round joins");
    if (role == ShapeRole::Line && svg::InheritedProperty(shape, "stroke-linecap", "butt") != "round")
        _problems.push_back(where + ": open lines need round caps");
}

std::string PictureSource::ColoredSvg() const { return Serialize(_doc); }

// Fills turn white rather than none, so a shape still hides the lines of the shapes beneath it, as
// it does on the coloured page.
std::string PictureSource::LineSvg() const {
    pugi::xml_document doc;
    // reset makes a deep copy; the edits below must not reach _doc, which the other documents are
    // derived from.
    doc.reset(_doc);
    ForEachShape(doc.document_element(), [](pugi::xml_node shape) {
        switch (RoleOf(shape)) {
            case ShapeRole::Shine: shape.parent().remove_child(shape); break;
            case ShapeRole::Ink: svg::SetProperty(shape, "fill", "#000000"); break;
            case ShapeRole::Line: svg::SetProperty(shape, "fill", "none"); break;
            case ShapeRole::Fill: svg::SetProperty(shape, "fill", "#FFFFFF"); break;
        }
    });
    return Serialize(doc);
}

std::string PictureSource::IdMapSvg() const {
    pugi::xml_document doc;
    doc.reset(_doc);
    pugi::xml_node root = doc.document_element();
    // Blending would invent colours no part owns: nothing may be see-through or smoothed.
    auto flatten = [](pugi::xml_node n) {
        svg::SetProperty(n, "opacity", "1");
        svg::SetProperty(n, "fill-opacity", "1");
        svg::SetProperty(n, "shape-rendering", "crispEdges");
        n.remove_attribute("filter");
        n.remove_attribute("mask");
    };
    // The root is flattened here because the walk up from each shape stops just below it.
    flatten(root);
    size_t part = 0;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        // Walks the children in step with _parts, which Check filled in the same document order. A
        // child that is not the next part, such as defs, is passed over without moving the index.
        if (part >= _parts.size() || _parts[part].id != child.attribute("id").as_string()) continue;
        engine::Color32 c = IdColor(static_cast<int>(part));
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.r, c.g, c.b);
        ForEachShape(child, [&](pugi::xml_node shape) {
            // Lines, ink and highlights own no area, so they are taken out and only fills with
            // their outlines remain.
            if (RoleOf(shape) != ShapeRole::Fill) {
                shape.parent().remove_child(shape);
                return;
            }
            svg::SetProperty(shape, "fill", hex);
            // Outlines stay, as black no part owns: they part the areas the way the line page
            // does, so an area only ever meets a line page region through a gap or a stray line.
            if (svg::NormalizeColor(svg::InheritedProperty(shape, "stroke", "none")) != "none")
                svg::SetProperty(shape, "stroke", "#000000");
            // The groups around a shape are flattened too, since opacity, a filter or a mask on
            // any of them would still blend the id colour.
            for (pugi::xml_node n = shape; n && n != root; n = n.parent()) flatten(n);
        });
        ++part;
    }
    return Serialize(doc);
}

// Other shapes are painted black instead of removed, so whatever lies over a highlight still
// covers it.
std::string PictureSource::ShineSvg() const {
    pugi::xml_document doc;
    doc.reset(_doc);
    ForEachShape(doc.document_element(), [](pugi::xml_node shape) {
        const char* paint = RoleOf(shape) == ShapeRole::Shine ? "#FFFFFF" : "#000000";
        // A paint of none is left alone; filling an open curve here would turn it into a solid
        // area.
        if (svg::NormalizeColor(svg::InheritedProperty(shape, "fill", "#000000")) != "none")
            svg::SetProperty(shape, "fill", paint);
        if (svg::NormalizeColor(svg::InheritedProperty(shape, "stroke", "none")) != "none")
            svg::SetProperty(shape, "stroke", paint);
    });
    return Serialize(doc);
}

std::vector<std::string> PictureSource::ItemProblems() const {
    std::vector<std::string> out;
    if (_width != ItemSide || _height != ItemSide)
        out.push_back(engine::Str("an item's frame is ", ItemSide, " x ", ItemSide, ", not ", _width, " x ", _height));
    // An empty subject makes plain false before its first character is read. red-fox2 passes; Red
    // fox fails on the capital and the space.
    bool plain = !_subject.empty() && _subject.size() <= 40 && std::islower(static_cast<unsigned char>(_subject[0]));
    for (char ch : _subject)
        plain = plain && (std::islower(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch)) || ch == '-');
    if (!plain)
        out.push_back("data-subject \"" + _subject + "\" must be a short lowercase id (letters, digits, -)");
    return out;
}

// Index in red, its complement in green and a fixed blue: a colour that happens to come out of
// a stray blend fails the pattern instead of naming the wrong part.
engine::Color32 PictureSource::IdColor(int part) {
    // Part 0 becomes red 1, green 254; the + 1 keeps red 0 free to mean no part.
    uint8_t i = static_cast<uint8_t>(part + 1);
    return {i, static_cast<uint8_t>(255 - i), 0x55, 255};
}

// The inverse of IdColor, with -1 for any colour that breaks the pattern. Red 1, green 254, blue
// 0x55 gives part 0, while the black of the outlines fails on its blue.
int PictureSource::PartOfIdColor(engine::Color32 c) {
    if (c.a != 255 || c.b != 0x55 || c.r == 0 || c.g != 255 - c.r) return -1;
    return c.r - 1;
}

}  // namespace pictures
