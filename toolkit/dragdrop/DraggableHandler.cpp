// toolkit/dragdrop/DraggableHandler.cpp
#include "toolkit/dragdrop/DraggableHandler.h"
#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"

namespace Tervane {
namespace {
using Type = Draggable::DragObjectType;
using Drag = Draggable::DragBehaviour;

// A group added here stays on the element after the drag, and later drags reuse it.
void BlockRaycasts(engine::Entity* element, bool block) {
    // Without a group of its own the element would sit under the pointer all the way and take the
    // drop itself.
    element->GetOrAddComponent<engine::CanvasGroup>()->blocksRaycasts = block;
}
}  // namespace

void DraggableHandler::OnEnabled() {
    engine::Ref<DraggableHandler> self = this;
    _subscription = Draggable::OnDraggableEvent.Add(
        [self](engine::Entity* element, Type type, Drag behaviour, engine::PointerEventData& e) {
            // The lambda holds a Ref and tests it on each call, so an event that arrives after the
            // handler is destroyed does nothing.
            if (self) self->OnDraggableEvent(element, type, behaviour, e);
        });
}

void DraggableHandler::OnDisabled() {
    _subscription.Remove();
    // With the subscription gone the end event can no longer arrive, so the drag is finished here.
    // DRAG_STARTED is shared between handlers; only a set _currDragObject shows that this one
    // holds an element.
    if (DRAG_STARTED && _currDragObject) {
        DRAG_STARTED = false;
        EndDrag(_currDragObject.get());
    }
}

void DraggableHandler::OnDraggableEvent(engine::Entity* element, Type type, Drag behaviour,
                                        engine::PointerEventData& e) {
    if (type == Type::DraggerOnAnyWhere || !element) return;
    DRAGOBJECTTYPE = type;
    // All three must match. If pointer 0 drags A, a move of pointer 1 on B fails on the element,
    // and a move of pointer 1 on A fails on the pointer id.
    const bool ours = DRAG_STARTED && _currDragObject.get() == element && _pointerId == e.pointerId;
    switch (behaviour) {
        case Drag::OnBeginDrag:
            // The reference is tested along with the flag because an element destroyed during its
            // drag may never send its end: the flag then stays set, but the empty reference lets
            // the next drag begin.
            if (DRAG_STARTED && _currDragObject) return;   // another finger's drag is under way
            BeginDrag(element, e);
            break;
        case Drag::OnDrag:
            if (ours) element->transform()->SetPosition({e.position.x, e.position.y, 0});
            break;
        case Drag::OnEndDrag:
            // The end of another finger's drag must return before the flag is cleared, or the drag
            // under way would stop following its pointer.
            if (!ours) return;
            DRAG_STARTED = false;
            EndDrag(element);
            break;
        default:
            break;
    }
}

void DraggableHandler::BeginDrag(engine::Entity* element, const engine::PointerEventData& e) {
    engine::Transform* t = element->transform();
    DRAG_STARTED = true;
    // Local position, parent and sibling index all refer to the old container, so they are read
    // before the element is moved into _fakeParent.
    _dragStartPos = t->localPosition();
    _currDragObject = element;
    _startParent = t->parent();
    _startSibling = t->GetSiblingIndex();
    _pointerId = e.pointerId;
    // Without a container the element stays under its own parent and still follows the pointer.
    if (_fakeParent) t->SetParent(_fakeParent.get(), true);
    BlockRaycasts(element, false);
}

void DraggableHandler::EndDrag(engine::Entity* element) {
    engine::Transform* t = element->transform();
    // The parent comes first, since the sibling index and local position set below are relative to
    // it. If the old parent is gone, the element ends up with no parent and the index is skipped.
    t->SetParent(_startParent.get(), false);
    // Its old place among its siblings too, so a laid-out row keeps its order.
    if (_startParent) t->SetSiblingIndex(_startSibling);
    t->SetLocalPosition(_dragStartPos);
    BlockRaycasts(element, true);
    // Clearing this lets the next begin through and keeps a later disable from putting the element
    // back twice.
    _currDragObject = nullptr;
    _startParent = nullptr;
}

}  // namespace Tervane
