/*
 * Tests TextLayout::Build, from wrapping, alignment and best fit to truncation and broken input.
 * Settings supplies a baseline that each test alters, while Ink and BottomOf measure the resulting
 * glyph quads, so most positions are compared with one another and not with numbers tied to the
 * font. In a layout y grows upward, so earlier lines have the larger y. Each quad points back to
 * its character through charIndex and to the font's atlas through atlasRect and uv.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include "engine/core/Log.h"
#include "engine/ui/text/TextCoverage.h"

using namespace engine;

namespace {

std::shared_ptr<Font> Sans() { return Font::Find("DejaVuSans"); }

// Fields not set here keep their defaults. The tests below count on wrapping being on and on lines
// that do not fit being dropped.
TextSettings Settings(Vector2 size, int fontSize = 20) {
    TextSettings s;
    s.font = Sans();
    s.fontSize = fontSize;
    s.size = size;
    return s;
}

Rect Ink(const TextLayout& l) {
    // Starts inverted so that the first quad sets every edge. Without quads the result is
    // meaningless, so callers pass text that has ink.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const GlyphQuad& q : l.quads) {
        x0 = std::min(x0, q.rect.xMin());
        y0 = std::min(y0, q.rect.yMin());
        x1 = std::max(x1, q.rect.xMax());
        y1 = std::max(y1, q.rect.yMax());
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

/// Lowest y of the glyphs that came from characters [begin, end).
float BottomOf(const TextLayout& l, int begin, int end) {
    // Stays at 1e9 when no glyph falls in the range.
    float y = 1e9f;
    for (const GlyphQuad& q : l.quads)
        if (q.charIndex >= begin && q.charIndex < end) y = std::min(y, q.rect.y);
    return y;
}

}  // namespace

TEST(TextLayout, WidthGrowsWithText) {
    float last = 0;
    for (const char* text : {"I", "II", "Hello", "Hello world", "Hello world, again"}) {
        // The rect is wide enough that no sample wraps.
        TextLayout l = TextLayout::Build(text, Settings({1000, 100}));
        EXPECT_GT(l.preferredWidth, last) << text;
        last = l.preferredWidth;
    }
    TextSettings bold = Settings({1000, 100});
    bold.font = Font::Find("DejaVuSans-Bold");
    EXPECT_GT(TextLayout::Build("Hello", bold).preferredWidth,
              TextLayout::Build("Hello", Settings({1000, 100})).preferredWidth);
}

TEST(TextLayout, WrapsAtSpaces) {
    TextSettings s = Settings({0, 500});
    // "three" is the widest of the words. Two spare pixels let it fit alone, while no two words
    // fit together.
    s.size.x = TextLayout::Build("three", s).preferredWidth + 2;  // one word a line
    TextLayout l = TextLayout::Build("one two three", s);
    EXPECT_EQ(l.lineCount, 3);
    // The ranges skip the spaces at 3 and 7, which belong to no word.
    float one = BottomOf(l, 0, 3), two = BottomOf(l, 4, 7), three = BottomOf(l, 8, 13);
    EXPECT_GT(one, two);
    EXPECT_GT(two, three);
    // One pixel of tolerance, since a glyph's ink may reach slightly past its advance.
    for (const GlyphQuad& q : l.quads) EXPECT_LE(q.rect.xMax(), s.size.x + 1) << q.charIndex;
    // Unwrapped it is one line as wide as its preferred width.
    s.wrap = false;
    TextLayout flat = TextLayout::Build("one two three", s);
    EXPECT_EQ(flat.lineCount, 1);
    // The preferred width ignores wrapping and is equal in both layouts, while the preferred
    // height depends on it.
    EXPECT_FLOAT_EQ(flat.preferredWidth, l.preferredWidth);
    EXPECT_GT(flat.preferredWidth, s.size.x);
    EXPECT_LT(flat.preferredHeight, l.preferredHeight);
    // Newlines always break.
    EXPECT_EQ(TextLayout::Build("a\nb\n\nc", s).lineCount, 4);
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheRect) {
    const Vector2 rect(300, 120);
    TextSettings s = Settings(rect, 24);
    s.alignment = TextAlignment::UpperLeft;
    TextLayout base = TextLayout::Build("Hi there", s);
    const Rect ref = Ink(base);
    // The free space around the text. Centring shifts by half of it: text 100 px wide leaves dx at
    // 200 and moves right by 100. Downward shifts are negative.
    const float dx = rect.x - base.preferredWidth, dy = rect.y - base.preferredHeight;
    struct Case { TextAlignment a; float x, y; };  // expected ink offset from UpperLeft
    for (const Case& c : std::vector<Case>{
             {TextAlignment::UpperCenter, dx / 2, 0}, {TextAlignment::UpperRight, dx, 0},
             {TextAlignment::MiddleLeft, 0, -dy / 2}, {TextAlignment::MiddleCenter, dx / 2, -dy / 2},
             {TextAlignment::MiddleRight, dx, -dy / 2}, {TextAlignment::LowerLeft, 0, -dy},
             {TextAlignment::LowerCenter, dx / 2, -dy}, {TextAlignment::LowerRight, dx, -dy}}) {
        s.alignment = c.a;
        Rect ink = Ink(TextLayout::Build("Hi there", s));
        // Allows one pixel for rounding to whole pixels.
        EXPECT_NEAR(ink.x - ref.x, c.x, 1.0f) << static_cast<int>(c.a);
        EXPECT_NEAR(ink.y - ref.y, c.y, 1.0f) << static_cast<int>(c.a);
    }
    // The first line's top sits at the rect's top: the ink stays inside it.
    EXPECT_LE(ref.yMax(), rect.y);
    // The ink must also start within one font size of the top edge, so the block cannot have
    // slipped lower.
    EXPECT_GT(ref.yMax(), rect.y - 24);
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    TextSettings s = Settings({240, 80});
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 64;
    TextLayout shortText = TextLayout::Build("Hi", s);
    TextLayout longText = TextLayout::Build("The quick brown fox jumps over the lazy dog", s);
    EXPECT_EQ(shortText.fontSize, 64);
    EXPECT_LT(longText.fontSize, shortText.fontSize);
    EXPECT_LE(longText.preferredHeight, 80.0f);
    // One size more no longer fits.
    s.bestFit = false;
    // With the check above this pins the choice: the chosen size fits in 80 px of height, and the
    // next one does not.
    s.fontSize = longText.fontSize + 1;
    EXPECT_GT(TextLayout::Build("The quick brown fox jumps over the lazy dog", s).preferredHeight, 80.0f);
    // Nothing fits: the minimum.
    s.bestFit = true;
    s.size = {10, 5};
    // The minimum is returned even though the text does not fit at that size.
    EXPECT_EQ(TextLayout::Build("Hello", s).fontSize, 8);
}

TEST(TextLayout, TruncateDropsLinesThatDoNotFit) {
    // Tall enough for one line at size 20, but not for four.
    TextSettings s = Settings({400, 50}, 20);
    const char* text = "a\nb\nc\nd";
    TextLayout cut = TextLayout::Build(text, s);
    s.verticalOverflow = VerticalOverflow::Overflow;
    TextLayout all = TextLayout::Build(text, s);
    EXPECT_EQ(all.lineCount, 4);
    EXPECT_GE(cut.lineCount, 1);
    EXPECT_LT(cut.lineCount, 4);
    // The preferred height describes the whole text, including lines that were cut.
    EXPECT_FLOAT_EQ(cut.preferredHeight, all.preferredHeight);
    // Every line is a letter and a newline, two characters. With two lines kept, the glyphs sit at
    // indices 0 and 2, both below 4.
    for (const GlyphQuad& q : cut.quads) EXPECT_LT(q.charIndex, 2 * cut.lineCount);
}

TEST(TextLayout, MissingGlyphAndBadUtf8Survive) {
    LogCapture log;
    TextSettings s = Settings({1000, 100});
    TextLayout plain = TextLayout::Build("AB", s);
    // The literal is split before B because a hex escape takes every hex digit that follows, and B
    // is one.
    TextLayout cjk = TextLayout::Build("A\xE4\xB8\xAD" "B", s);  // U+4E2D
    TextLayout::Build("A\xE4\xB8\xAD" "B", s);
    EXPECT_GT(cjk.preferredWidth, plain.preferredWidth);  // the .notdef box takes room
    // Two layouts with the same missing character give one warning.
    EXPECT_EQ(log.Count("U+4E2D"), 1);
    std::set<int> chars;
    for (const GlyphQuad& q : cjk.quads) chars.insert(q.charIndex);
    // Indices count characters, not bytes: the three-byte character takes index 1 and B takes 2.
    EXPECT_EQ(chars, (std::set<int>{0, 1, 2}));  // A, the .notdef box, B

    // FF never occurs in UTF-8, and C3 opens a two-byte sequence that B does not continue. Each
    // becomes one replacement character, and B is kept.
    TextLayout bad = TextLayout::Build("A\xFF\xC3" "B", s);
    chars.clear();
    for (const GlyphQuad& q : bad.quads) chars.insert(q.charIndex);
    EXPECT_EQ(chars, (std::set<int>{0, 1, 2, 3}));  // two U+FFFD between A and B
    EXPECT_FALSE(log.Contains("U+FFFD"));
}

TEST(TextLayout, NoFontOrNoSizeGivesAnEmptyLayout) {
    LogCapture log;
    TextSettings s = Settings({100, 100});
    s.font = nullptr;
    EXPECT_TRUE(TextLayout::Build("Hello", s).quads.empty());
    EXPECT_TRUE(log.Contains("no font"));
    s = Settings({100, 100}, 0);
    TextLayout none = TextLayout::Build("Hello", s);
    EXPECT_TRUE(none.quads.empty());
    // A font size of 0 must give zero measurements as well as no quads.
    EXPECT_EQ(none.preferredWidth, 0);
    EXPECT_TRUE(TextLayout::Build("", Settings({100, 100})).quads.empty());
}

TEST(TextLayout, UvsMatchTheAtlasAfterItGrows) {
    // The rect is large enough to keep every glyph, and the size large enough to make the atlas
    // grow while the layout is built.
    TextSettings s = Settings({4000, 4000}, 96);
    std::string text;
    // The 94 printable ASCII characters other than the space, each of which leaves ink.
    for (char c = '!'; c <= '~'; ++c) text += c;
    TextLayout l = TextLayout::Build(text, s);
    const GlyphAtlas& atlas = s.font->Atlas(96);
    ASSERT_GT(atlas.height(), 64);
    ASSERT_GT(l.quads.size(), 80u);
    for (const GlyphQuad& q : l.quads) {
        // Scaling by the final height must give back the pixel rect. Coordinates computed before a
        // growth step and left alone would be too large here.
        EXPECT_NEAR(q.uv.y * atlas.height(), q.atlasRect.y, 1e-3);
        EXPECT_NEAR(q.uv.height * atlas.height(), q.atlasRect.height, 1e-3);
        // Glyphs are placed at their atlas size, without scaling.
        EXPECT_EQ(q.rect.width, q.atlasRect.width);
    }
}

TEST(TextLayout, RandomBytesInOddRectsNeverBreakIt) {
    LogCapture quiet;
    // The fixed seed repeats the same cases from run to run, so a failure can be reproduced.
    std::mt19937 rng(7);
    for (int i = 0; i < 200; ++i) {
        std::string bytes(rng() % 40, '\0');
        for (char& b : bytes) b = static_cast<char>(rng() % 256);
        // Widths run from -20 to 279, heights from -20 to 179 and font sizes from -5 to 74, so
        // empty and negative values occur.
        TextSettings s = Settings({static_cast<float>(rng() % 300) - 20, static_cast<float>(rng() % 200) - 20},
                                  static_cast<int>(rng() % 80) - 5);
        s.wrap = rng() % 2;
        s.bestFit = rng() % 3 == 0;
        // Spacing from -0.5 to 2.4, so lines may even stack the wrong way round.
        s.lineSpacing = static_cast<float>(rng() % 30) / 10 - 0.5f;
        s.alignment = static_cast<TextAlignment>(rng() % 9);
        TextLayout l = TextLayout::Build(bytes, s);
        // Compared with the layout's own size and not with the one asked for, which can be
        // negative.
        EXPECT_EQ(RenderToCoverage(l).size(), static_cast<size_t>(std::ceil(l.size.x) * std::ceil(l.size.y)));
    }
}
