// coloring/VoskBase/GameTemplates/Coloring/Scripts/ParallaxColoringHost.cpp
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ParallaxColoringHost.h"
#include "app/framework/SceneHandler.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/TapToFillControls.h"
#include "engine/core/Time.h"
#include "engine/paint/PaintManager.h"

namespace VoskBase::Core::GameTemplates::Coloring {

void ParallaxColoringHost::OnEnabled() {
    _plateSubscription = TapToFill::ListenToPlates(*this, &ParallaxColoringHost::_layers, &currentMode);
    engine::Ref<ParallaxColoringHost> self(this);
    // The handler holds a Ref to this host and tests it, so a back press after the host is gone
    // does nothing.
    _backSubscription = VazeDuzOzadiv::SceneHandler::OnBackPressed.Add([self] { if (self) self->SaveChanged(); });
}

void ParallaxColoringHost::OnDisabled() {
    _plateSubscription.value().Remove();
    _backSubscription.value().Remove();
}

// The four per-layer vectors share the index of _layers. OnFrame and SaveChanged loop over _saves,
// so they have nothing to visit until it is sized here.
void ParallaxColoringHost::OnFirstFrame() {
    TapToFill::SetUp(*this, &ParallaxColoringHost::_layers, currentMode, _undoStack, _redoStack, MaxUndoEntries);
    const size_t n = _layers.size();
    _savedEdits = std::vector<uint64_t>(n, 0);
    _seenEdits = std::vector<uint64_t>(n, 0);
    _changedAt = std::vector<float>(n, 0.0f);
    _saves = std::vector<engine::RoutineHandle>(n);
    // The loader scene in front waits for this.
    StartRoutine(TapToFill::CheckLoad(TapToFill::AsPictures(_layers)));
    if (camera) {
        // The starting size and distance are the baseline for OnLateFrame, so later sizes are
        // computed from them and no error builds up from frame to frame.
        _homeSize = camera->orthographicSize;
        _homeDistance = pictureZ - camera->transform()->position().z;
    }
}

void ParallaxColoringHost::OnLateFrame() {
    if (!camera || !camera->orthographic || _homeDistance <= 0) return;
    const float distance = pictureZ - camera->transform()->position().z;
    // The size scales with distance: a home size of 5 at distance 10 becomes 2 when the camera is
    // 4 away. A camera on or behind the plane keeps its last size.
    if (distance > 0) camera->orthographicSize = _homeSize * distance / _homeDistance;
}

// The _steps count is shared by the layers, so one undo or redo raises the count of each of them.
// A null layer yields the steps alone.
uint64_t ParallaxColoringHost::Edits(size_t layer) const {
    const ColoringMultipleSpritesParallax* l = _layers[layer].get();
    uint64_t edits = _steps;
    if (!l) return edits;
    for (const engine::Ref<engine::PaintManager>& paint : l->PaintManagers())
        if (paint && paint->initialized()) edits += paint->undo().committed();
    return edits;
}

void ParallaxColoringHost::OnFrame() {
    for (size_t i = 0; i < _saves.value().size(); ++i) {
        const uint64_t edits = Edits(i);
        // A further change restarts the rest period: edits at 10.0 and 10.5 seconds are saved from
        // 11.25 on, not from 10.75.
        if (edits != _seenEdits.value()[i]) {
            _seenEdits.value()[i] = edits;
            _changedAt.value()[i] = engine::Time::unscaledTime;
        }
        if (edits != _savedEdits.value()[i] && engine::Time::unscaledTime - _changedAt.value()[i] >= RestSeconds)
            StartSave(i);
    }
}

void ParallaxColoringHost::SaveChanged() {
    for (size_t i = 0; i < _saves.value().size(); ++i)
        if (Edits(i) != _savedEdits.value()[i]) StartSave(i);
}

void ParallaxColoringHost::StartSave(size_t layer) {
    ColoringMultipleSpritesParallax* l = _layers[layer].get();
    // Returning here leaves _savedEdits as it was, so the layer still counts as changed and
    // OnFrame tries again on a later frame.
    if (!l || !l->_loadComplete || _saves.value()[layer].IsRunning()) return;
    // The count is noted before the routine starts, so paint added during the save makes the
    // counts differ again.
    _savedEdits.value()[layer] = Edits(layer);
    // Run on the layer, so a save ends with its layer.
    _saves.value()[layer] = l->StartRoutine(l->SaveTextureToFile());
}

void ParallaxColoringHost::toggleMode() {
    currentMode = TapToFill::Toggled(currentMode);
    TapToFill::ShowPalettes(_colorPalette.get(), _texturePalette.get(), currentMode);
}

void ParallaxColoringHost::OnUndoButtonClick() {
    // Only a step that took effect is counted, so pressing the button with nothing to undo causes
    // no save.
    if (PaintUndo::Undo(_undoStack, &_redoStack.value())) ++_steps;
}

void ParallaxColoringHost::OnRedoButtonClick() {
    if (PaintUndo::Redo(_undoStack, _redoStack)) ++_steps;
}

void ParallaxColoringHost::SaveTexture() {
    // Noting the counts up front keeps the rest timer from saving the same edits again, while
    // paint added after this point still counts as a change.
    for (size_t i = 0; i < _savedEdits.value().size(); ++i) _savedEdits.value()[i] = Edits(i);
    engine::Routine saving = TapToFill::SaveAll(
        {anim, _saveButton, _saveText, _saveFailedText}, TapToFill::AsPictures(_layers),
        [](PartsColoringBase& layer) { return static_cast<ColoringMultipleSpritesParallax&>(layer).SaveTextureToFile(); });
    StartRoutine(std::move(saving));
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
