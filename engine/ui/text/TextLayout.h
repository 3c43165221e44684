// Lays UTF-8 text out in a rect: lines, wrapping, alignment and best fit, as positioned glyph quads.
#pragma once
#include <memory>
#include <string_view>
#include <vector>
#include "engine/core/Rect.h"
#include "engine/ui/text/Font.h"

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class VerticalOverflow {
    Truncate,  // lines that do not fit the rect's height whole are left out
    Overflow,  // every line is laid out, past the rect if need be
};

/// Text is drawn as written: there is no markup.
struct TextSettings {
    std::shared_ptr<Font> font;
    /// Pixels per em; 0 or less lays out nothing, sizes above Font::MaxPixelSize are clamped.
    int fontSize = 14;
    /// The rect's width and height in pixels.
    Vector2 size;
    TextAlignment alignment = TextAlignment::UpperLeft;
    /// Word wrap at spaces within the rect's width; off, lines end only at '\n'.
    bool wrap = true;
    /// Multiplies the font's line height between baselines.
    float lineSpacing = 1;
    /// The largest size in [minSize, maxSize] whose lines fit the rect without cutting a word
    /// (fontSize is then ignored); minSize when none fits.
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
};

/// One glyph bitmap placed in the rect.
struct GlyphQuad {
    /// Pixels from the rect's bottom-left corner, y up; whole pixels.
    Rect rect;
    /// Glyph index in the font; the image is in font->Atlas(fontSize).
    uint32_t glyph = 0;
    /// 0..1 in the atlas at its size when the layout was made.
    Rect uv;
    /// Pixels in the atlas; stays valid as the atlas grows.
    RectInt atlasRect;
    /// Index of the code point it came from in the decoded text.
    int charIndex = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    /// Width of the widest line with no wrapping; height of every line as wrapped, before truncation.
    float preferredWidth = 0, preferredHeight = 0;
    /// The size used (best fit's choice).
    int fontSize = 0;
    /// Lines laid out (after truncation).
    int lineCount = 0;
    Vector2 size;
    std::shared_ptr<Font> font;

    /// No font logs an error and gives an empty layout; invalid UTF-8 shows U+FFFD.
    static TextLayout Build(std::string_view utf8, const TextSettings& settings);
};

}  // namespace engine
