/*
 * Checks that painted pixels come back unchanged from PaintSnapshot, first through the static Pack
 * and Unpack on plain arrays with a limit on the packed size, then through Take and RestoreInto on
 * render textures.
 */
#include <gtest/gtest.h>
#include <vector>
#include "coloring/sprite_coloring/PaintSnapshot.h"

namespace {

using SpriteColoringShared::PaintSnapshot;
using engine::Color32;

TEST(PaintSnapshot, PacksAndUnpacksEveryKindOfPaint) {
    const Color32 c{0, 0, 0, 0}, r{255, 0, 0, 255}, g{0, 255, 0, 128};
    std::vector<Color32> noise(500);
    uint32_t seed = 7;
    for (Color32& p : noise) {
        // The fixed seed gives the same noise on every run, and unsigned overflow wraps by
        // definition.
        seed = seed * 1664525u + 1013904223u;
        p = Color32(static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), 3, 255);
    }
    // Clear paper broken by 400 red and 100 noisy pixels makes four runs (1000 clear, 400 red, 600
    // clear, 900 clear) at two words each, plus one word and 100 raw pixels: 109 at most.
    std::vector<Color32> mixed(3000, c);
    for (size_t i = 1000; i < 1400; ++i) mixed[i] = r;
    std::copy(noise.begin(), noise.begin() + 100, mixed.begin() + 2000);
    struct Case { const char* what; std::vector<Color32> px; size_t maxWords; };
    for (const Case& k : std::vector<Case>{
             {"nothing", {}, 0},
             {"one pixel", {r}, 2},
             {"blank", std::vector<Color32>(100000, c), 2},
             {"runs of two stay literal", {r, r, g, g, r, r}, 7},
             {"a run of three packs", {g, g, g}, 2},
             {"noise costs one word over raw", noise, 501},
             {"strokes on paper", mixed, 4 * 2 + 101}}) {
        const std::vector<uint32_t> words = PaintSnapshot::Pack(k.px.data(), k.px.size());
        EXPECT_LE(words.size(), k.maxWords) << k.what;
        // The filler colour occurs in no case, so a pixel that Unpack fails to write shows up in
        // the comparison.
        std::vector<Color32> back(k.px.size(), Color32(9, 9, 9, 9));
        EXPECT_TRUE(PaintSnapshot::Unpack(words, back.data(), back.size())) << k.what;
        EXPECT_EQ(back, k.px) << k.what;
        // With no pixels, size() - 1 would wrap round to a huge count.
        if (!k.px.empty()) {
            std::vector<Color32> shorter(k.px.size() - 1);
            EXPECT_FALSE(PaintSnapshot::Unpack(words, shorter.data(), shorter.size())) << k.what << ": too few pixels";
        }
    }
}

TEST(PaintSnapshot, RestoresOnlyIntoABufferOfItsSize) {
    engine::RenderTexture a(8, 4, 0, engine::RenderTextureFormat::ARGB32), other(4, 4, 0, engine::RenderTextureFormat::ARGB32);
    ASSERT_TRUE(a.Create() && other.Create());
    a.colorBuffer8()[5] = Color32(1, 2, 3, 4);
    auto snap = PaintSnapshot::Take(a);
    ASSERT_TRUE(snap);
    a.colorBuffer8()[5] = Color32(0, 0, 0, 0);
    EXPECT_FALSE(snap->RestoreInto(other));
    EXPECT_TRUE(snap->RestoreInto(a));
    EXPECT_EQ(a.colorBuffer8()[5], Color32(1, 2, 3, 4));
}

}  // namespace
