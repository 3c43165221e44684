// app/foundation/TimingExtensions.h
#pragma once
#include <functional>
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace AppShell {

/// Delayed, conditional and repeated calls on a component. Every routine belongs to the given
/// component and ends with it, and then the action never runs.
class TimingExtensions {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    static void Invoke(engine::Behaviour* component, Action action, float delay);
    static engine::RoutineHandle WaitUntilAndInvoke(engine::Behaviour* component, Condition condition, Action action);
    /// Runs the action times + 1 times, delay seconds apart, the first delay seconds from now;
    /// a negative count repeats without end.
    static void InvokeContinuous(engine::Behaviour* component, Action action, float delay, int times);

    static engine::Routine InvokeRoutine(Action action, float delay);
    static engine::Routine _WaitForAndInvoke(Condition condition, Action action);
};

}  // namespace AppShell
