/*
 * Tests the packing of glyph bitmaps into a one-byte-per-pixel atlas of fixed width that grows in
 * height. Add copies a bitmap in and returns its pixel rect, or nothing when it cannot fit; At
 * reads pixels back, and UV turns a rect into texture coordinates. Bitmaps arrive top row first,
 * while atlas rows count from the bottom.
 */
#include <gtest/gtest.h>
#include "engine/ui/text/GlyphAtlas.h"

using namespace engine;

namespace {
// Rects that only touch do not overlap: with x 0, width 20 and a neighbour at x 20, the test 20 <
// 20 is false.
bool Overlap(const RectInt& a, const RectInt& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

TEST(GlyphAtlas, TopRowOfABitmapIsTheHighestRow) {
    GlyphAtlas atlas(64);
    const uint8_t bitmap[] = {1, 2, 0xAA,   // top row, then one byte of row padding
                              3, 4, 0xAA};
    // The last argument is the bytes per row, 3 here for a width of 2, so the padding byte must be
    // skipped.
    std::optional<RectInt> r = atlas.Add(2, 2, bitmap, 3);
    ASSERT_TRUE(r);
    EXPECT_EQ(atlas.At(r->x, r->y + 1), 1);
    EXPECT_EQ(atlas.At(r->x + 1, r->y + 1), 2);
    EXPECT_EQ(atlas.At(r->x, r->y), 3);
}

TEST(GlyphAtlas, PacksWithoutOverlapAndGrowsKeepingRects) {
    GlyphAtlas atlas(64);
    std::vector<uint8_t> ink(20 * 20);
    std::vector<RectInt> rects;
    int versionBefore = atlas.version();
    for (int i = 0; i < 40; ++i) {
        // Each bitmap is filled with its own value, 1 to 40, so a pixel read later tells which
        // glyph lies there.
        std::fill(ink.begin(), ink.end(), static_cast<uint8_t>(i + 1));
        std::optional<RectInt> r = atlas.Add(20, 20, ink.data(), 20);
        ASSERT_TRUE(r) << i;
        rects.push_back(*r);
    }
    // At most three 20 px squares fit across 64 px, so 40 of them need 14 rows, at least 280 px.
    EXPECT_GT(atlas.height(), 64);
    EXPECT_GT(atlas.version(), versionBefore);
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_EQ(atlas.At(rects[i].x + 5, rects[i].y + 5), i + 1) << "glyph moved when the atlas grew";
        for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(Overlap(rects[i], rects[j]));
    }
    Rect uv = atlas.UV(rects.back());
    EXPECT_FLOAT_EQ(uv.width, 20.0f / 64);
    // Vertical coordinates are fractions of the current height, so they change with growth while
    // pixel rects stay put.
    EXPECT_FLOAT_EQ(uv.y * atlas.height(), static_cast<float>(rects.back().y));
}

TEST(GlyphAtlas, RefusesWhatCannotFit) {
    GlyphAtlas atlas(32);
    std::vector<uint8_t> ink(64 * 64, 255);
    EXPECT_FALSE(atlas.Add(40, 4, ink.data(), 64)) << "wider than the atlas";
    // An empty rect is still a result, unlike the missing one for a glyph that does not fit.
    EXPECT_EQ(atlas.Add(0, 10, ink.data(), 0), RectInt{}) << "blank glyphs take no space";
    int added = 0;
    while (atlas.Add(30, 30, ink.data(), 64) && added < 1000) ++added;
    // Only one 30 px glyph fits across 32 px, and each takes 31 rows, its own 30 and one of
    // spacing. The bound of 1000 in the loop keeps a failure from running forever.
    EXPECT_EQ(added, GlyphAtlas::MaxHeight / 31);
}
