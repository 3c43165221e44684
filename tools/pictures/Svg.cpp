/*
 * Helpers for reading and editing SVG nodes in a pugixml tree: transforms, colours, style
 * properties, classes and number output. Properties are looked up in the style attribute before
 * the plain attribute, and SetProperty writes in a way that respects that order. Transforms become
 * Affine matrices that TransformTo multiplies from the root down to a node. Input that can't be
 * read is reported by a false or empty result, not by an exception.
 */
#include "tools/pictures/Svg.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace pictures::svg {
namespace {

// The result is a view into the caller's text and must not outlive it. The casts matter because
// isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// Reads the numbers of one transform function's argument list.
bool ParseNumbers(std::string_view text, std::vector<double>& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        // Commas and blanks separate alike. A minus sign also starts a new number, since
        // from_chars stops in front of it: "10-20" gives 10 and -20.
        if (std::isspace(static_cast<unsigned char>(ch)) || ch == ',') {
            ++i;
            continue;
        }
        double v = 0;
        auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
        if (ec != std::errc()) return false;
        out.push_back(v);
        i = static_cast<size_t>(ptr - text.data());
    }
    return true;
}

constexpr double Pi = 3.14159265358979323846;

}  // namespace

// The right-hand matrix acts on a point first. translate(10) * scale(2) takes x = 3 to 6 and then
// to 16.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
}

// The square root of the area factor, so uneven scaling gives a mean: scale(2, 8) has determinant
// 16 and returns 4. Rotation and mirroring leave it unchanged.
double Affine::LengthScale() const { return std::sqrt(std::fabs(a * d - b * c)); }

// Empty text is the identity and succeeds. Use out only when the result is true.
bool ParseTransform(std::string_view text, Affine& out) {
    out = Affine{};
    std::vector<double> n;
    text = Trim(text);
    while (!text.empty()) {
        size_t open = text.find('('), close = text.find(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
        std::string name = Lower(Trim(text.substr(0, open)));
        if (!ParseNumbers(text.substr(open + 1, close - open - 1), n)) return false;
        Affine m;
        if (name == "translate" && (n.size() == 1 || n.size() == 2)) {
            m.e = n[0];
            m.f = n.size() == 2 ? n[1] : 0;
        } else if (name == "scale" && (n.size() == 1 || n.size() == 2)) {
            // A single number scales both axes, whereas a single number in translate leaves y
            // alone.
            m.a = n[0];
            m.d = n.size() == 2 ? n[1] : n[0];
        } else if (name == "rotate" && (n.size() == 1 || n.size() == 3)) {
            double r = n[0] * Pi / 180, cs = std::cos(r), sn = std::sin(r);
            Affine rot{cs, sn, -sn, cs, 0, 0};
            if (n.size() == 3) {
                // Moves the centre to the origin, turns, and moves back. With rotate(90, 10, 0)
                // the point (20, 0) becomes (10, 0), then (0, 10), then (10, 10).
                Affine to{1, 0, 0, 1, n[1], n[2]}, back{1, 0, 0, 1, -n[1], -n[2]};
                m = to * rot * back;
            } else {
                m = rot;
            }
        } else if (name == "matrix" && n.size() == 6) {
            m = {n[0], n[1], n[2], n[3], n[4], n[5]};
        } else if (name == "skewx" && n.size() == 1) {
            // Names were lowercased above, so skewX arrives as "skewx".
            m.c = std::tan(n[0] * Pi / 180);
        } else if (name == "skewy" && n.size() == 1) {
            m.b = std::tan(n[0] * Pi / 180);
        } else {
            out = Affine{};
            return false;
        }
        // Appending on the right makes the last function in the list act first, as SVG defines it.
        out = out * m;
        text = Trim(text.substr(close + 1));
        if (!text.empty() && text.front() == ',') text = Trim(text.substr(1));
    }
    return true;
}

// Gives "#RRGGBB" in capitals, "none", or an empty string for any other notation, so results can
// be compared as text. "#fa0" becomes "#FFAA00".
std::string NormalizeColor(std::string_view text) {
    std::string t = Lower(Trim(text));
    if (t == "none" || t == "transparent") return "none";
    if (t == "black") return "#000000";
    if (t == "white") return "#FFFFFF";
    if (t.size() == 4 && t[0] == '#') t = std::string{'#', t[1], t[1], t[2], t[2], t[3], t[3]};
    if (t.size() != 7 || t[0] != '#') return "";
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(t[i]))) return "";
    for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return t;
}

// A style declaration beats the attribute of the same name, as in CSS. An empty result means the
// node sets nothing itself.
std::string OwnProperty(const pugi::xml_node& node, const char* name) {
    std::string_view style = node.attribute("style").as_string();
    size_t nameLen = std::strlen(name);
    while (!style.empty()) {
        size_t semi = style.find(';');
        std::string_view decl = Trim(style.substr(0, semi));
        size_t colon = decl.find(':');
        // The whole name is compared, so "stroke" does not match "stroke-width".
        if (colon != std::string_view::npos && Trim(decl.substr(0, colon)) == std::string_view(name, nameLen))
            return std::string(Trim(decl.substr(colon + 1)));
        if (semi == std::string_view::npos) break;
        style.remove_prefix(semi + 1);
    }
    pugi::xml_attribute attr = node.attribute(name);
    return attr ? std::string(Trim(attr.as_string())) : std::string();
}

// Walks up until a node sets a value, and stops at the document node, which is no element. It
// inherits whatever name it is given, so it suits only properties that SVG passes down to
// children.
std::string InheritedProperty(pugi::xml_node node, const char* name, std::string_view fallback) {
    for (; node && node.type() == pugi::node_element; node = node.parent()) {
        std::string v = OwnProperty(node, name);
        if (!v.empty() && v != "inherit") return v;
    }
    return std::string(fallback);
}

// Removes the property from style and writes it as an attribute. Left in style, the old
// declaration would hide the new value from OwnProperty and from renderers. Setting fill on
// "fill:red;stroke:none" leaves the style "stroke:none".
void SetProperty(pugi::xml_node node, const char* name, std::string_view value) {
    pugi::xml_attribute style = node.attribute("style");
    if (style) {
        std::string_view s = style.as_string();
        // Built in a separate string because s points into the attribute's own text, which
        // set_value may overwrite.
        std::string kept;
        while (!s.empty()) {
            size_t semi = s.find(';');
            std::string_view decl = Trim(s.substr(0, semi));
            size_t colon = decl.find(':');
            bool same = colon != std::string_view::npos && Trim(decl.substr(0, colon)) == name;
            if (!decl.empty() && !same) {
                if (!kept.empty()) kept += ';';
                kept += decl;
            }
            if (semi == std::string_view::npos) break;
            s.remove_prefix(semi + 1);
        }
        if (kept.empty())
            node.remove_attribute(style);
        else
            style.set_value(kept.c_str());
    }
    pugi::xml_attribute attr = node.attribute(name);
    if (!attr) attr = node.append_attribute(name);
    attr.set_value(std::string(value).c_str());
}

// Maps the node's own coordinates to those of the root, with the node's own transform included.
Affine TransformTo(pugi::xml_node node) {
    std::vector<pugi::xml_node> chain;
    for (; node && node.type() == pugi::node_element; node = node.parent()) chain.push_back(node);
    Affine m;
    // The chain was gathered from the node upwards, so it is walked backwards to put the outermost
    // transform on the left.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Affine t;
        // A transform that can't be parsed is skipped, and the node then counts as having none.
        if (ParseTransform(it->attribute("transform").as_string(), t)) m = m * t;
        // A nested <svg> or <use> with x/y moves its content.
        std::string_view n = it->name();
        // The parent test leaves out the root svg, whose parent is the document.
        if ((n == "use" || n == "svg") && it->parent().type() == pugi::node_element)
            m = m * Affine{1, 0, 0, 1, it->attribute("x").as_double(), it->attribute("y").as_double()};
    }
    return m;
}

// Only elements that draw geometry themselves count, so g, use and text return false.
bool IsShape(const pugi::xml_node& node) {
    static const char* const names[] = {"path", "circle", "ellipse", "rect", "polygon", "polyline", "line"};
    for (const char* n : names)
        if (std::strcmp(node.name(), n) == 0) return true;
    return false;
}

// Compares whole entries of the list, so "line" is not found in "outline".
bool HasClass(const pugi::xml_node& node, std::string_view cls) {
    std::string_view list = node.attribute("class").as_string();
    while (!list.empty()) {
        size_t sp = list.find(' ');
        if (list.substr(0, sp) == cls) return true;
        if (sp == std::string_view::npos) break;
        list.remove_prefix(sp + 1);
    }
    return false;
}

// Rounds to three decimals, so 12.34567 becomes "12.346". to_chars ignores the locale, which keeps
// the decimal point a dot as SVG needs.
std::string FormatNumber(double v) {
    char buf[32];
    double r = std::round(v * 1000) / 1000;
    if (r == 0) r = 0;  // no "-0"
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::general, 8);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

}  // namespace pictures::svg
