// A TrueType/OpenType font: shaping, metrics and a coverage glyph cache per pixel size.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Rect.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {

/// Vertical metrics in pixels at one size; descender is negative (below the baseline).
struct FontMetrics {
    float ascender = 0, descender = 0, lineHeight = 0;
};

/// One glyph from shaping, in ems (multiply by the pixel size).
struct ShapedGlyph {
    uint32_t glyph = 0;      // 0 is the font's .notdef box
    uint32_t cluster = 0;    // index of the first code point it came from
    float advance = 0;
    float offsetX = 0, offsetY = 0;
};

/// A glyph's bitmap in the atlas of its size.
struct GlyphImage {
    RectInt atlasRect;       // empty for blank glyphs such as the space
    int left = 0, bottom = 0;  // bitmap's bottom-left corner from the pen on the baseline, y up
};

/// Fonts are shared and live for the program; main thread only.
class Font {
public:
    /// Sizes are clamped to this so one glyph cache stays a few megabytes.
    static constexpr int MaxPixelSize = 512;

    /// nullptr and a logged error for a missing, unreadable or non-scalable file.
    static std::shared_ptr<Font> Load(const std::string& path);
    /// "DejaVuSans", "DejaVuSans-Bold": name.ttf or name.otf in the search folders, loaded once.
    /// A name that is not found logs one error and gives nullptr.
    static std::shared_ptr<Font> Find(std::string_view name);
    /// Searched before the folders already known.
    static void AddSearchFolder(const std::string& folder);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The file name without folder and extension.
    const std::string& name() const;
    FontMetrics Metrics(float pixelSize) const;
    /// Shapes one line of text. A code point the font lacks becomes the .notdef glyph, with one
    /// warning per font and code point.
    std::vector<ShapedGlyph> Shape(std::u32string_view text);
    /// Rasterizes on first use at that size.
    const GlyphImage& Glyph(uint32_t glyph, int pixelSize);
    const GlyphAtlas& Atlas(int pixelSize);

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
