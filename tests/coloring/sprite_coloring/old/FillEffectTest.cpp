/*
 * Exercises the reveal shown while a fill waits to land: a growing blob, and a masked copy of the
 * part that still shows the old paint. The tests depend on two timings, the fill landing after
 * 1.25 s and the reveal going after about 3 s, and run the clock to just past one or the other.
 */
#include "OldPaintFixture.h"
#include "coloring/sprite_coloring/old/SaveLoad.h"
#include "engine/gfx/scene/SpriteMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace old_paint_test {
namespace {

using FillEffectTest = OldPaintTest;

const Color32 Clear{0, 0, 0, 0}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255};

// Growth starts from scale 1, so one second gives 1 + 5 x 1 = 6. The tolerance of 0.11 allows for
// about 0.02 s of frame timing.
TEST_F(FillEffectTest, TheBlobGrowsFiveUnitsASecondAndGoesAfterItsDelay) {
    Entity* blob = Templates::Instantiate(BlobKey);
    // The Ref turns false once the entity is destroyed; the raw pointer must not be used after
    // that.
    Ref<Entity> handle = blob;
    RunSeconds(1.0f);
    EXPECT_NEAR(blob->transform()->localScale().x, 6, 0.11f);
    EXPECT_NEAR(blob->transform()->localScale().z, 6, 0.11f);
    RunSeconds(2.1f);
    EXPECT_FALSE(handle) << "destroyed 3 s after its first frame";
}

TEST_F(FillEffectTest, TheRevealIsOnlyAPictureOfThePartBeforeTheFill) {
    brush->brushType = BrushType::Stroke;
    // Green goes on first so that old and new paint can be told apart. The stamp covers about 6 x
    // 6 pixels at the centre, which leaves pixel (0, 0) clear until the fill.
    PaintStroke(a, Color::green());
    brush->brushType = BrushType::Fill;
    PaintStroke(a, Color::red());

    Entity* copy = fill->tempActiveObejct();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(fill->tempFillEffect(), nullptr);
    EXPECT_EQ(copy->GetComponent<Collider2D>(), nullptr) << "no stroke or ray can land in it";
    EXPECT_EQ(copy->GetComponent<Paintable>(), nullptr);
    EXPECT_EQ(copy->GetComponent<SaveLoad>(), nullptr);
    ASSERT_NE(copy->GetComponent<SpriteMask>(), nullptr);
    EXPECT_EQ(copy->GetComponent<SpriteMask>()->sprite, a->Sprite());
    EXPECT_EQ(fill->tempFillEffect()->GetComponent<SpriteRenderer>()->color, Color::red());
    EXPECT_EQ(copy->transform()->position(), a->transform()->position());

    auto overlay = std::dynamic_pointer_cast<RenderTexture>(
        copy->GetComponent<SpriteRenderer>()->sharedMaterial()->GetTexture("_OverlayTex"));
    ASSERT_TRUE(overlay);
    EXPECT_NE(overlay, a->Buffer()) << "a copy of the paint, not the part's buffer";
    // Watches the copy without owning it. The strong pointer is reset at once, because holding it
    // would keep the texture alive and make the expiry check below fail.
    std::weak_ptr<RenderTexture> overlayCopy = overlay;
    overlay.reset();

    // Past the fill's 1.25 s delay but before the reveal ends at about 3 s, so the new fill and
    // the old picture exist together.
    RunSeconds(1.3f);
    EXPECT_EQ(Pixel(*a->Buffer(), 0, 0), Red) << "the fill landed in the part";
    auto stillOld = std::dynamic_pointer_cast<RenderTexture>(
        copy->GetComponent<SpriteRenderer>()->sharedMaterial()->GetTexture("_OverlayTex"));
    EXPECT_EQ(Pixel(*stillOld, 20, 10), Green) << "while the picture shows the paint from before";
    EXPECT_EQ(Pixel(*stillOld, 0, 0), Clear);
    stillOld.reset();

    const TexturePtr content = a->Sprite()->texture();
    // Brings the total to 3.3 s, beyond the life of the reveal.
    RunSeconds(2.0f);
    EXPECT_EQ(fill->tempActiveObejct(), nullptr);
    EXPECT_EQ(fill->tempFillEffect(), nullptr);
    EXPECT_TRUE(overlayCopy.expired()) << "the texture copy goes with the picture";
    EXPECT_EQ(content->GetPixel32(5, 5), Color32(255, 255, 255, 255)) << "the content texture is untouched";
    EXPECT_TRUE(a->Buffer()->IsCreated());
    EXPECT_EQ(Physics2D::OverlapPoint({APosition.x, APosition.y})->GetComponent<Paintable>(), a);
}

// The second fill starts at about 1.3 s, once the first has landed, and lands itself near 2.55 s.
// The check at 2.6 s therefore still falls inside the first reveal's 3 s.
TEST_F(FillEffectTest, ASecondFillWithinTheRevealRecoloursWithoutANewOne) {
    brush->brushType = BrushType::Fill;
    PaintStroke(a, Color::red());
    RunSeconds(1.3f);
    Entity* first = fill->tempActiveObejct();
    ASSERT_NE(first, nullptr);
    PaintStroke(b, Color::green());
    EXPECT_EQ(fill->tempActiveObejct(), first) << "no second reveal while the first lasts";
    RunSeconds(1.3f);
    EXPECT_EQ(Centre(b), Green) << "the fill itself still lands";
}

// Calls the manager directly, without a stroke or the renderer, so that the missing part under the
// pointer is the manager's own case to handle.
TEST_F(FillEffectTest, AFillOffEveryPartShowsNoEffect) {
    fill->ApplyFillEffect(Color::red());  // the pointer rests where no part is
    EXPECT_EQ(fill->tempActiveObejct(), nullptr);
    EXPECT_EQ(fill->tempFillEffect(), nullptr);
}

}  // namespace
}  // namespace old_paint_test
