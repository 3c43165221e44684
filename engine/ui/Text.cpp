/*
 * Lays out a string at screen resolution and turns the result into textured quads in canvas units.
 * Settings gathers the fields into pixel-based layout settings, Cached rebuilds a layout when text
 * or settings differ, and the drawing and measuring methods divide by layoutScale to get back to
 * canvas units. Text and its options are public fields without setters, so changes are found by
 * comparison at the next query. Mesh and texture both take font and size from the drawn layout,
 * which keeps glyph coordinates and atlas in step.
 */
#include "engine/ui/Text.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Reset.h"
#include "engine/ui/GlyphTextures.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8Encode.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

// A setting that affects layout has to be compared here, or Cached keeps returning the old layout
// after it changes.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.size.x == b.size.x && a.size.y == b.size.y &&
           a.alignment == b.alignment && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing &&
           a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize &&
           a.verticalOverflow == b.verticalOverflow;
}

// Size 14 at scale 1.5 gives 21 pixels; tiny scales stop at 1.
int ScaledSize(int size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

const ResetEntry reset{"ui.text", ResetPhase::Settings, [] { Text::defaultFontName = Text::StartFontName; }};

}  // namespace

std::shared_ptr<Font> Text::fontForRendering() const {
    if (font) return font;
    // Shared by all texts without a font and looked up again when defaultFontName changes. The
    // result can be null, so callers check it.
    static std::shared_ptr<Font> fallback;
    static std::string fallbackName;
    if (!fallback || fallbackName != defaultFontName) {
        fallbackName = defaultFontName;
        fallback = Font::Find(defaultFontName);  // logs once per missing name
    }
    return fallback;
}

float Text::layoutScale() const {
    float s = canvasScale();
    // Callers divide by this, so a canvas without a usable scale counts as 1.
    return s > 0 ? s : 1.0f;
}

TextSettings Text::Settings(float scale, bool forPreferred) const {
    TextSettings s;
    s.font = fontForRendering();
    s.fontSize = ScaledSize(fontSize, scale);
    if (RectTransform* rt = rectTransform()) s.size = rt->rect().size() * scale;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.lineSpacing = lineSpacing;
    // Preferred sizes ignore best fit; otherwise they would depend on the rect that a layout may
    // be sizing from them.
    s.bestFit = resizeTextForBestFit && !forPreferred;
    s.minSize = ScaledSize(resizeTextMinSize, scale);
    s.maxSize = ScaledSize(resizeTextMaxSize, scale);
    s.verticalOverflow = verticalOverflow;
    return s;
}

// The returned reference holds until the same slot is rebuilt. Separate slots stop drawing and
// measuring from evicting each other when best fit makes their settings differ. A null font caches
// an empty layout.
const TextLayout& Text::Cached(const TextSettings& s, int slot) const {
    Cache& c = _cache[slot];
    if (!c.valid || c.text != text || !SameSettings(c.settings, s)) {
        c.layout = s.font ? TextLayout::Build(text, s) : TextLayout{};
        c.text = text;
        c.settings = s;
        c.valid = true;
    }
    return c.layout;
}

const TextLayout& Text::layout() const { return Cached(Settings(layoutScale(), false), 0); }

float Text::usedFontSize() const { return static_cast<float>(layout().fontSize) / layoutScale(); }

float Text::PrefixWidth(int count) const {
    if (count <= 0) return 0;
    std::u32string all = DecodeUtf8(text);
    // Counts beyond the end measure the whole text.
    if (static_cast<size_t>(count) > all.size()) count = static_cast<int>(all.size());
    // Lines do not count trailing spaces, so measure up to a marker and take the marker off.
    std::string prefix = EncodeUtf8(std::u32string_view(all).substr(0, static_cast<size_t>(count))) + "|";
    float scale = layoutScale();
    TextSettings s = Settings(scale, true);
    // Takes the size best fit chose, so the width matches the glyphs on screen.
    s.fontSize = layout().fontSize > 0 ? layout().fontSize : s.fontSize;
    s.wrap = false;
    s.verticalOverflow = VerticalOverflow::Overflow;
    if (!s.font) return 0;
    float marked = TextLayout::Build(prefix, s).preferredWidth;
    float marker = TextLayout::Build("|", s).preferredWidth;
    // If the marked prefix is 30 pixels wide and the marker 4, scale 2 gives (30 - 4) / 2 = 13
    // units.
    return std::max(0.0f, marked - marker) / scale;
}

void Text::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const TextLayout& l = layout();
    if (!l.font || l.quads.empty()) return;
    // The atlas must be the one for the laid-out pixel size, since the quads' atlasRect values
    // refer to it.
    const GlyphAtlas& atlas = l.font->Atlas(l.fontSize);
    float aw = static_cast<float>(std::max(atlas.width(), 1)), ah = static_cast<float>(std::max(atlas.height(), 1));
    float inv = 1.0f / layoutScale();
    Rect r = rt->rect();
    Color32 c = vertexColor();
    for (const GlyphQuad& q : l.quads) {
        // Glyphs without an area in the atlas, such as blanks, need no quad.
        if (q.atlasRect.width <= 0 || q.atlasRect.height <= 0) continue;
        Rect p(r.x + q.rect.x * inv, r.y + q.rect.y * inv, q.rect.width * inv, q.rect.height * inv);
        Rect uv(q.atlasRect.x / aw, q.atlasRect.y / ah, q.atlasRect.width / aw, q.atlasRect.height / ah);
        mesh.AddQuad(p, uv, c);
    }
}

std::shared_ptr<Texture> Text::mainTexture() const {
    const TextLayout& l = layout();
    return GlyphTextures::For(l.font.get(), l.fontSize);
}

void Text::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // With both anchors together the size delta is the full size rather than an addition to the
    // parent's span.
    rt->SetAnchorMax(rt->anchorMin());
    // Rounded up, since a rect even a fraction too narrow could wrap the last word.
    rt->SetSizeDelta({std::ceil(preferredWidth()), std::ceil(preferredHeight())});
}

float Text::preferredWidth() const {
    float scale = layoutScale();
    return Cached(Settings(scale, true), 1).preferredWidth / scale;
}

float Text::preferredHeight() const {
    float scale = layoutScale();
    return Cached(Settings(scale, true), 1).preferredHeight / scale;
}

}  // namespace engine
