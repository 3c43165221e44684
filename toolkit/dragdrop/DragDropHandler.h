// toolkit/dragdrop/DragDropHandler.h
// Reports the begin, each move and the end of a drag of its own element through three callbacks,
// each given the event system's selected entity (which may be none) and the pointer's screen
// position as (x, y, 0). An unset callback is skipped.
#pragma once
#include <functional>
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace Tervane {

class DragDropHandler : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    using Callback = std::function<void(engine::Entity*, engine::Vector3)>;

    Callback OnStart;
    Callback OnDragUpdate;
    Callback OnComplete;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    static void Report(const Callback& callback, const engine::PointerEventData& e);
};

}  // namespace Tervane
