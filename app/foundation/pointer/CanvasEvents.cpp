// app/foundation/pointer/CanvasEvents.cpp
#include "app/foundation/pointer/CanvasEvents.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace AppShell {

void CanvasEvents::OnCreated() {
    eventTrigger = entity()->GetComponent<engine::EventTrigger>();
    if (!eventTrigger) {
        engine::Log::Error("CanvasEvents: no event trigger on '" + entity()->name() + "'");
        return;
    }
    // Listeners are added in the trigger's own list (a copied event keeps only bound ones), and
    // not bound, so a clone of the trigger carries no listener that calls this component.
    auto append = [this](engine::EventTriggerType id, void (CanvasEvents::*handler)()) {
        eventTrigger->triggers.emplace_back();
        engine::EventTrigger::Entry& entry = eventTrigger->triggers.back();
        entry.eventID = id;
        engine::Ref<CanvasEvents> self(this);
        entry.callback.Add([self, handler](engine::PointerEventData&) {
            if (self) (self.get()->*handler)();
        });
    };
    append(engine::EventTriggerType::PointerEnter, &CanvasEvents::OnEnter);
    append(engine::EventTriggerType::PointerExit, &CanvasEvents::OnExit);
}

void CanvasEvents::OnEnter() {
    engine::Log::Info("On Enter Canvas");
    OnEnterCanvas.Raise();
}

void CanvasEvents::OnExit() {
    engine::Log::Info("On Exit Canvas");
    OnExitCanvas.Raise();
}

}  // namespace AppShell
