/*
 * Each enable halts the view before asking the list to schedule its setup.
 */
#include "coloring/palettes/TriggerInfiniteScroll.h"

namespace ColoringGames {

void TriggerInfiniteScroll::OnEnabled() {
    if (scrollRect) scrollRect->StopMovement();
    if (infiniteScroll) infiniteScroll->InitInfiniteScroll();
}

}  // namespace ColoringGames
