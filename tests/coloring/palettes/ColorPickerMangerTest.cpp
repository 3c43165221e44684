/*
 * Runs one scenario through the picker manager, with a panel, an older brush and three plates
 * around it. Opening the picker shows the panel and stops the plates from taking pointer hits, a
 * colour change on the panel travels on to the brush, and closing hides the panel and makes the
 * plates hittable again.
 */
#include "coloring/palettes/ColorPickerManger.h"
#include <gtest/gtest.h>
#include "engine/ui/Image.h"
#include "tests/coloring/palettes/PalettesFixture.h"

using ColoringGames::ColorPickerManger;

namespace {

class ColorPickerMangerTest : public palettes_testing::PalettesFixture {};

TEST_F(ColorPickerMangerTest, ShownPickerFeedsTheOlderBrushAndLeavesThePlatesInert) {
    auto* brush = engine::Entity::Create("Brush")->AddComponent<Old::SpriteColoring::BrushController>();
    engine::Canvas* canvas = MakeCanvas("Palette");
    engine::RectTransform* pallet = MakeBox(canvas->transform(), "Plates", {0, 0, 300, 100});
    for (int i = 0; i < 3; ++i) MakePlate(pallet, std::to_string(i), {100.0f * i, 0, 100, 100}, engine::Color::red());
    engine::Entity* pickerObj = engine::Entity::Create<engine::RectTransform>("Picker", canvas->transform());
    auto* panel = pickerObj->AddComponent<engine::ColorPickerPanel>();
    pickerObj->SetActive(false);
    auto* picker = engine::Entity::Create("ColorPicker")->AddComponent<ColorPickerManger>();
    picker->ColorPickerObj = pickerObj;
    picker->colorPallet = pallet;
    // The brush is never handed to the picker: this frame is when the picker finds it, so
    // brushCont can only be read afterwards.
    StepFrames(1);
    EXPECT_EQ(picker->brushCont.get(), brush);

    picker->SetPicker(true);
    StepFrames(1);
    EXPECT_TRUE(pickerObj->activeSelf());
    EXPECT_EQ(panel->title, "Choose Line's color!");
    EXPECT_FALSE(panel->showAlpha);
    EXPECT_EQ(panel->color(), engine::Color::white());
    for (engine::Transform* plate : pallet->children())
        EXPECT_FALSE(plate->entity()->GetComponent<engine::Image>()->raycastTarget);
    // Plate 1 spans x 100 to 200 and y 0 to 100, so this point would hit it if plates still took
    // raycasts.
    EXPECT_FALSE(events->RaycastFirst({150, 50}).isValid());

    panel->onColorChanged.Raise(engine::Color::green());
    EXPECT_EQ(brush->brushColor, engine::Color::green());
    panel->Choose();  // the final choice changes nothing more
    EXPECT_EQ(brush->brushColor, engine::Color::green());

    picker->SetPicker(false);
    EXPECT_FALSE(pickerObj->activeSelf());
    for (engine::Transform* plate : pallet->children())
        EXPECT_TRUE(plate->entity()->GetComponent<engine::Image>()->raycastTarget);
}

}  // namespace
