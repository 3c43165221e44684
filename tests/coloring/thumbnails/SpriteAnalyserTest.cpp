/*
 * Pins down when a picture counts as painted: IsSpriteColored compares the number of white pixels
 * with the number of coloured ones, leaves out pixels that are not fully opaque, and answers true
 * only when the coloured ones are more. The pictures are single rows of hand-picked pixels, so
 * each count can be read off the case table.
 */
#include "coloring/thumbnails/SpriteAnalyser.h"
#include <vector>
#include "engine/core/Log.h"
#include "gtest/gtest.h"

namespace {

using ColoringGames::SpriteAnalyser;
using engine::Color32;

// Makes a texture one pixel high and as wide as the list, with the sprite covering all of it, so
// each listed pixel is counted once.
engine::SpritePtr SpriteOf(const std::vector<Color32>& pixels) {
    auto tex = engine::Texture2D::Create(static_cast<int>(pixels.size()), 1, engine::TextureFormat::RGBA32, false);
    tex->SetPixels32(pixels);
    return engine::Sprite::Create(tex, {0, 0, static_cast<float>(pixels.size()), 1}, {0.5f, 0.5f});
}

TEST(SpriteAnalyser, ColoredWhenFewerPixelsAreWhiteThanColored) {
    const Color32 clear{0, 0, 0, 0}, white{255, 255, 255, 255};
    const Color32 nearWhite{245, 245, 245, 255};    // 0.96 on every channel: white
    const Color32 oneLow{245, 245, 242, 255};       // 0.95 on blue is not above 0.95: colored
    const Color32 red{220, 30, 30, 255};
    const Color32 redSeeThrough{220, 30, 30, 254};  // alpha below 1 is not counted
    struct Case { const char* what; std::vector<Color32> pixels; bool colored; };
    const Case cases[] = {
        {"all clear", {clear, clear, clear}, false},
        {"all white", {white, white}, false},
        {"near white is white", {nearWhite, red, nearWhite}, false},
        {"one channel at 0.95 is colored", {oneLow, oneLow, white}, true},
        {"equal counts", {white, red}, false},
        {"more colored", {white, red, red, clear, clear, clear}, true},
        {"see-through pixels ignored", {white, redSeeThrough, redSeeThrough}, false},
    };
    // A tie is not coloured: {white, red} is one against one and gives false. With two see-through
    // reds beside one white the count is zero against one, also false.
    for (const Case& c : cases) EXPECT_EQ(SpriteAnalyser::IsSpriteColored(SpriteOf(c.pixels), "Animals"), c.colored) << c.what;

    engine::LogCapture log;
    EXPECT_FALSE(SpriteAnalyser::IsSpriteColored(nullptr, "Animals"));
    EXPECT_TRUE(log.Contains("Texture is null"));
}

}  // namespace
