/*
 * Draws small canvases into a 64 x 64 window texture and compares single pixels with the colours
 * worked out for them. The fixture makes the texture the window's target; each test builds its
 * graphics, runs a frame over a plain background and then reads the result. Sample points are
 * picked just inside or outside an edge, so a shift, a wrong order or a missing clip shows up as
 * another colour.
 */
#include "UiTestSupport.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SoftShadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace engine::testing {
namespace {

constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

// A 64 x 64 window; canvas units are its pixels.
class RenderTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        // Set before the canvas is made, so that it takes its size from the small window.
        Screen::width = Screen::height = 64;
        window = RenderTexture::Make(64, 64);
        window->Create();
        // This hands over a bare pointer: the `window` member keeps the texture alive while frames
        // are drawn into it.
        Graphics::SetWindowTarget(window.get());
        canvas = MakeCanvas("Canvas");
    }
    void Frame(Color32 background = Black) {
        Color32* px = window->colorBuffer8();
        // Refilled each time, so nothing drawn by an earlier frame can satisfy a later check.
        std::fill(px, px + 64 * 64, background);
        Step();
    }
    // Rows count from the bottom, as canvas y does, so canvas positions can be used as they are; x
    // and y must be 0 to 63.
    Color32 At(int x, int y) const { return window->colorBuffer8()[x + y * 64]; }

    /// 16 x 16: a blue ring 4 texels wide around a green centre, with a 4 texel border.
    static SpritePtr FramedSprite() {
        TexturePtr t = Texture2D::Create(16, 16, TextureFormat::RGBA32, false);
        t->wrapMode = TextureWrapMode::Clamp;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) t->SetPixel32(x, y, (x < 4 || x >= 12 || y < 4 || y >= 12) ? Blue : Green);
        // The last argument is the border that slicing keeps at its own size; it matches the blue
        // ring.
        return Sprite::Create(t, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
    }

    RenderTexturePtr window;
    Canvas* canvas = nullptr;
};

TEST_F(RenderTest, ImageFillsItsRect) {
    MakeImage(canvas->transform(), "Red", {10, 10, 20, 20}, Color(1, 0, 0, 1));
    // The counters carry on from earlier drawing, so they start afresh for this frame.
    raster::ResetCounters();
    Frame();
    EXPECT_GT(raster::GetCounters().fastTriangles, 0);
    EXPECT_EQ(raster::GetCounters().genericTriangles, 0) << "UI quads take the sprite path";
    EXPECT_EQ(At(15, 15), Red);
    EXPECT_EQ(At(10, 10), Red);
    // The far edge is excluded: a start of 10 and a size of 20 cover pixels 10 to 29.
    EXPECT_EQ(At(29, 29), Red);
    EXPECT_EQ(At(30, 15), Black);
    EXPECT_EQ(At(9, 15), Black);
    EXPECT_EQ(At(15, 30), Black);
}

TEST_F(RenderTest, SlicedImageKeepsItsBorders) {
    struct Case {
        const char* what;
        Image::Type type;
        bool fillCenter;
        Color32 corner, edge, nearEdge, centre;
    };
    // The image covers (4, 4) to (60, 44): sliced, its 4-unit corners stay 4 pixels.
    const Case cases[] = {
        {"sliced", Image::Type::Sliced, true, Blue, Blue, Green, Green},
        {"sliced, hollow", Image::Type::Sliced, false, Blue, Blue, Black, Black},
        {"simple stretches the border", Image::Type::Simple, true, Blue, Blue, Blue, Green},
    };
    for (const Case& c : cases) {
        Image* img = MakeImage(canvas->transform(), "Framed", {4, 4, 56, 40});
        img->sprite = FramedSprite();
        img->type = c.type;
        img->fillCenter = c.fillCenter;
        Frame();
        EXPECT_EQ(At(5, 5), c.corner) << c.what;
        EXPECT_EQ(At(57, 24), c.edge) << c.what;
        EXPECT_EQ(At(12, 24), c.nearEdge) << c.what;
        EXPECT_EQ(At(32, 24), c.centre) << c.what;
        EXPECT_EQ(At(32, 50), Black) << c.what;
        // Removed at once, so that the next case's hollow centre shows the background and not this
        // image.
        DestroyImmediate(img->entity());
    }
}

TEST_F(RenderTest, TextDrawsItsGlyphsInsideItsRect) {
    RectTransform* box = MakeBox(canvas->transform(), "Label", {2, 20, 60, 40});
    auto* text = box->entity()->AddComponent<Text>();
    text->text = "Hi";
    text->fontSize = 28;
    text->color = Color(1, 0, 0, 1);
    text->alignment = TextAlignment::MiddleCenter;
    ASSERT_NE(text->fontForRendering(), nullptr) << "the default font must be installed";
    Frame();
    int lit = 0, stray = 0, notRed = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            Color32 p = At(x, y);
            // Skips the background and the faint edges of the glyphs; only well-lit pixels are
            // counted.
            if (p.r < 100) continue;
            bool inside = x >= 2 && x < 62 && y >= 20 && y < 60;
            (inside ? lit : stray)++;
            // The text is pure red on black, so green or blue in a lit pixel means its colour was
            // not applied properly.
            if (p.g > 60 || p.b > 60) ++notRed;
        }
    EXPECT_GT(lit, 40);
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(notRed, 0);
}

TEST_F(RenderTest, CanvasesDrawBySortingOrderAndSiblingsInOrder) {
    // Made first but with the higher order, so creation order alone would put it underneath. At x
    // = 35 its 32 pixels have ended and the red shows; at 50 the later sibling covers the red.
    Canvas* high = MakeCanvas("High", 5);
    MakeImage(high->transform(), "Green", {0, 0, 32, 64}, Color(0, 1, 0, 1));
    Canvas* low = MakeCanvas("Low", 1);
    MakeImage(low->transform(), "Red", {0, 0, 64, 64}, Color(1, 0, 0, 1));
    MakeImage(low->transform(), "Blue", {40, 0, 24, 64}, Color(0, 0, 1, 1));
    Frame();
    EXPECT_EQ(At(10, 10), Green);
    EXPECT_EQ(At(35, 10), Red);
    EXPECT_EQ(At(50, 10), Blue);
}

TEST_F(RenderTest, CameraCanvasesDrawUnderOverlayCanvases) {
    // Even an order of 100 does not lift a camera canvas over an overlay canvas.
    Canvas* camera = MakeCanvas("CameraCanvas", 100);
    camera->renderMode = RenderMode::ScreenSpaceCamera;
    MakeImage(camera->transform(), "Red", {0, 0, 64, 64}, Color(1, 0, 0, 1));
    MakeImage(canvas->transform(), "Green", {0, 0, 32, 64}, Color(0, 1, 0, 1));
    Frame();
    EXPECT_EQ(At(10, 10), Green);
    EXPECT_EQ(At(50, 10), Red);
}

TEST_F(RenderTest, GroupAlphaMasksAndFills) {
    RectTransform* faded = MakeBox(canvas->transform(), "Faded", {0, 0, 64, 64});
    faded->entity()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage(faded, "White", {0, 0, 20, 20});

    RectTransform* mask = MakeBox(canvas->transform(), "Mask", {30, 30, 20, 20});
    mask->entity()->AddComponent<RectMask2D>();
    // The offset of -30 cancels the mask's place, so the image spans the whole window and only the
    // mask's 30 to 50 may show.
    MakeImage(mask, "Big", {-30, -30, 64, 64}, Color(0, 0, 1, 1));

    Image* pie = MakeImage(canvas->transform(), "Pie", {0, 30, 24, 24}, Color(0, 1, 0, 1));
    pie->type = Image::Type::Filled;
    pie->fillMethod = Image::FillMethod::Radial360;
    pie->fillOrigin = 2;  // top, clockwise: the upper-right quarter
    pie->fillAmount = 0.25f;

    Frame();
    // White at half alpha over black: 127.5, give or take the rounding.
    EXPECT_NEAR(At(5, 5).r, 128, 2);
    EXPECT_EQ(At(40, 40), Blue);
    EXPECT_EQ(At(28, 40), Black) << "clipped by the mask";
    EXPECT_EQ(At(55, 55), Black);
    // The pie's centre is (12, 42), so the three samples fall in its upper-right, upper-left and
    // lower-right quarters, and only the first is filled.
    EXPECT_EQ(At(18, 48), Green);
    EXPECT_EQ(At(6, 48), Black);
    EXPECT_EQ(At(18, 36), Black);
}

TEST_F(RenderTest, SoftShadowFallsUnderTheImage) {
    Image* img = MakeImage(canvas->transform(), "Card", {16, 24, 24, 24}, Color(0, 0, 1, 1));
    auto* shadow = img->entity()->AddComponent<SoftShadow>();
    shadow->distance = 6;
    // Points right and down: a distance of 6 moves the shadow about 4.24 each way, to roughly x 20
    // to 44 and y 20 to 44.
    shadow->angle = 315;
    shadow->blurSize = 3;
    shadow->effectColor = Color(0, 0, 0, 0.5f);
    Frame(White);
    EXPECT_EQ(At(28, 36), Blue) << "the image covers its shadow";
    // Just past the image's lower-right corner at (40, 24) but still within the shadow.
    Color32 under = At(42, 22);
    EXPECT_LT(under.r, 200);
    // Equal red and blue mean a neutral grey: the image's own blue does not tint the shadow.
    EXPECT_EQ(under.r, under.b);
    EXPECT_EQ(At(8, 58), White);
    EXPECT_EQ(At(12, 50), White) << "nothing up and to the left";

    shadow->blurSize = 0;
    Frame(White);
    // Without blur the shadow has its full strength here, half black over white.
    EXPECT_NEAR(At(42, 22).r, 128, 2) << "a hard shadow is flat";
}

TEST_F(RenderTest, ClearBlockerCostsNoDraw) {
    Image* blocker = MakeImage(canvas->transform(), "Blocker", {0, 0, 64, 64}, Color::clear());
    // It covers the whole window, so the draw is saved because the image is clear and not because
    // it lies outside.
    blocker->rectTransform()->StretchToParent();
    UiRenderer::drawCount = 0;
    Frame();
    EXPECT_EQ(UiRenderer::drawCount, 0);
    EXPECT_EQ(At(30, 30), Black);
}

TEST_F(RenderTest, RawImageShowsItsUvRect) {
    TexturePtr t = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
    // Point filtering keeps the two texels from blending, so each half of the window is one flat
    // colour.
    t->filterMode = FilterMode::Point;
    t->SetPixel32(0, 0, Red);
    t->SetPixel32(1, 0, Green);
    auto* raw = MakeBox(canvas->transform(), "Raw", {0, 0, 64, 64})->entity()->AddComponent<RawImage>();
    raw->texture = t;
    Frame();
    EXPECT_EQ(At(10, 10), Red);
    EXPECT_EQ(At(50, 10), Green);
    // Starts halfway across the texture and takes half its width, so the green texel alone fills
    // the image.
    raw->uvRect = {0.5f, 0, 0.5f, 1};
    Frame();
    EXPECT_EQ(At(10, 10), Green);
}

}  // namespace
}  // namespace engine::testing
