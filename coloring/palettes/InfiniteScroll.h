// Turns the scroll view on its entity into a wrap-around list: on each wrap step the edge item
// in the direction of the last drag, once it has left the view, moves to the other end.
//
// The wrap step (OnViewScroll) runs when the palette strip's ScrollDetect passes a drag on; the
// pointer events here only record the drag's direction.
#pragma once
#include "coloring/palettes/ScrollContent.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace ColoringGames {

class InfiniteScroll : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IScrollHandler {
public:
    // from the scene content
    engine::Ref<ScrollContent> scrollContent;
    engine::Ref<engine::Scrollbar> scrollbar;
    /// World units an edge item must pass beyond the view before it wraps.
    float outOfBoundsThreshold = 0;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Vector2 lastDragPosition;
    bool positiveDrag = false;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;

    /// One wrap step.
    void OnViewScroll();
    /// Whether the item has left the view in the direction of the last drag (horizontal lists).
    bool ReachedThreshold(engine::Transform* item) const;
    /// A bare wrap step on the scrollbar value; nothing calls it.
    void TestingWithIndex();

protected:
    void OnFirstFrame() override;

private:
    void VerticalStep();
    void HorizontalStep();
    engine::Transform* Content() const;
};

}  // namespace ColoringGames
