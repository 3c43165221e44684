/*
 * Two flags, a press begun over the UI and an open picker, are folded by UpdateBrush into one
 * decision: whether the brush is enabled. OnFrame refreshes the press flag and then applies both.
 * The public methods pass a mode or the picker request on to the brush, and the mode buttons'
 * scale follows the choice.
 */
#include "content/scenes/lab/LineBrushPanel.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace content::lab {
namespace {
constexpr float ChosenScale = 1.18f;
}  // namespace

void LineBrushPanel::OnFirstFrame() {
    ShowMode(false);
    if (picker) {
        engine::Ref<LineBrushPanel> self(this);
        // Bound, so it outlives the brush's RemoveAll when the picker opens.
        picker->onColorChosen.AddBound([self](engine::Color) {
            if (self) self->_pickerOpen = false;
        });
    }
}

void LineBrushPanel::OnFrame() {
    using engine::Input;
    // The place is tested only as the button goes down, so a stroke begun on the paper goes on
    // when it slides over a button.
    if (Input::GetMouseButtonDown(0)) {
        engine::EventSystem* events = engine::EventSystem::current();
        _pressOverUi = events && events->IsPointerOverGameObject();
    } else if (_pressOverUi && !Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) {
        _pressOverUi = false;  // the frame after the release
    }
    UpdateBrush();
}

void LineBrushPanel::UpdateBrush() {
    if (!paintBrush) return;
    const bool on = !_pressOverUi && !_pickerOpen;
    // Acting only on a change means the dot's colour is copied once per switching on, not each
    // frame.
    if (paintBrush->enabled() == on) return;
    paintBrush->SetEnabled(on);
    if (on && paintBrush->pixelRender && paintBrush->lrMat) paintBrush->pixelRender->color = paintBrush->lrMat->color();
}

void LineBrushPanel::ChooseLine() {
    if (paintBrush) paintBrush->StateChange(0);
    ShowMode(false);
}

void LineBrushPanel::ChooseCircle() {
    if (!paintBrush) return;
    paintBrush->StateChange(1);
    // The brush never saw the release on the mode button, which the -1 is there to swallow.
    paintBrush->touchCount = 0;
    ShowMode(true);
}

void LineBrushPanel::ShowMode(bool circle) {
    const engine::Vector3 chosen{ChosenScale, ChosenScale, 1};
    if (lineButton) lineButton->transform()->SetLocalScale(circle ? engine::Vector3::one() : chosen);
    if (circleButton) circleButton->transform()->SetLocalScale(circle ? chosen : engine::Vector3::one());
}

void LineBrushPanel::OpenPicker() {
    if (!paintBrush) return;
    paintBrush->ChooseColorButtonClick();
    _pickerOpen = true;
    // Applied at once, without waiting for the next OnFrame.
    UpdateBrush();
}

}  // namespace content::lab
