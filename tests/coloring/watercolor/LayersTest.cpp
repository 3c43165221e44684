// The ping-pong pairs and the layer helpers: roles, clears by array index, the clipped pass
// keeping both textures in step, and Remap.
#include <gtest/gtest.h>

#include "coloring/watercolor/PingPongRT.h"
#include "coloring/watercolor/WatercolorUtils.h"

using ColoringGames::PingPongRT;
using ColoringGames::Utils;

namespace {
PingPongRT Pair(int w = 8, int h = 4) {
    return PingPongRT(w, h, engine::Color::clear(), engine::RenderTextureFormat::ARGBFloat, engine::FilterMode::Point,
                      engine::TextureWrapMode::Clamp);
}
engine::Color& At(const engine::RenderTexturePtr& t, int x, int y) { return t->colorBufferF()[x + y * t->width()]; }
}  // namespace

TEST(Layers, RemapDoesNotClamp) {
    struct Case { float v, a, b, c, d, out; };
    for (const Case& c : {Case{5, 0, 10, 0, 1, 0.5f}, Case{15, 0, 10, 0, 1, 1.5f}, Case{-1, -2, 2, 0, 1, 0.25f},
                          Case{3, 2, 4, 10, 20, 15}})
        EXPECT_FLOAT_EQ(Utils::Remap(c.v, c.a, c.b, c.c, c.d), c.out);
}

TEST(Layers, PairRolesSwapsAndClears) {
    PingPongRT pair = Pair();
    EXPECT_EQ(pair.ReadBufferIndex(), 0);
    EXPECT_EQ(pair.WriteBufferIndex(), 1);
    EXPECT_TRUE(pair.GetReadRT()->isFloat());
    EXPECT_EQ(pair.GetReadRT()->width(), 8);
    EXPECT_EQ(At(pair.GetWriteRT(), 7, 3), engine::Color::clear()) << "made cleared";
    pair.SwapBuffers();
    EXPECT_EQ(pair.GetReadRT(), pair.buffers[1]);
    pair.SwapBuffers();
    EXPECT_EQ(pair.GetReadRT(), pair.buffers[0]) << "two swaps give the first roles back";

    // Index 0 is the texture at array index 0, whatever its role now.
    pair.SwapBuffers();
    At(pair.buffers[0], 1, 1) = engine::Color(1, 1, 1, 1);
    At(pair.buffers[1], 1, 1) = engine::Color(1, 1, 1, 1);
    pair.ClearRT(0);
    EXPECT_EQ(At(pair.buffers[0], 1, 1), engine::Color::clear());
    EXPECT_EQ(At(pair.buffers[1], 1, 1), engine::Color(1, 1, 1, 1));
    pair.ReleaseBuffers();
    EXPECT_FALSE(pair.buffers[0]->IsCreated());
    EXPECT_FALSE(pair.buffers[1]->IsCreated());
}

// A pass clipped to its rect writes only there; the pair brings the rest of the write texture up
// to date from the read one first, so after the swap the read texture is whole.
TEST(Layers, AClippedPassKeepsThePairInStep) {
    PingPongRT pair = Pair();
    const engine::Color a(0.25f, 0, 0, 1), b(0.5f, 0, 0, 1);
    // Pass 1 writes a over the left half; pass 2 writes b over the right half only.
    pair.BeginPass({0, 0, 4, 4});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) At(pair.GetWriteRT(), x, y) = a;
    pair.SwapBuffers();
    pair.BeginPass({4, 0, 4, 4});
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) At(pair.GetWriteRT(), x, y) = b;
    pair.SwapBuffers();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(At(pair.GetReadRT(), x, y), x < 4 ? a : b) << x << ", " << y;
    // After a clear of one texture the next pass brings all of it up to date.
    pair.ClearRT(pair.WriteBufferIndex());
    pair.BeginPass({0, 0, 1, 1});
    At(pair.GetWriteRT(), 0, 0) = b;
    pair.SwapBuffers();
    EXPECT_EQ(At(pair.GetReadRT(), 0, 0), b);
    EXPECT_EQ(At(pair.GetReadRT(), 2, 2), a);
    EXPECT_EQ(At(pair.GetReadRT(), 6, 2), b);
}
