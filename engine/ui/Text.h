// Words in a rect, laid out by the text library.
//
// - fontSize, resizeTextMinSize and resizeTextMaxSize are canvas units; glyphs are made at the
//   canvas's screen scale so they stay sharp at any window size.
// - horizontalOverflow Wrap breaks lines at spaces within the rect's width; Overflow never wraps.
//   verticalOverflow Truncate leaves out lines that do not fit whole.
// - resizeTextForBestFit picks the largest size in [min, max] that fits without cutting a word.
// - lineSpacing multiplies the font's line height. There is no markup: text draws as written.
// - Without a font the default font (defaultFontName) is used.
// - Layout sizes: preferredWidth is the widest line unwrapped, preferredHeight the height of the
//   lines wrapped at the rect's width, both at fontSize.
#pragma once
#include <memory>
#include <string>
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };

    Text() = default;

    static constexpr const char* StartFontName = "DejaVuSans";
    static inline std::string defaultFontName = StartFontName;

    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1;

    /// The font drawn with: font, else the default one.
    std::shared_ptr<Font> fontForRendering() const;
    /// The layout as drawn now (pixel units of the screen scale; see layoutScale()).
    const TextLayout& layout() const;
    /// Screen pixels per canvas unit the layout was made at.
    float layoutScale() const;
    /// The width of the first `count` code points on one line, in canvas units.
    float PrefixWidth(int count) const;
    /// The font size chosen (best fit's pick), in canvas units.
    float usedFontSize() const;

    void PopulateMesh(UiMesh& mesh) const override;
    std::shared_ptr<Texture> mainTexture() const override;
    void SetNativeSize() override;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    float preferredHeight() const override;

private:
    TextSettings Settings(float scale, bool forPreferred) const;
    const TextLayout& Cached(const TextSettings& s, int slot) const;

    struct Cache {
        bool valid = false;
        std::string text;
        TextSettings settings;
        TextLayout layout;
    };
    mutable Cache _cache[2];  // 0: drawn, 1: preferred sizes
};

}  // namespace engine
