// Turns SVG text into pixels by running the system's SVG rasterizer (rsvg-convert).
#pragma once
#include <string>
#include <vector>
#include "tools/pictures/Image.h"

namespace pictures {

class SvgRenderer {
public:
    /// program: the rasterizer to run; ZORBEL_RSVG in the environment overrides the default.
    explicit SvgRenderer(std::string program = "");

    /// Writes svgText to stem + ".svg", renders it to stem + ".png" at the SVG's own size and, when
    /// out is given, loads the result. background: a CSS colour, or empty for transparent.
    bool Render(const std::string& svgText, const std::string& stem, Image* out, std::string& error,
                const std::string& background = "") const;
    /// Renders an SVG file to a PNG file; width and height of 0 keep the SVG's own size.
    bool RenderFile(const std::string& svgPath, const std::string& pngPath, std::string& error,
                    const std::string& background = "", int width = 0, int height = 0) const;

private:
    std::string _program;
};

/// Runs a program with arguments (no shell), waits for it; false with a message when it cannot
/// start or exits with an error.
bool RunProgram(const std::vector<std::string>& argv, std::string& error);

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);
bool ReadTextFile(const std::string& path, std::string& text, std::string& error);

}  // namespace pictures
