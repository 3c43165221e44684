/*
 * Shows or hides the picker and rewires its listeners on each showing, so its colours reach the
 * brush controller found on the first frame. Hiding leaves the listeners attached and lets the
 * plates take taps again.
 */
#include "coloring/palettes/ColorPickerManger.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace ColoringGames {

void ColorPickerManger::OnFirstFrame() {
    brushCont = engine::FindFirst<Old::SpriteColoring::BrushController>();
    if (!brushCont) engine::Log::Warning("ColorPickerManger: no older brush controller in the scene");
}

void ColorPickerManger::SetPicker(bool show) {
    if (ColorPickerObj) {
        ColorPickerObj->SetActive(show);
        // The true argument asks for inactive children too, so a panel on a disabled child is
        // still found.
        auto* panel = ColorPickerObj->GetComponentInChildren<engine::ColorPickerPanel>(true);
        if (show && panel) {
            panel->startColor = engine::Color::white();
            panel->title = PickerTitle;
            panel->showAlpha = false;
            // A panel that is already built gets the start colour set directly.
            if (panel->built()) panel->SetColor(panel->startColor);
            // Emptied first; otherwise each showing would add another pair of listeners and repeat
            // the calls.
            panel->onColorChanged.RemoveAll();
            panel->onColorChosen.RemoveAll();
            // The panel may outlive this manager.
            engine::Ref<ColorPickerManger> self = this;
            panel->onColorChanged.Add([self](engine::Color c) { if (self) self->SetBrushColor(c); });
            panel->onColorChosen.Add([self](engine::Color c) { if (self) self->OnEnd(c); });
        }
    }
    if (!colorPallet) return;
    for (engine::Transform* plate : colorPallet->children())
        if (auto* g = plate->entity()->GetComponent<engine::Graphic>()) g->raycastTarget = !show;
}

void ColorPickerManger::SetBrushColor(engine::Color color) {
    if (brushCont) brushCont->SetBrushColor(color);
}

}  // namespace ColoringGames
