/*
 * Tests RenderToCoverage, which turns a text layout into one byte of ink strength per pixel, with
 * row 0 at the bottom. The checks look at where ink lies and not at exact pixels. They need the
 * DejaVu Sans font installed.
 */
#include <gtest/gtest.h>
#include "engine/ui/text/TextCoverage.h"

using namespace engine;

namespace {

TextLayout Layout(const char* text, Vector2 size, int fontSize, TextAlignment a = TextAlignment::MiddleCenter) {
    TextSettings s;
    s.font = Font::Find("DejaVuSans");
    s.fontSize = fontSize;
    s.size = size;
    s.alignment = a;
    return TextLayout::Build(text, s);
}

}  // namespace

TEST(TextCoverage, CapitalIIsAVerticalBar) {
    const int w = 40, h = 64;
    std::vector<uint8_t> c = RenderToCoverage(Layout("I", {w, h}, 48));
    ASSERT_EQ(c.size(), static_cast<size_t>(w * h));
    auto at = [&](int x, int y) { return c[x + y * w]; };
    // The bounds start inverted so that the first inked pixel sets all four. With no ink x1 stays
    // -1, which the assertion below catches.
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y) > 0) {
                x0 = std::min(x0, x); x1 = std::max(x1, x);
                y0 = std::min(y0, y); y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0) << "no ink";
    EXPECT_LE(x1 - x0 + 1, 9);    // narrow
    EXPECT_GE(y1 - y0 + 1, 30);   // and tall: a cap height at 48 px
    const int mid = (x0 + x1) / 2;
    // The stem must be solid from end to end. The first and last rows are left out, since a
    // smoothed edge may cover them only in part.
    for (int y = y0 + 1; y < y1; ++y) EXPECT_GE(at(mid, y), 200) << "gap at row " << y;
    EXPECT_EQ(at(0, h / 2), 0);
    EXPECT_EQ(at(w - 1, h / 2), 0);
}

TEST(TextCoverage, BottomUpRowsAndClipping) {
    // Lower-left text inks the bottom rows; text wider than the rect is clipped, not wrapped around.
    const int w = 30, h = 60;
    TextSettings s;
    s.font = Font::Find("DejaVuSans");
    s.fontSize = 20;
    s.size = {w, h};
    s.alignment = TextAlignment::LowerLeft;
    // Keeps the six letters on one line, far wider than the 30 px rect.
    s.wrap = false;
    std::vector<uint8_t> c = RenderToCoverage(TextLayout::Build("WWWWWW", s));
    int low = 0, high = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) (y < h / 2 ? low : high) += c[x + y * w] > 0;
    EXPECT_GT(low, 0);
    // One 20 px line fits in the lower 30 rows, so ink in the upper half would mean flipped or
    // misplaced rows.
    EXPECT_EQ(high, 0);
}
