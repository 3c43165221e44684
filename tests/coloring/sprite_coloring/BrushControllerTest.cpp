/*
 * Checks the brush controller's setters by reading back the materials and meshes they change, and
 * by painting one tap to see that the brush still works. The shared fixture supplies the brush, a
 * part to paint and the touch helpers. A null sprite is treated as a logged mistake that leaves
 * the former state in place.
 */
#include "SpriteColoringFixture.h"
#include "engine/core/Log.h"

namespace sprite_coloring_test {
namespace {

using BrushControllerTest = SpriteColoringTest;

TEST_F(BrushControllerTest, SettersAndReadBacks) {
    // Multi-colour mode is switched on first so that SetBrushColor has something to turn off.
    brush->SetBrushColorMultiple(true);
    brush->SetBrushColor(Color::blue());
    EXPECT_FALSE(brush->UseMultipleColors()) << "a single colour leaves multi-colour mode";
    EXPECT_EQ(brush->BrushColor(), Color::blue());
    brush->SetMirrorPatternCount(5);
    EXPECT_EQ(brush->LineCount(), 5.0f);
    brush->SetPatternScale(3);
    EXPECT_EQ(brush->PatternMat()->GetFloat("_PatternScale"), 3.0f);
    EXPECT_EQ(BrushController::Instance.get(), brush);
    auto* second = Entity::Create("Second")->AddComponent<BrushController>();
    EXPECT_EQ(BrushController::Instance.get(), second) << "the last one created";
}

TEST_F(BrushControllerTest, AMissingSpriteIsLoggedAndTheOldBrushKept) {
    // Handles to the old meshes, sprite and texture are taken first, since only comparing them
    // afterwards shows that a refused sprite changed nothing halfway.
    MeshPtr brushMesh = brush->BrushMesh(), patternMesh = brush->PatternMesh();
    SpritePtr brushSprite = brush->brushTexture;
    auto brushTex = brush->BrushMat()->GetTexture("_BrushTex");
    ASSERT_TRUE(brushMesh && patternMesh);
    LogCapture logs;
    brush->SetBrushTexture(nullptr);
    brush->SetPatternTexture(nullptr);
    EXPECT_EQ(logs.Count("no brush sprite"), 1);
    EXPECT_EQ(logs.Count("no pattern sprite"), 1);
    EXPECT_EQ(brush->BrushMesh(), brushMesh);
    EXPECT_EQ(brush->PatternMesh(), patternMesh);
    EXPECT_EQ(brush->brushTexture, brushSprite);
    EXPECT_EQ(brush->BrushMat()->GetTexture("_BrushTex"), brushTex);

    // The brush still paints after the failed setter.
    brush->brushScale = 20;
    // World (2, 1) is the middle of the part, and the tap must leave red at buffer pixel (20, 10).
    TapAt({2, 1, 0});
    EXPECT_EQ(BufferPixel(20, 10), Color32(255, 0, 0, 255));

    // A controller created without sprites logs and stands, with no mesh to stamp.
    LogCapture more;
    auto* bare = Entity::Create("Bare")->AddComponent<BrushController>();
    EXPECT_EQ(bare->BrushMesh(), nullptr);
    EXPECT_GE(more.Count("no brush sprite"), 1);
}

TEST_F(BrushControllerTest, SetBrushTextureReplacesMeshAndMaterialTexture) {
    // At 10 pixels per unit, 20 x 10 pixels make a mesh 2 x 1 units in size, which the bounds
    // confirm below.
    SpritePtr wide = SolidSprite(20, 10, {255, 255, 255, 255}, 10, "wide");
    brush->SetBrushTexture(wide);
    EXPECT_EQ(brush->BrushMat()->GetTexture("_BrushTex"), wide->texture());
    ASSERT_TRUE(brush->BrushMesh());
    EXPECT_NEAR(brush->BrushMesh()->bounds().size().x, 2, 1e-5f);
    EXPECT_NEAR(brush->BrushMesh()->bounds().size().y, 1, 1e-5f);
}

}  // namespace
}  // namespace sprite_coloring_test
