/*
 * Turns text into positioned glyph quads. Build decodes the UTF-8, ShapeParagraphs shapes each
 * newline-separated run once in ems, and BreakAll scales those advances to a pixel size and wraps
 * them, so best fit can try many sizes without shaping again. Build then walks the shown lines
 * from the top down, rasterizing glyphs through the font, and fills in the uvs in a last pass.
 */
#include "engine/ui/text/TextLayout.h"
#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/text/LineBreaker.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

constexpr float Slack = 0.01f;

/// A '\n'-separated run, shaped once in ems; clusters index the decoded text.
struct Paragraph {
    std::vector<ShapedGlyph> glyphs;
    // Parallel to glyphs: space[i] tells whether glyphs[i] came from a space or tab.
    std::vector<bool> space;
};

struct Line {
    int paragraph;
    BrokenLine range;
};

struct Lines {
    std::vector<Line> lines;
    float widest = 0;
    bool brokeWord = false;
};

std::vector<Paragraph> ShapeParagraphs(Font& font, const std::u32string& text) {
    std::vector<Paragraph> out;
    size_t begin = 0;
    while (true) {
        size_t end = std::min(text.find(U'\n', begin), text.size());
        std::u32string run;
        std::vector<int> source;
        for (size_t k = begin; k < end; ++k) {
            char32_t c = text[k] == U'\t' ? U' ' : text[k];
            // This also drops '\r', so "\r\n" ends a line just as "\n" does. source keeps the
            // index in the full text for each character that stays.
            if (c < 0x20 || c == 0x7F) continue;  // control characters have no look
            run.push_back(c);
            source.push_back(static_cast<int>(k));
        }
        Paragraph p;
        p.glyphs = font.Shape(run);
        for (ShapedGlyph& g : p.glyphs) {
            // Must come before the cluster is rewritten: run is indexed by the shaped position,
            // charIndex later by the position in the whole text.
            p.space.push_back(run[g.cluster] == U' ');
            g.cluster = static_cast<uint32_t>(source[g.cluster]);
        }
        out.push_back(std::move(p));
        // Text ending in '\n' goes round once more with an empty run, so "a\n" gives two
        // paragraphs and the second becomes an empty line.
        if (end >= text.size()) break;
        begin = end + 1;
    }
    return out;
}

Lines BreakAll(const std::vector<Paragraph>& paragraphs, float px, float maxWidth) {
    Lines out;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        std::vector<BreakItem> items;
        for (size_t g = 0; g < paragraphs[p].glyphs.size(); ++g)
            items.push_back({paragraphs[p].glyphs[g].advance * px, paragraphs[p].space[g]});
        LineBreaks b = BreakLines(items, maxWidth);
        out.brokeWord |= b.brokeWord;
        for (const BrokenLine& l : b.lines) {
            out.lines.push_back({static_cast<int>(p), l});
            out.widest = std::max(out.widest, l.width);
        }
    }
    return out;
}

/// The first line takes a whole line height; each further one the spaced advance.
float BlockHeight(int lines, const FontMetrics& m, float lineSpacing) {
    return lines > 0 ? m.lineHeight + (lines - 1) * m.lineHeight * lineSpacing : 0;
}

// Counts whole lines only: height 50 with a line height of 20 and spacing 1 gives 1 + int(30.01 /
// 20) = 2.
int FittingLines(int lines, float height, const FontMetrics& m, float lineSpacing) {
    if (height + Slack < m.lineHeight) return 0;
    float advance = m.lineHeight * lineSpacing;
    // With no advance the lines lie on top of each other, so if one fits they all do; this also
    // avoids a division by zero.
    if (advance <= 0) return lines;
    int fit = 1 + static_cast<int>((height - m.lineHeight + Slack) / advance);
    return std::min(lines, fit);
}

// Binary search that relies on a larger size never fitting where a smaller one fails. From 10 to
// 40 it tries 25 first, then 33 if that fits or 17 if not.
int BestFitSize(Font& font, const std::vector<Paragraph>& paragraphs, const TextSettings& s, Vector2 size,
                float lineSpacing) {
    int lo = Mathf::Clamp(s.minSize, 1, Font::MaxPixelSize);
    int hi = Mathf::Clamp(s.maxSize, lo, Font::MaxPixelSize);
    auto fits = [&](int px) {
        Lines l = BreakAll(paragraphs, static_cast<float>(px), s.wrap ? size.x : -1);
        float h = BlockHeight(static_cast<int>(l.lines.size()), font.Metrics(static_cast<float>(px)), lineSpacing);
        return !l.brokeWord && h <= size.y + Slack && l.widest <= size.x + Slack;
    };
    // Stays at the smallest size when no tried size fits.
    int best = lo;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view utf8, const TextSettings& s) {
    TextLayout out;
    out.size = {std::max(s.size.x, 0.0f), std::max(s.size.y, 0.0f)};
    out.font = s.font;
    if (!s.font) {
        Log::Error("TextLayout: no font");
        return out;
    }
    Font& font = *s.font;
    std::u32string text = DecodeUtf8(utf8);
    // Empty text skips shaping because ShapeParagraphs would return one empty paragraph, which
    // would count as a line and give the layout a height.
    std::vector<Paragraph> paragraphs = text.empty() ? std::vector<Paragraph>() : ShapeParagraphs(font, text);
    float lineSpacing = std::max(s.lineSpacing, 0.0f);
    int px = s.bestFit ? BestFitSize(font, paragraphs, s, out.size, lineSpacing)
                       : std::min(s.fontSize, Font::MaxPixelSize);
    if (px <= 0) return out;
    out.fontSize = px;

    const float fpx = static_cast<float>(px);
    const FontMetrics m = font.Metrics(fpx);
    Lines lines = BreakAll(paragraphs, fpx, s.wrap ? out.size.x : -1);
    const int total = static_cast<int>(lines.lines.size());
    out.preferredWidth = s.wrap ? BreakAll(paragraphs, fpx, -1).widest : lines.widest;
    out.preferredHeight = BlockHeight(total, m, lineSpacing);
    int shown = s.verticalOverflow == VerticalOverflow::Truncate ? FittingLines(total, out.size.y, m, lineSpacing)
                                                                 : total;
    out.lineCount = shown;

    // Relies on the order of TextAlignment, three columns per row: MiddleRight is 5, so column 2
    // and row 1.
    const int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    const float block = BlockHeight(shown, m, lineSpacing);
    // The y of the first line's upper edge. A block of 40 in a rect of 100 starts at 100, 70 or 40
    // for upper, middle and lower.
    const float top = row == 0 ? out.size.y : (row == 1 ? (out.size.y + block) * 0.5f : block);
    for (int i = 0; i < shown; ++i) {
        const Line& line = lines.lines[i];
        const Paragraph& p = paragraphs[line.paragraph];
        float baseline = Mathf::Round(top - m.ascender - i * m.lineHeight * lineSpacing);
        // Negative when the line is wider than the rect: centred text then spills over both sides
        // and right-aligned text over the left.
        float slack = out.size.x - line.range.width;
        float pen = Mathf::Round(column == 0 ? 0 : (column == 1 ? slack * 0.5f : slack));
        for (int g = line.range.begin; g < line.range.end; ++g) {
            const ShapedGlyph& sg = p.glyphs[g];
            const GlyphImage& image = font.Glyph(sg.glyph, px);
            if (image.atlasRect.width > 0) {
                GlyphQuad q;
                q.rect = {Mathf::Round(pen + sg.offsetX * fpx) + image.left,
                          baseline + Mathf::Round(sg.offsetY * fpx) + image.bottom,
                          static_cast<float>(image.atlasRect.width), static_cast<float>(image.atlasRect.height)};
                q.glyph = sg.glyph;
                q.atlasRect = image.atlasRect;
                q.charIndex = static_cast<int>(sg.cluster);
                out.quads.push_back(q);
            }
            // The pen keeps its fraction and only each quad's position is rounded, so rounding
            // errors do not add up along the line.
            pen += sg.advance * fpx;
        }
    }
    // Only now: rasterizing the glyphs above may have grown the atlas.
    const GlyphAtlas& atlas = font.Atlas(px);
    for (GlyphQuad& q : out.quads) q.uv = atlas.UV(q.atlasRect);
    return out;
}

}  // namespace engine
