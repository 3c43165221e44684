/*
 * Holds the delete button's subscription only between enable and disable; the handler captures
 * this, so it must be removed before the controller goes.
 */
#include "coloring/sprite_coloring/old/HistoryController.h"

#include "coloring/palettes/RightPanelItems.h"

namespace Old::SpriteColoring {

void HistoryController::OnEnabled() {
    _clearHistory = PaintingGame::RightPanelItems::ClearHistoryClicked.Add([this] { ResetHistory(); });
}

void HistoryController::OnDisabled() { _clearHistory.Remove(); }

}  // namespace Old::SpriteColoring
