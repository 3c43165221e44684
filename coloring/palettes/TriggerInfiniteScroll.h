// Starts its wrapping list every time its object is enabled, with the view's velocity zeroed
// first, so the list is set up 0.2 s after each enable.
#pragma once
#include "coloring/palettes/UI_InfiniteScroll.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/ScrollRect.h"

namespace ColoringGames {

class TriggerInfiniteScroll : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<UI::Scripts::InfiniteScrolling::UI_InfiniteScroll> infiniteScroll;

protected:
    void OnEnabled() override;
};

}  // namespace ColoringGames
