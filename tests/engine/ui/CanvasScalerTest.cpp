/*
 * Checks how a CanvasScaler turns the window size into a scale factor, and how that factor reaches
 * the root canvas. The table calls ComputeScaleFactor on bare scalers, with no canvas or frame
 * involved. The fixture test lets frames run instead, then reads back the canvas rect, position
 * and scale, first for the starting window and again after a resize.
 */
#include "engine/ui/CanvasScaler.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

using CanvasScalerTest = UiCase;

TEST(CanvasScalerFactor, ByModeAndScreen) {
    using M = CanvasScaler::ScreenMatchMode;
    struct Case {
        const char* what;
        M mode;
        float match;
        Vector2 screen;
        float factor;
    };
    // The factors follow from a reference of 2048 x 1536: a 4096 x 1536 screen has a width ratio
    // of 2 and a height ratio of 1, and the mode picks or blends them.
    const Case cases[] = {
        {"default window, width", M::MatchWidthOrHeight, 0, {1024, 768}, 0.5f},
        {"default window, height", M::MatchWidthOrHeight, 1, {1024, 768}, 0.5f},
        {"wide screen, width", M::MatchWidthOrHeight, 0, {4096, 1536}, 2.0f},
        {"wide screen, height", M::MatchWidthOrHeight, 1, {4096, 1536}, 1.0f},
        // Halfway in log2 space between 2 and 1 is sqrt(2), not 1.5.
        {"wide screen, halfway", M::MatchWidthOrHeight, 0.5f, {4096, 1536}, 1.41421356f},
        {"match factor clamps", M::MatchWidthOrHeight, 3, {4096, 1536}, 1.0f},
        {"expand takes the smaller", M::Expand, 0, {4096, 1536}, 1.0f},
        {"shrink takes the larger", M::Shrink, 0, {4096, 1536}, 2.0f},
        {"tall screen, expand", M::Expand, 0, {1024, 1536}, 0.5f},
    };
    for (const Case& c : cases) {
        CanvasScaler s;
        s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        s.screenMatchMode = c.mode;
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ComputeScaleFactor(c.screen), c.factor, 1e-4f) << c.what;
    }
    CanvasScaler constant;
    constant.scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(constant.ComputeScaleFactor({1024, 768}), 1.5f);
    CanvasScaler broken;
    broken.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // A zero reference leaves no ratio to take, so the factor falls back to 1.
    broken.referenceResolution = {0, 0};
    EXPECT_FLOAT_EQ(broken.ComputeScaleFactor({1024, 768}), 1.0f);
}

TEST_F(CanvasScalerTest, RootCanvasCoversTheWindowEachFrame) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->entity()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->matchWidthOrHeight = 1;
    Step();
    RectTransform* rt = canvas->rectTransform();
    // 768 / 1536 gives a scale of 0.5, so 1024 pixels are 2048 canvas units.
    EXPECT_NEAR(rt->rect().width, 2048, 1e-2f);
    EXPECT_NEAR(rt->rect().height, 1536, 1e-2f);
    EXPECT_NEAR(rt->position().x, 512, 1e-3f);
    EXPECT_NEAR(rt->lossyScale().x, 0.5f, 1e-5f);

    // A resized window: the height decides, the width follows.
    Screen::width = 1600;
    Screen::height = 900;
    Step();
    EXPECT_NEAR(canvas->scaleFactor, 900.0f / 1536.0f, 1e-5f);
    EXPECT_NEAR(rt->rect().height, 1536, 1e-2f);
    // 900 / 1536 is about 0.586, which makes 1600 pixels about 2731 units.
    EXPECT_NEAR(rt->rect().width, 1600 / (900.0f / 1536.0f), 1e-1f);
}

}  // namespace
}  // namespace engine::testing
