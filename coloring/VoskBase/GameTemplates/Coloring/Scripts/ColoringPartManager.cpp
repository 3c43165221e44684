// coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringPartManager.cpp
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringPartManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/TapToFillControls.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintManager.h"

namespace VoskBase::Core::GameTemplates::Coloring {

void ColoringPartManager::OnEnabled() {
    _plateSubscription = TapToFill::ListenToPlates(*this, &ColoringPartManager::_coloringPartManger, &currentMode);
}

void ColoringPartManager::OnDisabled() { _plateSubscription.value().Remove(); }

void ColoringPartManager::OnFirstFrame() {
    TapToFill::SetUp(*this, &ColoringPartManager::_coloringPartManger, currentMode, _undoStack, _redoStack, MaxUndoEntries);
    StartRoutine(checkLoad());
}

void ColoringPartManager::toggleMode() {
    currentMode = TapToFill::Toggled(currentMode);
    TapToFill::ShowPalettes(_colorPalette.get(), _texturePalette.get(), currentMode);
}

void ColoringPartManager::SnapTo(engine::ScrollRect* scroll) { TapToFill::SnapTo(scroll, selectorRect.get()); }

// Only a layer that can step back does: PaintUndo::Undo uses up an entry that cannot.
void ColoringPartManager::OnUndoButtonClick() { PaintUndo::Undo(_undoStack, &_redoStack.value()); }

void ColoringPartManager::OnRedoButtonClick() { PaintUndo::Redo(_undoStack, _redoStack); }

void ColoringPartManager::SaveTexture() { StartRoutine(SaveAllTexture()); }

void ColoringPartManager::ReloadScene() {
    for (const engine::Ref<ColoringIndividualPart>& picture : _coloringPartManger) {
        if (!picture) continue;
        engine::Transform* t = picture->transform();
        // The last child is the line art, never painted.
        for (int i = 0; i + 1 < t->childCount(); ++i)
            if (auto* paint = t->GetChild(i)->entity()->GetComponent<engine::PaintManager>())
                paint->tools().FillWithColor(engine::Color::white());
    }
}

// The plate's name is its number in the palette; nothing here needs it, so it is not read (a
// name that is not a number would otherwise stop the handler before anything is applied).
engine::Routine ColoringPartManager::SaveAllTexture() {
    // Built before the co_await: see "Waits that capture" in engine/core/Routine.h.
    engine::Routine saving = TapToFill::SaveAll(
        {anim, _saveButton, _saveText, _saveFailedText}, TapToFill::AsPictures(_coloringPartManger),
        [](PartsColoringBase& picture) { return static_cast<ColoringIndividualPart&>(picture).SaveTextureToFile(); });
    co_await saving;
}

engine::Routine ColoringPartManager::checkLoad() {
    engine::Routine loading = TapToFill::CheckLoad(TapToFill::AsPictures(_coloringPartManger));
    co_await loading;
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
