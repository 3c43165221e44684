// The "Watercolor" lab game end to end on the headless host: reached by taps from home, two
// pigments chosen on the strip, painted across each other, dried, and the painting found again
// on the next visit.
#include <filesystem>
#include <string>
#include "coloring/watercolor/Paintable.h"
#include "coloring/watercolor/PigmentManager.h"
#include "coloring/watercolor/Watercolor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/input/InputInjector.h"
#include "tests/content/scenes/lab/LabFlowFixture.h"

namespace fs = std::filesystem;

namespace {

using WatercolorFlow = LabFlowFixture;

// The picture: centred at (-110, 40) of the reference screen, 1120 x 840 reference pixels, shown
// at half size on the fixture's 1024 x 768 window; its layers are 1024 x 768.
constexpr float PictureW = 560, PictureH = 420;
const engine::Vector2 Middle{1024 / 2.f - 55, 768 / 2.f + 20};

engine::Color DryAt(const Watercoloring::Paintable& p, engine::Vector2 window) {
    const int x = int((window.x - (Middle.x - PictureW / 2)) / PictureW * float(p.Width()));
    const int y = int((window.y - (Middle.y - PictureH / 2)) / PictureH * float(p.Height()));
    const engine::Color* px = p.DryBuffer()->GetReadRT()->colorBufferF();
    return px[size_t(x) + size_t(y) * size_t(p.Width())];
}

// What the picture shows there: the render layer.
engine::Color ShownAt(const Watercoloring::Paintable& p, engine::Vector2 window) {
    const int x = int((window.x - (Middle.x - PictureW / 2)) / PictureW * float(p.Width()));
    const int y = int((window.y - (Middle.y - PictureH / 2)) / PictureH * float(p.Height()));
    const engine::Color* px = p.RenderBuffer()->GetReadRT()->colorBufferF();
    return px[size_t(x) + size_t(y) * size_t(p.Width())];
}

}  // namespace

TEST_F(WatercolorFlow, TwoPigmentsMixDryAndComeBackOnTheNextVisit) {
    OpenLabGame("Watercolor");
    auto* paintable = engine::FindFirst<Watercoloring::Paintable>();
    auto* palette = engine::FindFirst<ColoringGames::PigmentManager>();
    auto* brush = engine::FindFirst<ColoringGames::Watercolor>();
    ASSERT_NE(paintable, nullptr);
    ASSERT_NE(palette, nullptr);
    ASSERT_NE(brush, nullptr);
    ASSERT_TRUE(paintable->IsInitialized());
    EXPECT_EQ(paintable->Width(), 1024);
    EXPECT_EQ(paintable->Height(), 768);
    host.RunSeconds(0.5f);
    ASSERT_NE(palette->ActivePigment(), nullptr) << "the ring chose no pigment";
    EXPECT_EQ(palette->ActivePigment()->PigmentName(), "Hansa Yellow");
    Shot("watercolor-start");

    // Phthalo blue is the seventh pan: a tap brings a pan to the ring, so go by the fourth.
    auto choose = [&](const char* pan, const char* then, const std::string& name) {
        Tap(pan);
        host.RunSeconds(1);
        Tap(then);
        host.RunSeconds(1);
        ASSERT_NE(palette->ActivePigment(), nullptr);
        EXPECT_EQ(palette->ActivePigment()->PigmentName(), name);
        ASSERT_NE(paintable->ActivePigment(), nullptr);
        EXPECT_EQ(paintable->ActivePigment()->PigmentName(), name) << "the picture does not follow the palette";
    };
    choose("3", "6", "Phthalo Blue");

    engine::LogCapture log;
    // A blue stroke across, then dry.
    engine::InputInjector::Drag({Middle.x - 200, Middle.y}, {Middle.x + 200, Middle.y}, 40);
    host.RunFrames(44);
    EXPECT_TRUE(brush->IsCanvasDirty());
    Shot("watercolor-blue-wet");
    host.RunSeconds(2.5f);
    EXPECT_EQ(log.Count("Fixed Wet Layer"), 1);
    EXPECT_FALSE(brush->IsCanvasDirty());
    const engine::Color blue = DryAt(*paintable, {Middle.x - 120, Middle.y});
    EXPECT_EQ(blue.a, 1);
    EXPECT_GT(blue.b, blue.r + 0.3f) << "not blue";
    EXPECT_GT(blue.b, blue.g);

    // A yellow stroke down across it: where it lies over the blue, green.
    choose("3", "0", "Hansa Yellow");
    engine::InputInjector::Drag({Middle.x, Middle.y + 150}, {Middle.x, Middle.y - 150}, 40);
    host.RunFrames(44);
    host.RunSeconds(2.5f);
    EXPECT_EQ(log.Count("Fixed Wet Layer"), 2);
    const engine::Color yellow = DryAt(*paintable, {Middle.x, Middle.y + 100});
    EXPECT_GT(yellow.r, yellow.b + 0.3f) << "not yellow";
    EXPECT_GT(yellow.g, yellow.b + 0.3f) << "not yellow";
    const engine::Color green = DryAt(*paintable, Middle);
    EXPECT_GT(green.g, green.r + 0.1f) << "yellow over blue is not green";
    EXPECT_GT(green.g, green.b + 0.1f) << "yellow over blue is not green";
    EXPECT_EQ(ShownAt(*paintable, Middle), green) << "the picture does not show its dry paint";
    Shot("watercolor-mixed");

    const fs::path file = data / "Watercolor_FlowerGarden.png";
    EXPECT_TRUE(fs::exists(file)) << "the dried painting was not kept";

    // Leave, come back: the painting is there as it was left.
    Back();
    EXPECT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    Tap("Watercolor");
    host.RunSeconds(2.5f);
    ASSERT_EQ(ActiveScene(), "Watercolor");
    paintable = engine::FindFirst<Watercoloring::Paintable>();
    ASSERT_NE(paintable, nullptr);
    host.RunSeconds(0.5f);
    const engine::Color back = DryAt(*paintable, Middle);
    for (float d : {back.r - green.r, back.g - green.g, back.b - green.b}) EXPECT_NEAR(d, 0, 1 / 255.f);
    const engine::Color shown = ShownAt(*paintable, Middle);
    EXPECT_NEAR(shown.g, green.g, 1 / 255.f) << "the restored painting is not shown";
    Shot("watercolor-restored");
}
