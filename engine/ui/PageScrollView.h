// A view that shows one page at a time: the pages are the active children of content, laid side
// by side (horizontal) or stacked (vertical) by a layout group or by hand.
//
// - currentPage() is the page shown (or being snapped to). GoToPage(i) clamps i to the pages,
//   raises onPageChanged(i) inside the call when the page changes, and snaps the content there
//   with an ease-out over snapDuration (unscaled time), or at once without animate.
// - Dragging moves the content with the pointer (resisting past the first and last page). On
//   release the page turns when the drag covered more than swipeThreshold of a page, or was
//   flung faster than flingVelocity (viewport units per second) that way; else it snaps back.
// - A page is "at" the view when its centre sits on the viewport's centre.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class PageScrollView : public Behaviour,
                       public IInitializePotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    PageScrollView() = default;

    Ref<RectTransform> content;
    /// Null: this entity's rect.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    int startPage = 0;
    float swipeThreshold = 0.2f;
    float flingVelocity = 800;
    float snapDuration = 0.3f;
    WidgetEvent<int> onPageChanged;

    int currentPage() const { return _page; }
    int pageCount() const;
    void GoToPage(int index, bool animate = true);
    void NextPage() { GoToPage(_page + 1); }
    void PreviousPage() { GoToPage(_page - 1); }
    bool isSnapping() const { return _snapping; }
    bool isDragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    RectTransform* viewRect() const;
    RectTransform* Page(int index) const;
    /// The content position along the axis that centres the page.
    float TargetFor(int index) const;
    int axis() const { return horizontal ? 0 : 1; }
    float pageSize() const;
    void SetContentAxis(float v);

    int _page = 0;
    Fresh<bool> _dragging{false};
    Fresh<bool> _snapping{false};
    Fresh<float> _snapFrom{0}, _snapTo{0}, _snapTime{0};
    Fresh<float> _dragStartLocal{0}, _contentStart{0}, _lastLocal{0};
    Fresh<float> _velocity{0};
};

}  // namespace engine
