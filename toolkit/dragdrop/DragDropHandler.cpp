// toolkit/dragdrop/DragDropHandler.cpp
#include "toolkit/dragdrop/DragDropHandler.h"
#include "engine/ui/EventSystem.h"

namespace Tervane {

void DragDropHandler::Report(const Callback& callback, const engine::PointerEventData& e) {
    if (!callback) return;
    engine::EventSystem* system = engine::EventSystem::current();
    // Without a current event system the callback still runs, with a null entity. The selected
    // entity need not be the element being dragged, so a callback that needs the element must get
    // it another way.
    callback(system ? system->currentSelectedGameObject() : nullptr, {e.position.x, e.position.y, 0});
}

void DragDropHandler::OnBeginDrag(engine::PointerEventData& e) { Report(OnStart, e); }
void DragDropHandler::OnDrag(engine::PointerEventData& e) { Report(OnDragUpdate, e); }
void DragDropHandler::OnEndDrag(engine::PointerEventData& e) { Report(OnComplete, e); }

}  // namespace Tervane
