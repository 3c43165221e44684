#include "coloring/pictures/GlowTrace.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using Coloring::GlowLook;

// A w x h paper with ink on [x0, x1) x [y0, y1), and a composed page's 5-pixel frame of ink
// round its edge when framed.
std::vector<uint8_t> Art(int w, int h, int x0, int y0, int x1, int y1, bool framed = false) {
    std::vector<uint8_t> line(size_t(w) * size_t(h), 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool frame = framed && (x < 5 || y < 5 || x >= w - 5 || y >= h - 5);
            if (frame || (x >= x0 && x < x1 && y >= y0 && y < y1)) line[size_t(x) + size_t(y) * size_t(w)] = 0;
        }
    return line;
}

// The line shows in its own colour, fully; its light is the light's colour, fading with the
// distance; paper out of the light's reach stays clear, so the dark ground shows.
TEST(GlowTrace, TheLineIsLitAndThePaperStaysClear) {
    const int W = 64, H = 16;
    GlowLook look;
    look.lightRadius = 6;
    const std::vector<engine::Color32> px = Coloring::GlowLines(Art(W, H, 31, 0, 33, H), W, H, look);
    ASSERT_EQ(px.size(), size_t(W * H));
    auto at = [&](int x) { return px[size_t(x) + size_t(H / 2) * size_t(W)]; };
    EXPECT_EQ(at(31), look.line);
    int last = 255;
    for (int x = 33; x <= 40; ++x) {
        SCOPED_TRACE(x);
        EXPECT_GT(at(x).a, 0);
        EXPECT_LT(int(at(x).a), last);
        last = at(x).a;
        EXPECT_NEAR(at(x).b, look.light.b, 2);
        EXPECT_NEAR(at(x).r, look.light.r, 2);
    }
    EXPECT_LT(int(at(34).a), int(255 * look.lightAlpha) + 2) << "the light is softer than the line";
    EXPECT_EQ(at(2).a, 0);
    EXPECT_EQ(at(61).a, 0);
}

// The thumbnail holds the drawing's box, wherever it sits in its art, centred and as large as the
// margin allows, with no page frame round it; art with no ink gives a clear square.
TEST(GlowTrace, TheThumbnailCentresAndFillsTheDrawing) {
    const int side = 64;
    struct Case { int w, h, x0, y0, x1, y1; bool framed; };
    for (const Case& c : {Case{200, 100, 30, 60, 50, 80, false}, Case{120, 300, 10, 20, 110, 60, false},
                          Case{60, 60, 10, 10, 50, 50, false}, Case{200, 150, 120, 30, 160, 100, true}}) {
        SCOPED_TRACE(c.x0);
        const std::vector<engine::Color32> px =
            Coloring::GlowThumbnail(Art(c.w, c.h, c.x0, c.y0, c.x1, c.y1, c.framed), c.w, c.h, side, GlowLook{});
        ASSERT_EQ(px.size(), size_t(side * side));
        int x0 = side, y0 = side, x1 = -1, y1 = -1;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (px[size_t(x + y * side)].a > 200) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        ASSERT_GE(x1, x0);
        const float room = side * (1 - 2 * Coloring::GlowThumbnailMargin);
        const float bw = float(x1 - x0 + 1), bh = float(y1 - y0 + 1);
        EXPECT_NEAR(std::max(bw, bh), room, 2.5f);
        EXPECT_NEAR(bw / bh, float(c.x1 - c.x0) / float(c.y1 - c.y0), 0.1f);
        EXPECT_NEAR((x0 + x1 + 1) / 2.0f, side / 2.0f, 1.5f);
        EXPECT_NEAR((y0 + y1 + 1) / 2.0f, side / 2.0f, 1.5f);
    }
    const std::vector<engine::Color32> blank = Coloring::GlowThumbnail(std::vector<uint8_t>(100, 255), 10, 10, side, GlowLook{});
    ASSERT_EQ(blank.size(), size_t(side * side));
    EXPECT_TRUE(std::all_of(blank.begin(), blank.end(), [](engine::Color32 p) { return p.a == 0; }));
}

}  // namespace
