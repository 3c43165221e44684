// Answers the event system's pointer events on its entity with callback lists set up in the scene
// or by code: each entry names one kind of event and holds the callbacks it runs, in order, with
// the event's data (screen position, press position, the entities involved).
//
// Rules:
// - It is a handler of every pointer event kind, whether or not it has an entry for it, so it
//   takes those events for its entity: a parent's handler of the same kind is not reached through
//   it (the event system stops at the first handler up from the hit).
// - Entries of the same kind all run, in the order of the list; a callback that throws is logged
//   and the others still run. A callback may add entries; they answer from the next event on.
// - A clone starts with the same entries and their content-bound callbacks (AddBound) only, as
//   any engine::Event copies.
// - Entries never move once added (a deque), so adding one never disturbs the callbacks of
//   another, and a reference from GetOrAdd stays good.
#pragma once
#include <deque>
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/core/Event.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
};

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    using TriggerEvent = Event<PointerEventData&>;

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    EventTrigger() = default;

    // from the scene content
    std::deque<Entry> triggers;

    /// The entry of that kind, added at the end when there is none.
    Entry& GetOrAdd(EventTriggerType id);

    void OnPointerEnter(PointerEventData& e) override { Execute(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Execute(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Execute(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Execute(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Execute(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Execute(EventTriggerType::Scroll, e); }

private:
    void Execute(EventTriggerType id, PointerEventData& e);
};

}  // namespace engine
