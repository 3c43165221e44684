/*
 * Checks that TextureScaler::scale changes a texture's size in place, keeps its picture, sets the
 * filter mode asked for and leaves the active render target as it found it. The textures are half
 * red and half blue, so a wrong edge or a mirrored picture shows in two pixels.
 */
#include "coloring/thumbnails/TextureScaler.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderTexture.h"
#include "tests/support/AppFixture.h"

namespace {

using SpriteColoring::TextureScaler;

// Left half red, right half blue.
engine::TexturePtr Halves(int width, int height) {
    auto tex = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            tex->SetPixel32(x, y, x < width / 2 ? engine::Color32(255, 0, 0, 255) : engine::Color32(0, 0, 255, 255));
    tex->Apply(false);
    return tex;
}

class TextureScalerTest : public engine::testing::AppFixture {
protected:
    TextureScalerTest() : AppFixture(Content::Empty) {}
};

TEST_F(TextureScalerTest, ResizesInPlaceKeepingThePictureAndTheCurrentTarget) {
    // A target that is not null, so that restoring it can be told from setting null.
    auto sentinel = engine::RenderTexture::Make(4, 4);
    engine::RenderTexture::active = sentinel.get();
    struct Case { int fromW, fromH, toW, toH; engine::FilterMode mode; };
    // Shrinks by four, grows unevenly from a square to 40 x 20, and shrinks by 2.5, each with a
    // different filter.
    for (const Case& c : {Case{64, 32, 16, 8, engine::FilterMode::Trilinear}, Case{8, 8, 40, 20, engine::FilterMode::Bilinear},
                          Case{10, 10, 4, 4, engine::FilterMode::Point}}) {
        engine::TexturePtr tex = Halves(c.fromW, c.fromH);
        TextureScaler::scale(*tex, c.toW, c.toH, c.mode);
        ASSERT_EQ(tex->width(), c.toW);
        ASSERT_EQ(tex->height(), c.toH);
        EXPECT_EQ(tex->filterMode, c.mode);
        EXPECT_EQ(tex->GetPixel32(0, c.toH / 2), engine::Color32(255, 0, 0, 255));
        EXPECT_EQ(tex->GetPixel32(c.toW - 1, 0), engine::Color32(0, 0, 255, 255)) << "the far edge does not wrap in";
        EXPECT_EQ(engine::RenderTexture::active, sentinel.get());
    }

    engine::TexturePtr tex = Halves(8, 8);
    engine::LogCapture log;
    // A width of zero is refused with a log line, and the texture keeps its 8 pixels.
    TextureScaler::scale(*tex, 0, 8, engine::FilterMode::Bilinear);
    EXPECT_EQ(tex->width(), 8);
    EXPECT_TRUE(log.Contains("cannot scale"));
    // Cleared while sentinel is still alive, so no dangling target is left for the tests that
    // follow.
    engine::RenderTexture::active = nullptr;
}

}  // namespace
