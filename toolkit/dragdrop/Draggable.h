// toolkit/dragdrop/Draggable.h
// Marks a UI element as taking part in drag and drop. Every pointer and drag event the event
// system gives the element (begin drag, drag, end drag, drop, enter, exit, up, down, click) is
// raised on one class-wide event with the element, its drag type and which event it was; the
// listeners decide what it means. The element does nothing else itself.
//
// Being a handler of every one of those kinds, the element takes them for itself: a scroll view
// or button above it no longer sees its drags and clicks (the event system stops at the first
// handler up from the hit).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace Tervane {

class Draggable : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IDropHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerDownHandler,
                  public engine::IPointerClickHandler {
public:
    enum class DragObjectType { Button = 0, DraggerOnObject = 1, DraggerOnAnyWhere = 2, ScrollUI = 3 };
    enum class DragBehaviour {
        OnBeginDrag = 0,
        OnDrag = 1,
        OnEndDrag = 2,
        OnDrop = 3,
        OnPointerEnter = 4,
        OnPointerExit = 5,
        OnPointerUp = 6,
        OnPointerDown = 7,
        OnPointerClickHandler = 8,
    };
    using DraggableEvent = engine::Event<engine::Entity*, DragObjectType, DragBehaviour, engine::PointerEventData&>;
    /// A handler: the element, its drag type, the event, and the event system's data for it.
    using OnDraggable = DraggableEvent::Handler;

    static inline DraggableEvent OnDraggableEvent;

    // from the scene content
    DragObjectType _DragType = DragObjectType::Button;
    // Kept for the scene; nothing here reads them.
    bool scrollDrag = false;
    engine::Vector3 startPosition;
    bool _IsDraggable = false;

    static bool IsLeftClick(const engine::PointerEventData& e);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnDrop(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

private:
    void Raise(DragBehaviour behaviour, engine::PointerEventData& e);
};

}  // namespace Tervane
