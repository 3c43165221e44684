/*
 * Checks the buffer that TapPaintable makes for a part and the material that shows it, by reading
 * pixels back. Parts are built inactive so that the overlay's fields are set before activation
 * creates the buffer. The tests follow that buffer from its first contents, through its release
 * with the overlay, to what the camera draws at two renderer alphas.
 */
#include "coloring/color_by_number/TapPaintable.h"

#include <gtest/gtest.h>
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "tests/coloring/color_by_number/NumberTapFixture.h"

namespace cbn_test {
namespace {

// Pixels lie row by row: (19, 19) in a texture 20 wide is index 19 + 19 * 20 = 399, its last. The
// caller keeps x and y inside the texture.
engine::Color32 At(const engine::RenderTexture& rt, int x, int y) {
    return rt.colorBuffer8()[static_cast<size_t>(x + y * rt.width())];
}

// The part comes back inactive; the caller adds and sets up the overlay, then activates it.
engine::Entity* MakePart(const engine::SpritePtr& sprite) {
    engine::Entity* e = engine::Entity::Create("Part");
    e->SetActive(false);
    e->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    return e;
}

TEST_F(NumberTapTest, TheBufferStartsAsTheContentAsks) {
    const engine::Color init{0, 1, 0, 1};
    struct Case { bool transparent; int texScale; engine::Color32 first; int side; };
    // The sprite is 20 pixels a side, so texScale 2 gives a buffer of 40. The transparent case has
    // the same initColor but must start at zero in all four channels.
    for (const Case& c : {Case{true, 1, {0, 0, 0, 0}, 20}, Case{false, 2, {0, 255, 0, 255}, 40}}) {
        SCOPED_TRACE(c.texScale);
        engine::Entity* e = MakePart(Square({9, 9, 9, 255}));
        auto* overlay = e->AddComponent<TapPaintable>();
        overlay->transparent = c.transparent;
        overlay->texScale = c.texScale;
        overlay->initColor = init;
        e->SetActive(true);
        ASSERT_TRUE(overlay->Buffer());
        EXPECT_EQ(overlay->Buffer()->width(), c.side);
        EXPECT_EQ(overlay->Buffer()->height(), c.side);
        EXPECT_EQ(At(*overlay->Buffer(), c.side - 1, c.side - 1), c.first);
        EXPECT_EQ(overlay->Mat()->GetTexture("_OverlayTex"), overlay->Buffer());
        engine::Destroy(e);
        StepFrames(1);
    }
}

// The overlay lets go of what it made and nothing else: the part keeps its renderer, sprite and
// the content's start texture, and the renderer its first material.
TEST_F(NumberTapTest, DestroyingTheOverlayLeavesWhatItDidNotMake) {
    engine::SpritePtr sprite = Square({9, 9, 9, 255});
    engine::Entity* e = MakePart(sprite);
    auto* renderer = e->GetComponent<engine::SpriteRenderer>();
    // Taken before the overlay is added, so it is the material that must be back at the end.
    const engine::MaterialPtr first = renderer->sharedMaterial();
    auto start = engine::RenderTexture::Make(20, 20);
    start->Create();
    auto* overlay = e->AddComponent<TapPaintable>();
    overlay->initTexture = start;
    overlay->useTexture = true;
    e->SetActive(true);
    // Holding the pointer keeps the buffer object around, so its release can be checked after the
    // overlay is gone.
    engine::RenderTexturePtr buffer = overlay->Buffer();
    engine::Destroy(overlay);
    StepFrames(1);
    ASSERT_EQ(e->GetComponent<engine::SpriteRenderer>(), renderer);
    EXPECT_EQ(renderer->sprite, sprite);
    EXPECT_EQ(renderer->sharedMaterial(), first);
    EXPECT_FALSE(start->wasReleased());
    EXPECT_TRUE(buffer->wasReleased());
}

// Drawn through the overlay's material, a part shows its own colours at the renderer's alpha: a
// part restored as colored (alpha 1) is fully coloured, one still to color (alpha 0) is unseen.
TEST_F(NumberTapTest, APartShowsItsColoursAtItsRenderersAlpha) {
    auto frame = engine::RenderTexture::Make(64, 64, 24);
    frame->Create();
    engine::Graphics::SetWindowTarget(frame.get());
    // With orthographicSize 1 the view is 2 units high over 64 pixels, so the one-unit part covers
    // 32 pixels around the middle and pixel (32, 32) lies well inside it.
    engine::Screen::width = engine::Screen::height = 64;
    // A clear background leaves the middle pixel's alpha to the part alone, so an unseen part
    // reads 0.
    camera->backgroundColor = engine::Color::clear();
    camera->orthographicSize = 1;
    for (float alpha : {1.0f, 0.0f}) {
        SCOPED_TRACE(alpha);
        engine::Entity* e = MakePart(Square({200, 40, 40, 255}));
        e->AddComponent<TapPaintable>();
        e->SetActive(true);
        e->GetComponent<engine::SpriteRenderer>()->color.a = alpha;
        StepFrames(1);
        const engine::Color32 mid = At(*frame, 32, 32);
        EXPECT_EQ(mid.a, alpha > 0 ? 255 : 0);
        if (alpha > 0) {
            EXPECT_EQ(mid.r, 200);
        }
        engine::Destroy(e);
        StepFrames(1);
    }
}

}  // namespace
}  // namespace cbn_test
