// content/scenes/lab/LineBrushPanel.h
// The buttons of the "Line Brush" lab game around the line brush: line or circle mode (the chosen
// one stands out), the colour picker, clear.
//
// The line brush reads the pointer itself, everywhere on the screen. So that a press on a button
// draws nothing (no stray dot under the button, no circle tap), the panel, which runs before the
// brush on the same entity, switches the brush off from a press that starts over the UI until
// the frame after its release, and keeps it off while the picker is open. Switched on again,
// the brush's dot takes the colour of its lines again (switching off untints it).
#pragma once
#include "coloring/palettes/PaintBrush.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPickerPanel.h"

namespace content::lab {

class LineBrushPanel : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<ColoringGames::PaintBrush> paintBrush;
    engine::Ref<engine::ColorPickerPanel> picker;
    engine::Ref<engine::Button> lineButton, circleButton;

    void ChooseLine();
    void ChooseCircle();
    void OpenPicker();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowMode(bool circle);
    void UpdateBrush();

    bool _pressOverUi = false;
    bool _pickerOpen = false;
};

}  // namespace content::lab
