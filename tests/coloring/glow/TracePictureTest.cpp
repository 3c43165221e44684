#include "coloring/glow/TracePicture.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "engine/gfx/Texture2D.h"

namespace {

// A page with its drawing, a ring, off to one side and small in it, and the page's frame drawn
// round its edge: the trace is the drawing alone, centred on the sprite's pivot, its longer side
// the side asked for, with no box round it.
TEST(TracePicture, TheTraceIsTheDrawingCentredAndAsLargeAsAsked) {
    const int W = 1200, H = 1200;
    std::vector<uint8_t> line(size_t(W * H), 255);
    for (int y = 720; y < 1040; ++y)
        for (int x = 160; x < 400; ++x)
            if (x < 176 || x >= 384 || y < 736 || y >= 1024) line[size_t(x + y * W)] = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x < 5 || y < 5 || x >= W - 5 || y >= H - 5) line[size_t(x + y * W)] = 0;
    std::string err;
    auto p = Coloring::StoredPicture::FromPixels(
        R"({"name": "Ring", "width": 1200, "height": 1200, "drawn": true, "parts": [{"name": "R", "color": "#FF0000", "regions": [1], "rect": [0, 0, 1200, 1200]}]})",
        W, H, line, std::vector<uint8_t>(size_t(W * H), 1), {}, err);
    ASSERT_TRUE(p) << err;
    const engine::SpritePtr sprite = ColoringGames::TraceSprite(*p, 6.2f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(std::max(sprite->bounds().size().x, sprite->bounds().size().y), 6.2f, 1e-3f);
    EXPECT_NEAR(sprite->bounds().center.x, 0, 1e-3f);
    auto* tex = dynamic_cast<engine::Texture2D*>(sprite->texture().get());
    ASSERT_NE(tex, nullptr);
    const int tw = tex->width(), th = tex->height();
    EXPECT_NEAR(float(tw) / float(th), 240.0f / 320.0f, 0.1f) << "the drawing's shape, not the frame's";
    const std::vector<engine::Color32> px = tex->GetPixels32();
    int x0 = tw, y0 = th, x1 = -1, y1 = -1;
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            if (px[size_t(x + y * tw)].a > 200) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    ASSERT_GE(x1, x0);
    EXPECT_NEAR((x0 + x1 + 1) / 2.0f, tw / 2.0f, 1.5f);
    EXPECT_NEAR((y0 + y1 + 1) / 2.0f, th / 2.0f, 1.5f);
    EXPECT_GT(y1 - y0 + 1, th * 3 / 4) << "the drawing fills its trace";
}

}  // namespace
