/*
 * Cuts an SVG text apart by plain string search and wraps its content in a new nested <svg>. Load
 * finds the root tag, takes the coordinate box from its attributes and keeps the markup up to the
 * last </svg>. Place reuses both, so it needs a successful Load first.
 */
#include "tools/video/SvgEmbed.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace splash {
namespace {

// Accepts either quote style and leaves value untouched when it returns false.
bool Attribute(const std::string& tag, const std::string& name, std::string& value) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string::npos) {
        // The whitespace check keeps "width" from matching inside stroke-width="2"; the search
        // then moves on to a later width="400".
        bool boundary = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t eq = tag.find_first_not_of(" \t\r\n", at + name.size());
        if (boundary && eq != std::string::npos && tag[eq] == '=') {
            size_t quote = tag.find_first_not_of(" \t\r\n", eq + 1);
            if (quote == std::string::npos || (tag[quote] != '"' && tag[quote] != '\'')) return false;
            size_t end = tag.find(tag[quote], quote + 1);
            if (end == std::string::npos) return false;
            value = tag.substr(quote + 1, end - quote - 1);
            return true;
        }
        at += name.size();
    }
    return false;
}

// "400", "400px" -> 400; units other than px are not worth supporting for our own art.
bool Length(const std::string& text, double& v) {
    char* end = nullptr;
    v = std::strtod(text.c_str(), &end);
    return end != text.c_str() && (*end == 0 || std::string(end) == "px") && v > 0;
}

}  // namespace

// On failure the box fields may already be overwritten, but inner keeps its old content.
bool SvgEmbed::Load(const std::string& text, std::string& error) {
    size_t open = text.find("<svg");
    size_t close = open == std::string::npos ? open : text.find('>', open);
    size_t last = text.rfind("</svg>");
    if (open == std::string::npos || close == std::string::npos || last == std::string::npos || last < close) {
        error = "no <svg> root";
        return false;
    }
    std::string tag = text.substr(open, close - open);
    std::string value;
    if (Attribute(tag, "viewBox", value)) {
        // Stream extraction stops at a comma, so "0,0,400,300" becomes "0 0 400 300" before
        // parsing.
        for (char& c : value)
            if (c == ',') c = ' ';
        std::istringstream in(value);
        if (!(in >> x >> y >> width >> height) || width <= 0 || height <= 0) {
            error = "bad viewBox";
            return false;
        }
    } else {
        std::string w, h;
        if (!Attribute(tag, "width", w) || !Attribute(tag, "height", h) || !Length(w, width) || !Length(h, height)) {
            error = "the root needs a viewBox or width and height";
            return false;
        }
        // Without a viewBox the content's coordinates start at the origin, one unit per px.
        x = y = 0;
    }
    inner = text.substr(close + 1, last - close - 1);
    return true;
}

std::string SvgEmbed::Place(double px, double py, double pw, double ph) const {
    char head[256];
    // The viewer does the scaling: a 400 x 300 view box placed at 200 x 150 draws at half size.
    // Visible overflow keeps artwork that reaches past the view box from being clipped.
    std::snprintf(head, sizeof head,
                  "<svg x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" viewBox=\"%g %g %g %g\" overflow=\"visible\">",
                  px, py, pw, ph, x, y, width, height);
    return head + inner + "</svg>";
}

}  // namespace splash
