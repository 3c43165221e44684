// Lets one SVG document be drawn inside another: reads its view box and the markup inside its root.
#pragma once
#include <string>

namespace splash {

struct SvgEmbed {
    double x = 0, y = 0, width = 0, height = 0;  // the view box
    std::string inner;                           // everything inside the root element

    /// False (with a message) when the text has no usable root <svg> or size.
    bool Load(const std::string& text, std::string& error);
    /// The document as a nested <svg> filling the box (x, y, w, h) of the host.
    std::string Place(double px, double py, double pw, double ph) const;
};

}  // namespace splash
