// coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringGameManager.cpp
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringGameManager.h"
#include "app/foundation/selection/GameSelectionManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/TapToFillControls.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Scene.h"

namespace VoskBase::Core::GameTemplates::Coloring {

namespace {
// currentMode is static and outlives any one manager, so a reset has to put it back to the colour
// mode explicitly.
const engine::ResetEntry reset{"coloring.game-manager", engine::ResetPhase::Settings,
                               [] { ColoringGameManager::currentMode = TapToFill::ColorMode; }};
}  // namespace

void ColoringGameManager::OnEnabled() {
    if (!_currentSelected) return;
    // The listener gets the address of currentMode, not a copy; being static, the variable stays
    // valid whatever happens to this object.
    _plateSubscription = TapToFill::ListenToPlates(*this, &ColoringGameManager::_coloringManger, &currentMode);
}

void ColoringGameManager::OnDisabled() { _plateSubscription.value().Remove(); }

void ColoringGameManager::OnFirstFrame() {
    if (!_currentSelected) return;
    // The load check starts only once this set-up call has returned.
    TapToFill::SetUp(*this, &ColoringGameManager::_coloringManger, currentMode, _undoStack, _redoStack, MaxUndoEntries);
    StartRoutine(checkLoad());
}

void ColoringGameManager::toggleMode() {
    // Switched first, because ShowPalettes is handed the new mode.
    currentMode = TapToFill::Toggled(currentMode);
    TapToFill::ShowPalettes(_colorPalette.get(), _texturePalette.get(), currentMode);
}

void ColoringGameManager::SnapTo(engine::ScrollRect* scroll) { TapToFill::SnapTo(scroll, selectorRect.get()); }

void ColoringGameManager::OnUndoButtonClick() {
    // Logs the size before the undo takes effect.
    engine::Log::Info(std::to_string(_undoStack.value().size()));
    PaintUndo::Undo(_undoStack, &_redoStack.value());
}

void ColoringGameManager::OnRedoButtonClick() { PaintUndo::Redo(_undoStack, _redoStack); }

void ColoringGameManager::SaveTexture() { StartRoutine(SaveAllTexture()); }

void ColoringGameManager::ReloadScene() {
    // Loads the active scene again by its build index; the static currentMode is not touched here.
    engine::SceneManager::LoadSceneAsync(engine::SceneManager::GetActiveScene().buildIndex());
}

engine::Routine ColoringGameManager::SaveAllTexture() {
    // The page's thumbnail, under the name a picture reads back when it opens.
    const std::string folder = AppShell::ToString(AppShell::GameSelectionManager::ColoringSelectedCategory);
    // Index 7 gives "7_512". Both names are read before the wait, so a selection that changes
    // during the save does not redirect it.
    const std::string file = std::to_string(AppShell::GameSelectionManager::ColoringStickerIndex) + "_512";
    // Built before the co_await: see "Waits that capture" in engine/core/Routine.h.
    engine::Routine saving = TapToFill::SaveAll(
        {anim, _saveButton, _saveText, _saveFailedText}, TapToFill::AsPictures(_coloringManger),
        [folder, file](PartsColoringBase& picture) {
            // The cast holds because the pictures come from _coloringManger, whose elements are
            // all ColoringMultipleSprites. The names are captured by value, so the callback does
            // not depend on this routine's locals.
            return static_cast<ColoringMultipleSprites&>(picture).SaveTextureToFile(folder, file);
        });
    co_await saving;
}

engine::Routine ColoringGameManager::checkLoad() {
    engine::Routine loading = TapToFill::CheckLoad(TapToFill::AsPictures(_coloringManger));
    co_await loading;
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
