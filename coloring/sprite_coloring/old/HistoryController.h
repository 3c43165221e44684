// coloring/sprite_coloring/old/HistoryController.h
//
// Undo and redo of the older engine's strokes: the shared paint history over this engine's parts
// (HistoryControllerOf.h, PaintHistory.h), each stack keeping the last 20 strokes. The painting
// tool panel's undo button calls Undo; while enabled it answers the panel's delete button
// (RightPanelItems::ClearHistoryClicked, raised after the buffers were cleared) with ResetHistory.
#pragma once
#include "coloring/sprite_coloring/HistoryControllerOf.h"
#include "coloring/sprite_coloring/old/InputController.h"
#include "coloring/sprite_coloring/old/Paintable.h"

namespace Old::SpriteColoring {

using HistoryData = SpriteColoringShared::HistoryData<Paintable>;

class HistoryController : public SpriteColoringShared::HistoryControllerOf<InputController, Paintable> {
protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Fresh<engine::Subscription> _clearHistory;
};

}  // namespace Old::SpriteColoring
