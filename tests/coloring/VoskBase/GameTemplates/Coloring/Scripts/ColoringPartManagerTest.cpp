// What only the ready-cut parts' manager does: it steps back only layers that can, and its
// "reload" paints every part white in place, leaving the line art alone.
#include <gtest/gtest.h>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/paint/PaintManager.h"
#include "tests/coloring/VoskBase/GameTemplates/Coloring/Scripts/ManagerFixture.h"
#include "tests/coloring/VoskBase/GameTemplates/Coloring/Scripts/PageFixture.h"

using namespace managertest;

namespace {

// Two parts side by side on a 40 x 20 picture of plain paper: left x 0..19, right x 20..39.
std::optional<::Coloring::StoredPicture> TwoParts() {
    constexpr int W = 40, H = 20;
    std::vector<uint8_t> regions(W * H);
    // The remainder of i by 40 is the pixel's x: i = 59 gives 19 and region 1, i = 60 gives 20 and
    // region 2. The split has to match the rectangles in the JSON below.
    for (int i = 0; i < W * H; ++i) regions[size_t(i)] = i % W < 20 ? 1 : 2;
    const char* json = R"({"name": "Two", "width": 40, "height": 20, "parts": [
        {"name": "Left", "color": "#FF0000", "regions": [1], "rect": [0, 0, 20, 20]},
        {"name": "Right", "color": "#00FF00", "regions": [2], "rect": [20, 0, 20, 20]}]})";
    std::string error;
    auto p = ::Coloring::StoredPicture::FromPixels(json, W, H, std::vector<uint8_t>(W * H, 255), regions, {}, error);
    // A failure is reported with its reason, but the empty result is still returned, and SetUp
    // stops on it.
    EXPECT_TRUE(p) << error;
    return p;
}

class PartManagerPage : public page::PageFixture {
protected:
    std::unique_ptr<Screen<ColoringPartManager>> screen;
    ColoringIndividualPart* picture = nullptr;
    engine::Entity* root = nullptr;

    // The order matters: the part children exist before the picture component is added, and the
    // picture is in the manager's list before the screen wakes. The first colour button is then
    // pressed, which gives the red that the fills use whatever colours the parts name.
    void SetUp() override {
        PageFixture::SetUp();
        auto stored = TwoParts();
        ASSERT_TRUE(stored);
        root = engine::Entity::Create("Picture");
        AddPartChildren(*root, *stored);
        screen = std::make_unique<Screen<ColoringPartManager>>(0);
        picture = root->AddComponent<ColoringIndividualPart>();
        picture->UniqueId = "Two";
        picture->FillDuration = 0.1f;
        screen->manager->_coloringPartManger.emplace_back(picture);
        screen->Wake();
        screen->colors.buttons[0]->onClick.Raise();
        ASSERT_GE(RunUntilDone([this] { return picture->_loadComplete; }, 3), 0);
    }
    void TearDown() override {
        // The screen is let go before the base fixture tears down the scene its objects belong to.
        screen.reset();
        PageFixture::TearDown();
    }
    // Children 0 and 1 are the parts and child 2 is the line art, which has no paint layer, so
    // asking for it gives null.
    engine::PaintManager* Layer(int child) const {
        return root->transform()->GetChild(child)->entity()->GetComponent<engine::PaintManager>();
    }
    static engine::Color32 Middle(engine::PaintManager* pm) {
        // Rows lie one after another, so for a 20 x 20 layer the middle is 10 + 10 * 20 = 210.
        return pm->ReadPixels()[size_t(pm->width() / 2 + pm->height() / 2 * pm->width())];
    }
};

}  // namespace

TEST_F(PartManagerPage, ClearingPaintsEveryPartWhiteAndLeavesTheLineArt) {
    screen->manager->_bucketTool->onClick.Raise();
    // The taps lie ten pixels either side of x = 512, one on each part.
    Tap({502, 384});  // the left part
    Tap({522, 384});  // the right part
    RunSeconds(0.5f);
    ASSERT_EQ(Middle(Layer(0)), (engine::Color32{255, 0, 0, 255}));
    ASSERT_EQ(Middle(Layer(1)), (engine::Color32{255, 0, 0, 255}));
    engine::Entity* line = root->transform()->GetChild(2)->entity();
    // The sprite pointer is kept so that the check after clearing can tell the same sprite from an
    // equal new one.
    const engine::SpritePtr lineSprite = line->GetComponent<engine::SpriteRenderer>()->sprite;

    screen->manager->ReloadScene();
    EXPECT_EQ(Middle(Layer(0)), (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(Middle(Layer(1)), (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(line->GetComponent<engine::PaintManager>(), nullptr) << "the line art was never a layer";
    EXPECT_EQ(line->GetComponent<engine::SpriteRenderer>()->sprite, lineSprite);

    // Each touched layer's entry steps back its newest state: the white goes, the fills stay.
    for (int i = 0; i < 3; ++i) screen->manager->_undoButton->onClick.Raise();
    // Three presses empty the stack, and each layer must have gone back exactly one state. With no
    // step it would still show the white of the clearing, and with two it would be back at the
    // white from before its fill; only one step leaves red.
    EXPECT_TRUE(screen->manager->undoStack().empty());
    EXPECT_EQ(Middle(Layer(0)), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(Middle(Layer(1)), (engine::Color32{255, 0, 0, 255}));
}
