// toolkit/dragdrop/DraggableHandler.h
// The toolkit's own listener of Draggable's event: for the length of a drag it lifts the element
// into a container of its own (over everything else on the canvas), lets it follow the pointer,
// and takes it out of raycasts so that what lies beneath receives the drop; when the drag ends the
// element goes back to its container, its place in it and its local position. What a drop
// achieves is left to the other listeners.
//
// Rules:
// - An element of type DraggerOnAnyWhere is ignored entirely; every other event sets
//   DRAGOBJECTTYPE to its element's type first.
// - A drag and a drag-move go only while DRAG_STARTED is set (by the begin, cleared by the end);
//   DRAG_STARTED and DRAGOBJECTTYPE are shared by every handler and every element.
// - The element's pivot follows the pointer: on a screen-space canvas, world space is screen
//   pixels whatever the window's size and the canvas's scale, so the pointer's screen position is
//   the element's world position.
// - One drag at a time: while one finger drags, another finger's drag events move nothing, so
//   two hands on the tray cannot leave an element stranded in the drag container.
// - Disabled in the middle of a drag, it puts the element back at once.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/core/Reset.h"
#include "engine/core/Transform.h"
#include "toolkit/dragdrop/Draggable.h"

namespace Tervane {

class DraggableHandler : public engine::Behaviour {
public:
    // from the scene content: the container that holds an element while it is dragged
    engine::Ref<engine::Transform> _fakeParent;

    static inline bool DRAG_STARTED = false;
    static inline Draggable::DragObjectType DRAGOBJECTTYPE = Draggable::DragObjectType::Button;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnDraggableEvent(engine::Entity* element, Draggable::DragObjectType type, Draggable::DragBehaviour behaviour,
                          engine::PointerEventData& e);
    void BeginDrag(engine::Entity* element, const engine::PointerEventData& e);
    void EndDrag(engine::Entity* element);

    engine::Fresh<engine::Vector3> _dragStartPos;
    engine::Fresh<engine::Ref<engine::Entity>> _currDragObject;
    engine::Fresh<engine::Ref<engine::Transform>> _startParent;
    engine::Fresh<int> _startSibling{0};
    engine::Fresh<int> _pointerId{0};
    engine::Fresh<engine::Subscription> _subscription;

    static inline const engine::ResetEntry _reset{"toolkit.draggable-handler", engine::ResetPhase::Scene, [] {
        DRAG_STARTED = false;
        DRAGOBJECTTYPE = Draggable::DragObjectType::Button;
    }};
};

}  // namespace Tervane
