/*
 * Runs coroutines as frame-driven routines. Awaiting something records in the routine's state what
 * it waits for, and the two resume passes, one for end-of-frame waits and one for the rest, look
 * at that record and step the routines that are due. StepRoutine is the one place that resumes a
 * frame; when the routine ends there, Finish frees the frame and carries on with a parent waiting
 * for it. Stopping sets a flag first, and a frame is freed only once it is no longer executing.
 */
#include "engine/core/Routine.h"
#include <algorithm>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/detail/Internal.h"

namespace engine {
namespace {
// Holds children as well as started routines, since each has its own waits to check. Ended entries
// stay until ResumeRoutines sweeps them out.
std::vector<std::shared_ptr<RoutineState>> g_routines;

Routine::Handle HandleOf(RoutineState* s) { return Routine::Handle::from_address(s->h.address()); }

// The handle is cleared before the frame is destroyed, because destructors of the routine's locals
// may call back into the scheduler and must not find a frame to destroy again.
void DestroyFrame(RoutineState* s) {
    if (s->h) {
        auto h = s->h;
        s->h = nullptr;
        h.destroy();
    }
}

// The parent is stepped only if it is already suspended on this child. When the child ends during
// its first step, the parent is still inside await_suspend with kind Running, and await_suspend
// lets it continue instead.
void Finish(const std::shared_ptr<RoutineState>& s) {
    DestroyFrame(s.get());
    auto p = s->parent.lock();
    if (p && !p->stopped && p->kind == RoutineState::Kind::Child && p->child == s) {
        p->child = nullptr;
        p->kind = RoutineState::Kind::Running;
        detail::StepRoutine(p);
    }
}

// Goes through the life token because owner is a raw pointer that may outlive its object.
bool OwnerAlive(const RoutineState& s) { return s.ownerLife && s.ownerLife->alive; }

enum class Wake { Wait, Resume, End };

Wake When(bool ready) { return ready ? Wake::Resume : Wake::Wait; }

// The frame check keeps a wait from ending in the frame it began, even Wait(0). The 1e-9 absorbs
// rounding in the summed clock, so a wait due at 2.5 is not held a frame longer by 2.4999999999.
Wake Ready(const RoutineState& s) {
    using K = RoutineState::Kind;
    switch (s.kind) {
        case K::Frame: return When(Time::frameCount > s.frameAt);
        case K::Seconds: return When(Time::frameCount > s.frameAt && Time::timeD + 1e-9 >= s.wakeAt);
        case K::Realtime: return When(Time::frameCount > s.frameAt && Time::unscaledTimeD + 1e-9 >= s.wakeAt);
        case K::Until: {
            if (Time::frameCount <= s.frameAt || !s.cond) return Wake::Wait;
            bool met = false;
            // A condition that throws ends its routine, as a throw inside the routine would.
            if (!Guard("routine condition", s.owner, [&] { met = s.cond(); })) return Wake::End;
            return When(met);
        }
        // A state that no longer exists counts as ended, so the waiter goes on.
        case K::Other: {
            auto o = s.other.lock();
            return When(!o || o->done || o->stopped);
        }
        case K::Async: return When(!s.op || s.op->isDone());
        // Running, Child and EndOfFrame are not polled here: Finish wakes a parent, and
        // ResumeEndOfFrameRoutines wakes the last.
        default: return Wake::Wait;
    }
}
}  // namespace

// ---- Routine object ----

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = nullptr;
    }
    return *this;
}

// Frees the frame of a routine that was never started; after Release the handle is null and the
// scheduler owns the frame.
Routine::~Routine() {
    if (_h) _h.destroy();
}

// Suspending at the end keeps the frame valid after resume() returns, so that Finish can destroy
// it through the handle.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
    if (state) state->done = true;
    return {};
}

void Routine::promise_type::unhandled_exception() noexcept {
    // The step ends here; final_suspend marks the routine done, so it ends as if it returned.
    ReportError("routine", state ? state->owner : nullptr, std::current_exception());
}

// The deadline is taken from the same clock that Ready compares: Wait(0.5) at time 2.0 sets wakeAt
// to 2.5. Negative seconds count as 0.
Routine::Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
    state->kind = w.realtime ? RoutineState::Kind::Realtime : RoutineState::Kind::Seconds;
    state->wakeAt = (w.realtime ? Time::unscaledTimeD : Time::timeD) + std::max(0.0f, w.seconds);
    state->frameAt = Time::frameCount;
    return Awaiter(state.get());
}
Routine::Awaiter Routine::promise_type::await_transform(WaitFrame) {
    state->kind = RoutineState::Kind::Frame;
    state->frameAt = Time::frameCount;
    return Awaiter(state.get());
}
Routine::Awaiter Routine::promise_type::await_transform(WaitEndOfFrame) {
    state->kind = RoutineState::Kind::EndOfFrame;
    state->frameAt = Time::frameCount;
    return Awaiter(state.get());
}
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    state->kind = RoutineState::Kind::Until;
    state->cond = std::move(w.condition);
    state->frameAt = Time::frameCount;
    return Awaiter(state.get());
}
// Sharing the owner and its life token makes the child stop with the owner like any routine. An
// empty Routine is not waited for, and the parent continues without suspending.
Routine::Awaiter Routine::promise_type::await_transform(Routine&& child) {
    Awaiter a(state.get());
    if (!child.valid()) { a.ready = true; state->kind = RoutineState::Kind::Running; return a; }
    auto cs = std::make_shared<RoutineState>();
    cs->owner = state->owner;
    cs->ownerLife = state->ownerLife;
    Routine::Handle h = child.Release();
    h.promise().state = cs;
    cs->h = h;
    cs->parent = state;
    g_routines.push_back(cs);
    a.child = cs;
    state->kind = RoutineState::Kind::Running;
    return a;
}
// Moves from the named routine, so awaiting the same variable again finds it empty and continues
// at once.
Routine::Awaiter Routine::promise_type::await_transform(Routine& child) { return await_transform(std::move(child)); }
Routine::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    state->kind = RoutineState::Kind::Other;
    state->other = other.state();
    state->frameAt = Time::frameCount;
    Awaiter a(state.get());
    auto o = other.state();
    a.ready = !o || o->done || o->stopped;
    if (a.ready) state->kind = RoutineState::Kind::Running;
    return a;
}
// The state shares ownership of the operation while waiting; one already done is dropped and the
// routine does not suspend.
Routine::Awaiter Routine::promise_type::await_transform(const AsyncOperationPtr& op) {
    state->kind = RoutineState::Kind::Async;
    state->op = op;
    Awaiter a(state.get());
    a.ready = !op || op->isDone();
    if (a.ready) { state->kind = RoutineState::Kind::Running; state->op = nullptr; }
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(AsyncOperation& op) {
    // Keep no ownership: the caller keeps the operation alive while it waits.
    return await_transform(AsyncOperationPtr(&op, [](AsyncOperation*) {}));
}

// Runs the child's first step here. Returning false resumes the parent at once, without a trip
// through the scheduler. If that step stopped the parent, it must stay suspended so that
// StepRoutine can destroy its frame.
bool Routine::Awaiter::await_suspend(std::coroutine_handle<>) noexcept {
    if (!child) return true;
    detail::StepRoutine(child);
    if (self->stopped) return true;
    if (child->done || child->stopped) {
        self->kind = RoutineState::Kind::Running;
        return false;
    }
    self->kind = RoutineState::Kind::Child;
    self->child = child;
    return true;
}

bool RoutineHandle::IsRunning() const {
    auto s = _s.lock();
    return s && !s->done && !s->stopped;
}

// ---- scheduler ----

std::shared_ptr<RoutineState> detail::StartRoutineFor(Behaviour* owner, Routine r) {
    if (!r.valid()) return nullptr;
    auto s = std::make_shared<RoutineState>();
    s->owner = owner;
    s->ownerLife = owner->life();
    Routine::Handle h = r.Release();
    h.promise().state = s;
    s->h = h;
    g_routines.push_back(s);
    StepRoutine(s);
    return s;
}

// The running check blocks re-entry when a routine's own code leads back here. A stop requested
// during the step could not free the executing frame, so that is done after resume() returns, and
// Finish is skipped.
void detail::StepRoutine(const std::shared_ptr<RoutineState>& s) {
    if (s->done || s->stopped || !s->h || s->running) return;
    if (!OwnerAlive(*s)) { StopRoutine(s); return; }
    s->kind = RoutineState::Kind::Running;
    s->running = true;
    auto keep = s;
    HandleOf(s.get()).resume();
    s->running = false;
    if (s->stopped) { DestroyFrame(s.get()); return; }
    if (s->done) Finish(s);
}

// The flag is set before anything is destroyed, so nested calls for the same routine return early.
// A running routine keeps its frame until StepRoutine regains control.
void detail::StopRoutine(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done || s->stopped) return;
    s->stopped = true;
    if (s->child) StopRoutine(s->child);
    if (!s->running) DestroyFrame(s.get());
}

void detail::StopRoutinesOf(const Behaviour* owner) {
    // Works on a copy, as destroying frames runs destructors that may change g_routines.
    auto list = g_routines;
    for (auto& s : list) if (s->owner == owner) StopRoutine(s);
}

void detail::StopRoutinesUnder(const Entity* e) {
    auto list = g_routines;
    for (auto& s : list) {
        // Must come before the walk below, which dereferences owner.
        if (!s->owner || !OwnerAlive(*s)) { StopRoutine(s); continue; }
        for (Transform* t = s->owner->transform(); t; t = t->parent())
            if (t->entity() == e) { StopRoutine(s); break; }
    }
}

void detail::ResumeRoutines() {
    size_t n = g_routines.size();
    // Routines added during the pass lie beyond n and wait for the next one. Indexing and the
    // copied pointer survive a reallocation, and the size check covers a list emptied by a reset.
    for (size_t i = 0; i < n && i < g_routines.size(); ++i) {
        auto s = g_routines[i];
        if (s->done || s->stopped || s->running) continue;
        if (!OwnerAlive(*s)) { StopRoutine(s); continue; }
        switch (Ready(*s)) {
            case Wake::Resume: StepRoutine(s); break;
            case Wake::End:
                if (s->done || s->stopped) break;  // the condition itself stopped it
                s->done = true;
                Finish(s);
                break;
            case Wake::Wait: break;
        }
    }
    std::erase_if(g_routines, [](const auto& s) { return s->done || s->stopped; });
}

void detail::ResumeEndOfFrameRoutines() {
    // Collected first, so a routine that awaits EndOfFrame again is not stepped twice in one
    // frame. The second check skips those an earlier step has stopped.
    std::vector<std::shared_ptr<RoutineState>> due;
    for (auto& s : g_routines)
        if (!s->done && !s->stopped && s->kind == RoutineState::Kind::EndOfFrame) due.push_back(s);
    for (auto& s : due)
        if (!s->done && !s->stopped && s->kind == RoutineState::Kind::EndOfFrame) StepRoutine(s);
}

void detail::ResetRoutines() {
    // The list is emptied before frames are destroyed, so destructors that reach the scheduler do
    // not touch the list being walked. No parent is resumed.
    auto list = std::move(g_routines);
    g_routines.clear();
    for (auto& s : list) {
        s->stopped = true;
        DestroyFrame(s.get());
    }
}

}  // namespace engine
