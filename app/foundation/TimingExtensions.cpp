// app/foundation/TimingExtensions.cpp
#include "app/foundation/TimingExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace AppShell {

void TimingExtensions::Invoke(engine::Behaviour* component, Action action, float delay) {
    if (!component) return;
    component->StartRoutine(InvokeRoutine(std::move(action), delay));
}

engine::RoutineHandle TimingExtensions::WaitUntilAndInvoke(engine::Behaviour* component, Condition condition, Action action) {
    if (!component) return {};
    return component->StartRoutine(_WaitForAndInvoke(std::move(condition), std::move(action)));
}

void TimingExtensions::InvokeContinuous(engine::Behaviour* component, Action action, float delay, int times) {
    engine::Log::Info(engine::Str("Times: ", times));
    engine::Ref<engine::Behaviour> owner = component;
    Invoke(component, [owner, action, delay, times] {
        if (action) action();
        if (times == 0 || !owner) return;
        InvokeContinuous(owner.get(), action, delay, times > 0 ? times - 1 : times);
    }, delay);
}

engine::Routine TimingExtensions::InvokeRoutine(Action action, float delay) {
    co_await engine::Wait(delay);
    if (action) action();
}

engine::Routine TimingExtensions::_WaitForAndInvoke(Condition condition, Action action) {
    co_await engine::Until(std::move(condition));
    if (action) action();
}

}  // namespace AppShell
