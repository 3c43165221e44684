// coloring/VoskBase/GameTemplates/Coloring/Scripts/UnRedoHandler.h
// The undo list of one split picture: every press on one of its parts that commits a state
// records that part's paint layer, and the undo button steps back the layer touched last.
//
// Rules:
// - At most 19 entries: a press that makes the 20th drops the oldest.
// - SetCManager binds the handler to a picture. A different picture starts a new list: the old
//   picture's entries and its recording go, so an undo never reaches a layer of a picture that
//   has been replaced. Binding the same picture again changes nothing.
// - The undo button is bound once, the first time, so one click undoes at most one step.
#pragma once
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PaintUndo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class ColoringMultipleSprites;

class UnRedoHandler : public engine::Behaviour {
public:
    static constexpr size_t MaxEntries = 19;

private:
    engine::Ref<ColoringMultipleSprites> _coloringManger;

public:
    // from the scene content
    engine::Ref<engine::Button> _undoButton;

    UnRedoHandler() = default;

    void SetCManager(ColoringMultipleSprites* cm);
    void Init();
    void OnUndoButtonClick();

    const PaintUndo::Entries& undoStack() const { return _undoStack; }

protected:
    void OnDestroyed() override;

private:
    void Record(engine::PaintManager* layer);

    engine::Fresh<PaintUndo::Entries> _undoStack;
    engine::Fresh<engine::Subscription> _recording;
    engine::Fresh<bool> _undoBound{false};
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
