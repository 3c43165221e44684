/*
 * Recycles the items of a scroll view so the list seems endless. Drag and wheel handlers record
 * the direction in positiveDrag, and OnViewScroll uses it to pick the edge item that is leaving.
 * Once that item is far enough out, it is placed beyond the opposite end and given that end's
 * sibling index. The vertical list judges this by the scrollbar's value, the horizontal one by
 * world positions. Each step moves at most one item.
 */
#include "coloring/palettes/InfiniteScroll.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace ColoringGames {
namespace {
// Scrollbar values past which the vertical list's edge item has left the view.
constexpr float ForwardEnd = 1.0f;
constexpr float BackwardEnd = 0.2f;
constexpr const char* Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

engine::Transform* InfiniteScroll::Content() const {
    return scrollContent ? scrollContent->transform() : nullptr;
}

// Without a ScrollRect or content nothing is configured. The axes come from the content, and
// unrestricted movement lets the view scroll on past the content's bounds.
void InfiniteScroll::OnFirstFrame() {
    scrollRect = GetComponent<engine::ScrollRect>();
    if (!scrollRect || !scrollContent) return;
    scrollRect->vertical = scrollContent->Vertical();
    scrollRect->horizontal = scrollContent->Horizontal();
    scrollRect->movementType = engine::ScrollRect::MovementType::Unrestricted;
}

void InfiniteScroll::OnBeginDrag(engine::PointerEventData& e) { lastDragPosition = e.position; }

void InfiniteScroll::OnDrag(engine::PointerEventData& e) {
    const bool vertical = scrollContent && scrollContent->Vertical();
    // Positive means up or right. A drag event with no movement along the axis counts as negative.
    positiveDrag = vertical ? e.position.y > lastDragPosition.y : e.position.x > lastDragPosition.x;
    lastDragPosition = e.position;
}

void InfiniteScroll::OnScroll(engine::PointerEventData& e) {
    const bool vertical = scrollContent && scrollContent->Vertical();
    // The wheel's y drives both axes with opposite signs: a positive delta is positive for a
    // vertical list and negative for a horizontal one.
    positiveDrag = vertical ? e.scrollDelta.y > 0 : e.scrollDelta.y < 0;
    engine::Log::Info(engine::Str("drag: ", Bool(positiveDrag)));
}

void InfiniteScroll::OnViewScroll() {
    if (scrollContent && scrollContent->Vertical()) {
        VerticalStep();
        engine::Log::Info(engine::Str("scroll value: ", scrollbar ? scrollbar->value() : 0.0f));
    } else {
        HorizontalStep();
    }
}

// The children run from bottom to top: on an upward drag the last one is the edge item and goes
// below the first, and on a downward drag the reverse.
void InfiniteScroll::VerticalStep() {
    engine::Transform* content = Content();
    if (!content || content->childCount() == 0 || !scrollbar) return;
    const int last = content->childCount() - 1;
    const int edge = positiveDrag ? last : 0;
    engine::Log::Info(engine::Str("CurrItemIndex: ", edge));
    const float value = scrollbar->value();
    // The item moves only with the value above 1 on a positive drag, or below 0.2 on a negative
    // one.
    if (positiveDrag ? !(value > ForwardEnd) : !(value < BackwardEnd)) {
        engine::Log::Info("Return ");
        return;
    }
    engine::Transform* item = content->GetChild(edge);
    const int otherIndex = positiveDrag ? 0 : last;
    engine::Transform* other = content->GetChild(otherIndex);
    const float h = scrollContent->ChildHeight(), spacing = scrollContent->ItemSpacing();
    const engine::Vector3 o = other->position();
    // With a height of 100, spacing 10 and the other end at y = 0, the item goes to -150 + 10 =
    // -140 on a positive drag and to 140 on a negative one.
    const float y = positiveDrag ? o.y - 1.5f * h + spacing : o.y + 1.5f * h - spacing;
    item->SetPosition({o.x, y, 0});
    engine::Log::Info("Reached ");
    // Taking the other end's index keeps sibling order equal to screen order, which the next step
    // relies on to find its edge item.
    item->SetSiblingIndex(otherIndex);
}

// The item's inner edge must pass the view's edge by outOfBoundsThreshold. For a view 800 wide
// centred at 0, items 100 wide and a threshold of 20, that means x above 470 on a positive drag or
// below -470 on a negative one.
bool InfiniteScroll::ReachedThreshold(engine::Transform* item) const {
    if (!item || !scrollContent) return false;
    const float half = scrollContent->ChildWidth() / 2;
    const float x = transform()->position().x, viewHalf = scrollContent->Width() / 2;
    if (positiveDrag) return item->position().x - half > x + viewHalf + outOfBoundsThreshold;
    return item->position().x + half < x - viewHalf - outOfBoundsThreshold;
}

// Same scheme along x, with the children running left to right; no scrollbar is needed here.
void InfiniteScroll::HorizontalStep() {
    engine::Transform* content = Content();
    if (!content || content->childCount() == 0) return;
    const int last = content->childCount() - 1;
    engine::Transform* item = content->GetChild(positiveDrag ? last : 0);
    if (!ReachedThreshold(item)) return;
    const int otherIndex = positiveDrag ? 0 : last;
    engine::Transform* other = content->GetChild(otherIndex);
    const float w = scrollContent->ChildWidth(), spacing = scrollContent->ItemSpacing();
    const engine::Vector3 o = other->position();
    const float x = positiveDrag ? o.x - 1.5f * w + spacing : o.x + 1.5f * w - spacing;
    item->SetPosition({x, o.y, 0});
    item->SetSiblingIndex(otherIndex);
}

// Changes sibling order only and sets no positions. Values from 0.1 to 1 leave the order as it is.
void InfiniteScroll::TestingWithIndex() {
    engine::Log::Info("enter: ");
    engine::Transform* content = Content();
    if (!content || content->childCount() == 0 || !scrollbar) return;
    if (scrollbar->value() < 0.1f) {
        engine::Log::Info("oublt: ");
        content->GetChild(0)->SetAsLastSibling();
    } else if (scrollbar->value() > 1) {
        content->GetChild(content->childCount() - 1)->SetAsFirstSibling();
    }
}

}  // namespace ColoringGames
