/*
 * Drives the colour picker by touching screen positions and checks the colours it reports. The
 * fixture sets the start values, hooks both events to vectors and runs a frame, after which the
 * panel is built. A touch on a part adds to changes, while chosen is filled by the OK button. The
 * last test clears the world and builds a panel of its own, with showAlpha turned off before
 * Build.
 */
#include "engine/ui/ColorPickerPanel.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

// The panel at the canvas's lower-left corner, 600 x 760: its controls are at fixed places from its
// top-left corner (y = 760 on the screen).
class ColorPickerPanelTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* rt = MakeBox(canvas->transform(), "Picker", {0, 0, 600, 760});
        panel = rt->entity()->AddComponent<ColorPickerPanel>();
        panel->startColor = Color(1, 0, 0, 1);
        panel->title = "Pick";
        panel->onColorChanged.Add([this](Color c) { changes.push_back(c); });
        panel->onColorChosen.Add([this](Color c) { chosen.push_back(c); });
        Step();
    }
    static void ExpectColor(Color got, Color want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 0.01f) << what;
        EXPECT_NEAR(got.g, want.g, 0.01f) << what;
        EXPECT_NEAR(got.b, want.b, 0.01f) << what;
        EXPECT_NEAR(got.a, want.a, 0.01f) << what;
    }
    ColorPickerPanel* panel = nullptr;
    std::vector<Color> changes, chosen;
};

TEST_F(ColorPickerPanelTest, PartsChangeTheColourAndOkChoosesIt) {
    ASSERT_TRUE(panel->built());
    ExpectColor(panel->color(), Color(1, 0, 0, 1), "start");
    ExpectColor(panel->preview()->color, Color(1, 0, 0, 1), "preview");
    // The start colour is not reported as a change.
    EXPECT_TRUE(changes.empty());

    // The bar spans 440 pixels down from y = 650, so 220 down is hue 0.5.
    Tap(535, 650 - 220);  // the hue bar, halfway up: cyan
    ASSERT_EQ(changes.size(), 1u);
    ExpectColor(changes.back(), Color(0, 1, 1, 1), "hue");

    // The square is 440 x 440 from (30, 650) downwards: 220 / 440 is saturation 0.5, and 330 down
    // leaves 110 / 440, value 0.25. The hue stays at 0.5 from the tap before.
    Tap(30 + 220, 650 - 330);  // the square at saturation 0.5, value 0.25
    ASSERT_EQ(changes.size(), 2u);
    ExpectColor(changes.back(), Color::HSVToRGB(0.5f, 0.5f, 0.25f), "saturation and value");

    Tap(30 + 270, 760 - 605);  // the alpha slider, halfway
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes.back().a, 0.5f, 0.01f);

    EXPECT_TRUE(chosen.empty());
    Tap(470, 760 - 695);  // OK
    ASSERT_EQ(chosen.size(), 1u);
    ExpectColor(chosen[0], changes.back(), "chosen");
}

TEST_F(ColorPickerPanelTest, DragAcrossTheSquareReportsEachChange) {
    TouchDown(30, 650 - 440);  // lower-left corner: black
    TouchMove(250, 400);
    TouchMove(470, 650);       // upper-right corner: the full hue
    TouchUp(470, 650);
    ASSERT_GE(changes.size(), 2u);
    ExpectColor(changes.front(), Color(0, 0, 0, 1), "first");
    ExpectColor(changes.back(), Color(1, 0, 0, 1), "last");
}

TEST_F(ColorPickerPanelTest, WithoutAlphaTheColourIsOpaque) {
    // The fixture's panel goes with the old world, so the member panel must not be used from here
    // on.
    World::Reset();
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* p = MakeBox(canvas->transform(), "Picker", {0, 0, 600, 760})->entity()->AddComponent<ColorPickerPanel>();
    p->showAlpha = false;
    p->startColor = Color(0, 0, 1, 0.3f);
    p->Build();
    EXPECT_EQ(p->alphaSlider(), nullptr);
    EXPECT_NEAR(p->color().a, 1, 1e-5f);
    EXPECT_NEAR(p->color().b, 1, 1e-5f);
}

}  // namespace
}  // namespace engine::testing
