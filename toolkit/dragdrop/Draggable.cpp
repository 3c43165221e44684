// toolkit/dragdrop/Draggable.cpp
#include "toolkit/dragdrop/Draggable.h"

namespace Tervane {

// Raise does not filter by button: right and middle drags reach the listeners too, and one that
// wants left only has to call this itself.
bool Draggable::IsLeftClick(const engine::PointerEventData& e) {
    return e.button == engine::PointerEventData::InputButton::Left;
}

void Draggable::Raise(DragBehaviour behaviour, engine::PointerEventData& e) {
    // The drag type is read at each event, so a change during a drag shows in the next one. The
    // event data goes by reference: what one listener changes in it, the listeners after it see.
    if (!OnDraggableEvent.empty()) OnDraggableEvent.Raise(entity(), _DragType, behaviour, e);
}

void Draggable::OnBeginDrag(engine::PointerEventData& e) { Raise(DragBehaviour::OnBeginDrag, e); }
void Draggable::OnDrag(engine::PointerEventData& e) { Raise(DragBehaviour::OnDrag, e); }
void Draggable::OnEndDrag(engine::PointerEventData& e) { Raise(DragBehaviour::OnEndDrag, e); }
void Draggable::OnDrop(engine::PointerEventData& e) { Raise(DragBehaviour::OnDrop, e); }
void Draggable::OnPointerEnter(engine::PointerEventData& e) { Raise(DragBehaviour::OnPointerEnter, e); }
void Draggable::OnPointerExit(engine::PointerEventData& e) { Raise(DragBehaviour::OnPointerExit, e); }
void Draggable::OnPointerUp(engine::PointerEventData& e) { Raise(DragBehaviour::OnPointerUp, e); }
void Draggable::OnPointerDown(engine::PointerEventData& e) { Raise(DragBehaviour::OnPointerDown, e); }
// The one case where the enumerator's name differs from the method's: clicks arrive as
// OnPointerClickHandler.
void Draggable::OnPointerClick(engine::PointerEventData& e) { Raise(DragBehaviour::OnPointerClickHandler, e); }

}  // namespace Tervane
