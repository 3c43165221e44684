// coloring/VoskBase/GameTemplates/Coloring/Scripts/UnRedoHandler.cpp
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/UnRedoHandler.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"

namespace VoskBase::Core::GameTemplates::Coloring {

// The same picture is left alone only while its recording is active; without one the call goes
// through, clears the list and binds again.
void UnRedoHandler::SetCManager(ColoringMultipleSprites* cm) {
    if (cm == _coloringManger.get() && _recording.value().active()) return;
    // Must go before the new picture is set: a press on the old one would otherwise be judged by
    // the new picture's PressCommits and put an old layer on the list.
    _recording.value().Remove();
    _undoStack.value().clear();
    _coloringManger = cm;
    Init();
}

void UnRedoHandler::Init() {
    if (ColoringMultipleSprites* cm = _coloringManger.get()) {
        engine::Ref<UnRedoHandler> self(this);
        _recording = cm->OnPointerDown.Add([self](engine::PaintManager* layer) {
            if (self) self->Record(layer);
        });
    }
    // Without a button the flag stays false, so a later Init can still bind one.
    if (!_undoBound && _undoButton) {
        _undoBound = true;
        engine::Ref<UnRedoHandler> self(this);
        _undoButton->onClick.Add([self] {
            if (self) self->OnUndoButtonClick();
        });
    }
}

// Keeps no redo list, hence the null here and in OnUndoButtonClick: a step undone cannot be
// brought back.
void UnRedoHandler::Record(engine::PaintManager* layer) {
    if (!_coloringManger || !_coloringManger->PressCommits()) return;
    PaintUndo::Record(_undoStack, nullptr, layer, MaxEntries);
}

void UnRedoHandler::OnUndoButtonClick() { PaintUndo::Undo(_undoStack, nullptr); }

void UnRedoHandler::OnDestroyed() { _recording.value().Remove(); }

}  // namespace VoskBase::Core::GameTemplates::Coloring
