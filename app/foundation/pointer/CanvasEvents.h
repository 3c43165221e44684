// app/foundation/pointer/CanvasEvents.h
// Tells everyone when the pointer enters or leaves a UI area: put it beside an event trigger.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"

namespace AppShell {

class CanvasEvents : public engine::Behaviour {
public:
    /// Class-wide: subscribers add themselves when enabled and remove themselves when disabled.
    static inline engine::Event<> OnEnterCanvas;
    static inline engine::Event<> OnExitCanvas;

    engine::Ref<engine::EventTrigger> eventTrigger;

protected:
    /// Appends a pointer-enter and a pointer-exit entry to the trigger of its own entity.
    void OnCreated() override;

private:
    void OnEnter();
    void OnExit();
};

}  // namespace AppShell
