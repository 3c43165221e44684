/*
 * Delayed and repeating calls are routines that wait, call the function under a guard, then end or
 * loop. Invoke and InvokeRepeating start them through StartRoutine, so an inactive entity refuses
 * them, and keep each handle beside its id. CancelInvoke and IsInvoking search that list, where
 * ended entries are pruned or skipped.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/detail/Internal.h"

namespace engine {
namespace {
// Taking fn by value stores it in the coroutine frame, where it survives the wait.
Routine InvokeAfter(const Behaviour* owner, std::function<void()> fn, float seconds) {
    co_await Wait(seconds);
    if (fn) Guard("Invoke", owner, fn);
}
// A call that throws ends only itself: the next one still comes.
Routine InvokeEvery(const Behaviour* owner, std::function<void()> fn, float delay, float rate) {
    co_await Wait(delay);
    while (true) {
        if (fn) Guard("InvokeRepeating", owner, fn);
        // With delay 2 and rate 0.5 the calls come about 2, 2.5 and 3 seconds in; a rate of zero
        // or less gives one call a frame.
        if (rate <= 0) co_await NextFrame();
        else co_await Wait(rate);
    }
}
}  // namespace

void Behaviour::SetEnabled(bool on) {
    if (_enabled == on) return;
    _enabled = on;
    World::BehaviourEnabledChanged(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!IsAlive() || !entity() || !entity()->activeInHierarchy()) {
        Log::Error(Str("Coroutine couldn't be started because the game object '", name(), "' is inactive!"));
        return {};
    }
    return RoutineHandle(detail::StartRoutineFor(this, std::move(routine)));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    // An empty handle, or one whose routine belongs to another behaviour, is ignored.
    if (auto s = handle.state(); s && s->owner == this) detail::StopRoutine(s);
}

void Behaviour::StopAllRoutines() { detail::StopRoutinesOf(this); }

void Behaviour::Invoke(std::function<void()> fn, float seconds, std::string id) {
    // Dropping ended calls here keeps the list from growing when calls are scheduled over and
    // over.
    std::erase_if(_invokes, [](const Pending& p) { return !p.handle.IsRunning(); });
    RoutineHandle h = StartRoutine(InvokeAfter(this, std::move(fn), seconds));
    if (h) _invokes.push_back({std::move(id), h});
}

void Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float rate, std::string id) {
    std::erase_if(_invokes, [](const Pending& p) { return !p.handle.IsRunning(); });
    RoutineHandle h = StartRoutine(InvokeEvery(this, std::move(fn), delay, rate));
    if (h) _invokes.push_back({std::move(id), h});
}

void Behaviour::CancelInvoke(const std::string& id) {
    for (auto& p : _invokes)
        if (id.empty() || p.id == id) StopRoutine(p.handle);
    std::erase_if(_invokes, [](const Pending& p) { return !p.handle.IsRunning(); });
}

bool Behaviour::IsInvoking(const std::string& id) const {
    for (auto& p : _invokes)
        if ((id.empty() || p.id == id) && p.handle.IsRunning()) return true;
    return false;
}

}  // namespace engine
