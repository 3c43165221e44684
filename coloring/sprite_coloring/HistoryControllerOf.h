// coloring/sprite_coloring/HistoryControllerOf.h
//
// The paint history component of a sprite-painting engine, written once for both: each engine's
// HistoryController is this over its InputController and Paintable (see PaintHistory.h for the
// stacks). From creation to destruction it snapshots the active part on every stroke start
// (InputT::OnFoundPaintable, raised before the stroke's first stamp is drawn); destruction
// releases every copy.
#pragma once
#include "coloring/sprite_coloring/PaintHistory.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"

namespace SpriteColoringShared {

template <class InputT, class PaintableT>
class HistoryControllerOf : public engine::Behaviour {
public:
    using History = PaintHistory<PaintableT>;

    // from the scene content
    engine::Ref<InputT> inputController;

    void Undo() { _history.Undo(); }
    void Redo() { _history.Redo(); }
    void ResetHistory() { _history.ResetHistory(); }

    const History& history() const { return _history; }

protected:
    void OnCreated() override {
        _found = InputT::OnFoundPaintable.Add([this] { OnFoundPaintable(); });
    }
    void OnDestroyed() override {
        _found.Remove();
        _history.ResetHistory();
    }

private:
    void OnFoundPaintable() {
        if (inputController) _history.Snapshot(inputController->ActivePaintable());
    }

    engine::Fresh<History> _history;
    engine::Fresh<engine::Subscription> _found;
};

}  // namespace SpriteColoringShared
