/*
 * Saves the painting at two kinds of moment: when the brush's canvas goes from dirty to clean,
 * watched in OnLateFrame, and on back or quit, through Keep.
 */
#include "content/scenes/lab/WatercolorPanel.h"

#include "app/framework/SceneHandler.h"
#include "coloring/watercolor/PaintableSaveLoad.h"
#include "coloring/watercolor/WaterShaders.h"

namespace content::lab {

void WatercolorPanel::OnEnabled() {
    engine::Ref<WatercolorPanel> self(this);
    _backSub = VazeDuzOzadiv::SceneHandler::OnBackPressed.Add([self] {
        if (self) self->Keep();
    });
}

void WatercolorPanel::OnDisabled() { _backSub.value().Remove(); }

void WatercolorPanel::OnAppQuit() { Keep(); }

void WatercolorPanel::OnLateFrame() {
    if (!brush) return;
    const bool dirty = brush->IsCanvasDirty();
    // The brush has just dried the picture.
    if (_wasDirty && !dirty && paintable && paintable->PaintableSaveLoad()) paintable->PaintableSaveLoad()->SavePNG();
    _wasDirty = dirty;
}

void WatercolorPanel::Keep() {
    if (!paintable || !paintable->IsInitialized()) return;
    // The wet layer is fixed before the save, as the PNG holds only dry paint.
    if (!ColoringGames::WaterShaders::IsEmpty(paintable->WetRect()) && paintable->ActivePigment()) paintable->FixWetLayer();
    if (paintable->PaintableSaveLoad()) paintable->PaintableSaveLoad()->SavePNG();
    // Otherwise the next late frame could take this drying for the brush's own and save again.
    _wasDirty = false;
}

}  // namespace content::lab
