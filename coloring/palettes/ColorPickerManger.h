// The free colour picker of the older brush: while it is shown the palette's plates take no taps
// and every colour the child picks goes straight to the older brush controller.
#pragma once
#include "coloring/sprite_coloring/old/BrushController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/ColorPickerPanel.h"

namespace ColoringGames {

class ColorPickerManger : public engine::Behaviour {
public:
    static constexpr const char* PickerTitle = "Choose Line's color!";

    // from the scene content
    /// The picker panel's object (a ColorPickerPanel on it or below it).
    engine::Ref<engine::Entity> ColorPickerObj;
    /// The parent of the palette plates.
    engine::Ref<engine::Transform> colorPallet;
    engine::Ref<Old::SpriteColoring::BrushController> brushCont;

    void SetPicker(bool show);
    void SetBrushColor(engine::Color color);
    void OnEnd(engine::Color) {}

protected:
    void OnFirstFrame() override;
};

}  // namespace ColoringGames
