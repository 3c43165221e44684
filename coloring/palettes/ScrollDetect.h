// Watches a palette strip: a drag or a wheel scroll starts "scrolling", and the first frame in
// which the view moves slower than 1 unit a second ends it and raises isScrolling 0.05 s later
// (listeners then read the plate that came to rest under the magnifier).
#pragma once
#include "coloring/palettes/InfiniteScroll.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace ColoringGames {

class ScrollDetect : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IScrollHandler {
public:
    static constexpr float RestSpeed = 1.0f;
    static constexpr float RestDelaySeconds = 0.05f;

    bool scrolling = false;
    // from the scene content
    engine::Ref<engine::ScrollRect> contentSR;
    float velocity = 0;
    static inline engine::Event<> isScrolling;
    engine::Ref<ColoringGames::InfiniteScroll> InfiniteScroll;

    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;
    void BeginScrolling() { scrolling = true; }
    void IsScrolling();

protected:
    void OnFrame() override;
};

}  // namespace ColoringGames
