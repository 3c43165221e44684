/*
 * Checks the drawing side of the UI: alpha and interaction inherited from canvas groups, hit tests
 * that follow a sprite's alpha, and text sizing. Each test builds its own canvas and reads values
 * back directly, without stepping frames. Field changes are therefore expected to show in the next
 * query.
 */
#include "UiTestSupport.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

using GraphicTest = UiCase;

TEST_F(GraphicTest, CanvasGroupAlphaMultipliesDownTheTree) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* outer = MakeBox(canvas->transform(), "Outer", {0, 0, 10, 10});
    RectTransform* inner = MakeBox(outer, "Inner", {0, 0, 10, 10});
    RectTransform* leaf = MakeBox(inner, "Leaf", {0, 0, 10, 10});
    auto* a = outer->entity()->AddComponent<CanvasGroup>();
    auto* b = inner->entity()->AddComponent<CanvasGroup>();
    a->alpha = 0.5f;
    b->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(leaf), 0.25f);
    b->ignoreParentGroups = true;
    // The inner group no longer multiplies in the outer one: 0.5 alone.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(leaf), 0.5f);
    b->SetEnabled(false);
    // Again 0.5, but now from the outer group, since a disabled group is skipped along with its
    // ignoreParentGroups.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(leaf), 0.5f);
    a->interactable = false;
    EXPECT_FALSE(CanvasGroup::InteractableAt(leaf));
    b->SetEnabled(true);
    EXPECT_TRUE(CanvasGroup::InteractableAt(leaf)) << "ignoreParentGroups stops at the inner group";
}

TEST_F(GraphicTest, AlphaHitThresholdFollowsTheSprite) {
    EventSystem* es = MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    TexturePtr t = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
    t->filterMode = FilterMode::Point;
    // Left texel transparent, right texel opaque. Stretched over 200 units, x = 20 falls on the
    // left one and x = 180 on the right.
    t->SetPixel32(0, 0, {255, 255, 255, 0});
    t->SetPixel32(1, 0, {255, 255, 255, 255});
    Image* img = MakeImage(canvas->transform(), "Half", {0, 0, 200, 100});
    img->sprite = Sprite::Create(t, {0, 0, 2, 1}, {0.5f, 0.5f});
    EXPECT_TRUE(es->RaycastFirst({20, 50}).isValid());
    img->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_FALSE(es->RaycastFirst({20, 50}).isValid());
    EXPECT_TRUE(es->RaycastFirst({180, 50}).isValid());

    img->SetNativeSize();
    EXPECT_NEAR(img->rectTransform()->rect().width, 2, 1e-4f);
    img->pixelsPerUnitMultiplier = 2;
    // 2 texels / 2 gives a preferred width of 1.
    EXPECT_NEAR(img->preferredWidth(), 1, 1e-4f);
}

TEST_F(GraphicTest, TextBestFitAndLineSpacing) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* text = MakeBox(canvas->transform(), "Label", {0, 0, 200, 60})->entity()->AddComponent<Text>();
    ASSERT_NE(text->fontForRendering(), nullptr);
    text->text = "A rather long line that cannot fit at forty";
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 40;
    float fitted = text->usedFontSize();
    EXPECT_LT(fitted, 40.0f);
    EXPECT_GE(fitted, 8.0f);
    text->text = "Hi";
    // The shorter text leaves room for a larger size than the long line got.
    EXPECT_GT(text->usedFontSize(), fitted);

    text->resizeTextForBestFit = false;
    text->text = "one two three four five six seven";
    text->fontSize = 20;
    float single = text->preferredHeight();
    text->lineSpacing = 2;
    EXPECT_GT(text->preferredHeight(), single * 1.25f);
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    text->lineSpacing = 1;
    EXPECT_LT(text->preferredHeight(), single) << "one line when it does not wrap";
}

TEST_F(GraphicTest, TextLaysOutAtTheScreenScale) {
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->scaleFactor = 0.5f;
    canvas->UpdateRect();
    auto* text = MakeBox(canvas->transform(), "Label", {0, 0, 400, 100})->entity()->AddComponent<Text>();
    text->text = "Hello";
    text->fontSize = 40;
    // 40 units at a canvas scale of 0.5 cover 20 pixels.
    EXPECT_EQ(text->layout().fontSize, 20) << "glyphs are made at the pixels they cover";
    EXPECT_NEAR(text->usedFontSize(), 40, 1e-4f);
    float width = text->preferredWidth();
    canvas->scaleFactor = 1;
    canvas->UpdateRect();
    // The widths come from glyphs made at 20 and at 40 pixels, so they need only agree roughly; 10
    // percent is allowed.
    EXPECT_NEAR(text->preferredWidth(), width, width * 0.1f) << "sizes stay in canvas units";
}

}  // namespace
}  // namespace engine::testing
