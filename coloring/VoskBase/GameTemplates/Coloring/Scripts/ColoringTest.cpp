/*
 * Changes the brush of a ColoringManager by writing straight into its CurrentBrushData, or
 * switches its tool through SetIsBucketColoring. The ColoringManager reference must be set, as no
 * method tests it.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringTest.h"

#include <stdexcept>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringManager.h"

namespace VoskBase::Core::GameTemplates::Coloring {

void ColoringTest::ChangeColor(int color) {
    engine::Color c;
    switch (color) {
        case 0: c = engine::Color::red(); break;
        case 1: c = engine::Color::green(); break;
        case 2: c = engine::Color::blue(); break;
        // Thrown before the brush data is touched, so a bad number leaves the old brush whole.
        default: throw std::out_of_range("color");
    }
    BrushData& data = ColoringManager->CurrentBrushData;
    data.BrushColor = c;
    data.BrushSize = 0.5f;
    data.UsePattern = false;
}

void ColoringTest::ChangeBrush(int brush) { ColoringManager->SetIsBucketColoring(brush == 1); }

// BrushSize is left alone, so the size set by an earlier ChangeColor stays in force.
void ColoringTest::UseTexture() {
    BrushData& data = ColoringManager->CurrentBrushData;
    data.BrushColor = engine::Color::white();
    data.UsePattern = true;
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
