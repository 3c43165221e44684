/*
 * Turns the raycast result and movement of one pointer into enter, exit, press, click, drag and
 * drop calls on entities. All state between calls lives in the PointerEventData: Press records who
 * took the press and who may drag, Drag may take the press away from the first, and Release
 * finishes both and clears them. Handlers run in the middle of these steps, so the order in which
 * fields are set is visible to them.
 */
#include "engine/ui/PointerProcessor.h"
#include <algorithm>
#include "engine/core/Time.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Finds the nearest ancestor of a, starting at a itself, that b lies under. Null means nothing is
// shared, and the walks in EnterExit then run up to the top of the hierarchy.
Entity* CommonRoot(Entity* a, Entity* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->IsChildOf(t)) return t->entity();
    return nullptr;
}

}  // namespace

void PointerProcessor::EnterExit(PointerEventData& d, Entity* newEnter) {
    if (!newEnter || !d.pointerEnter) {
        // Iterates over a copy, since a handler receives the event data and could change the list.
        // This branch also covers a hovered entity that has gone away: the rest of its chain still
        // gets its exit calls.
        auto hovered = d.hovered;
        for (const Ref<Entity>& h : hovered) EventDispatch::Execute(h.get(), d, &IPointerExitHandler::OnPointerExit);
        d.hovered.clear();
        if (!newEnter) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.get() == newEnter) return;
    Entity* old = d.pointerEnter.get();
    Entity* root = CommonRoot(old, newEnter);
    if (old) {
        // Stops below the shared ancestor, which stays hovered. Moving between two buttons of one
        // panel exits the first and enters the second, and the panel hears nothing.
        for (Transform* t = old->transform(); t && t->entity() != root; t = t->parent()) {
            Entity* e = t->entity();
            EventDispatch::Execute(e, d, &IPointerExitHandler::OnPointerExit);
            std::erase_if(d.hovered, [e](const Ref<Entity>& h) { return !h || h.get() == e; });
        }
    }
    d.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t->entity() != root; t = t->parent()) {
        Entity* e = t->entity();
        EventDispatch::Execute(e, d, &IPointerEnterHandler::OnPointerEnter);
        d.hovered.emplace_back(e);
    }
}

void PointerProcessor::Press(EventSystem& system, PointerEventData& d) {
    Entity* hit = d.pointerCurrentRaycast.entity.get();
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    Entity* selectable = EventDispatch::GetEventHandler<ISelectHandler>(hit);
    // Cleared before the pointer-down handlers run, so a selection they make is kept. Pressing
    // something that cannot be selected also drops the current selection.
    if (selectable != system.currentSelectedGameObject()) system.SetSelectedGameObject(nullptr);

    // A release leaves the pointer over nothing, so a new press may have to send the enter calls
    // before the down call.
    if (d.pointerEnter.get() != hit) EnterExit(d, hit);

    Entity* pressed = EventDispatch::ExecuteHierarchy(hit, d, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = EventDispatch::GetEventHandler<IPointerClickHandler>(hit);

    float now = Time::unscaledTime;
    // Counts up only for a repeat on the same entity soon enough after the previous press; a press
    // that nothing takes starts again at 1.
    if (pressed && pressed == d.lastPress.get() && now - d.clickTime < EventSystem::ClickSeconds) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;

    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    d.lastPress = pressed;
    d.pointerDrag = EventDispatch::GetEventHandler<IDragHandler>(hit);
    // Runs after useDragThreshold was reset above, so a handler that clears it affects this press
    // only.
    if (d.pointerDrag)
        EventDispatch::Execute(d.pointerDrag.get(), d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerProcessor::Release(PointerEventData& d, bool canceled) {
    Entity* hit = d.pointerCurrentRaycast.entity.get();
    EventDispatch::Execute(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
    if (!canceled) {
        Entity* clickHandler = EventDispatch::GetEventHandler<IPointerClickHandler>(hit);
        // A click needs the release to resolve to the same handler that took the press. Drop is
        // tried only when there was no click, and it comes before the end-drag call. A canceled
        // release skips both but still sends up and end-drag.
        if (d.pointerPress && d.pointerPress.get() == clickHandler && d.eligibleForClick)
            EventDispatch::Execute(d.pointerPress.get(), d, &IPointerClickHandler::OnPointerClick);
        else if (d.pointerDrag && d.dragging)
            EventDispatch::ExecuteHierarchy(hit, d, &IDropHandler::OnDrop);
    }
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    if (d.pointerDrag && d.dragging) EventDispatch::Execute(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
    d.dragging = false;
    d.pointerDrag = nullptr;
    EnterExit(d, nullptr);
}

void PointerProcessor::Drag(PointerEventData& d, float threshold) {
    if (!d.pointerDrag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        // Compares the whole distance from the press point, so slow drags add up over frames. With
        // a threshold of 10, an offset of (6, 8) gives 100 >= 100 and starts the drag.
        bool far = !d.useDragThreshold || (d.position - d.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!far) return;
        EventDispatch::Execute(d.pointerDrag.get(), d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
    }
    // When another entity owns the drag, such as a scroll view around a button, the pressed one
    // gets its up call now and can no longer be clicked. If both are the same entity, the press
    // stays.
    if (d.pointerPress != d.pointerDrag) {
        EventDispatch::Execute(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    EventDispatch::Execute(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

}  // namespace engine
