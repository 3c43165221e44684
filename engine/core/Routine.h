// Timed routines: C++20 coroutines owned by a Behaviour.
//
//   engine::Routine Blink() {
//       co_await engine::Wait(0.5f);        // seconds of scaled time
//       co_await engine::NextFrame();        // one frame
//       co_await engine::Until([&] { return ready; });
//       co_await OtherRoutine();            // runs as part of this one; resumes when it ends
//   }
//   StartRoutine(Blink());
//
// Rules:
// - The first step runs synchronously inside StartRoutine, up to the first wait.
// - Wait(s) resumes on the first frame where the scaled time since the wait reaches s; a 0 s wait
//   resumes on the next frame. WaitRealtime uses unscaled time. Waits are checked once a frame,
//   after OnFrame.
// - Until / While test their condition once a frame, starting on the next frame.
// - EndOfFrame resumes after rendering, in the same frame.
// - co_await of a Routine runs it as a child: its first step runs at once; the parent resumes in
//   the same frame the child ends (at once when the child ends without waiting). Stopping the
//   parent stops the child.
// - co_await of a RoutineHandle waits for a separately started routine to end.
// - co_await of an AsyncOperation waits until it is done.
// - A routine stops when stopped by handle, with StopAllRoutines, or when its owner's entity is
//   deactivated or destroyed; an exception inside it is logged and ends it. So does an exception
//   from an Until / While condition (a field read through a Ref whose target is gone): the
//   routine ends as if it had returned, and whoever waits for it goes on.
// - Routines still suspended when the world is reset or the host shuts down are destroyed: their
//   frames, and whatever their locals hold, are freed without running further.
//
// Waits that capture: GCC 12 destroys twice a temporary that a co_await expression binds to a
// reference, and the lambda handed to Until / While becomes one on its way into the
// std::function. A capture with a destructor (a shared_ptr, a string, a Ref) is then released
// twice, which frees what it holds while the wait still reads it. Captures by reference (of the
// routine's own locals, which live in its frame) or of plain values are safe inline; anything
// else is built into a named wait first, and the named wait is awaited:
//
//   auto loaded = std::make_shared<bool>(false);
//   op->OnCompleted([loaded](engine::AsyncOperation&) { *loaded = true; });
//   engine::WaitUntil untilLoaded = engine::Until([loaded] { return *loaded; });
//   co_await untilLoaded;                            // not co_await engine::Until([loaded] {...})
#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include "engine/core/AsyncOperation.h"

namespace engine {

class Behaviour;
struct RoutineState;

/// Handle of a started routine; empty when the start failed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : _s(std::move(s)) {}
    /// True while the routine has not ended or been stopped.
    bool IsRunning() const;
    explicit operator bool() const { return !_s.expired(); }
    std::shared_ptr<RoutineState> state() const { return _s.lock(); }

private:
    std::weak_ptr<RoutineState> _s;
};

struct WaitSeconds { float seconds; bool realtime; };
struct WaitFrame {};
struct WaitEndOfFrame {};
struct WaitUntil { std::function<bool()> condition; };

inline WaitSeconds Wait(float seconds) { return {seconds, false}; }
inline WaitSeconds WaitRealtime(float seconds) { return {seconds, true}; }
inline WaitFrame NextFrame() { return {}; }
inline WaitEndOfFrame EndOfFrame() { return {}; }
inline WaitUntil Until(std::function<bool()> f) { return {std::move(f)}; }
inline WaitUntil While(std::function<bool()> f) { return {[f = std::move(f)] { return !f(); }}; }

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : _h(o._h) { o._h = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { Handle h = _h; _h = nullptr; return h; }
    bool valid() const { return static_cast<bool>(_h); }

    struct Awaiter;
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        Awaiter await_transform(WaitSeconds w);
        Awaiter await_transform(WaitFrame);
        Awaiter await_transform(WaitEndOfFrame);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(Routine&& child);
        Awaiter await_transform(Routine& child);
        Awaiter await_transform(const RoutineHandle& other);
        Awaiter await_transform(const AsyncOperationPtr& op);
        Awaiter await_transform(AsyncOperation& op);
        template <class T>
        Awaiter await_transform(const std::shared_ptr<T>& op)
            requires std::is_base_of_v<AsyncOperation, T>
        { return await_transform(std::static_pointer_cast<AsyncOperation>(op)); }
    };

    struct Awaiter {
        explicit Awaiter(RoutineState* s) : self(s) {}
        RoutineState* self;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        bool await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() const noexcept {}
        // set by await_transform
        std::shared_ptr<RoutineState> child;
    };

private:
    explicit Routine(Handle h) : _h(h) {}
    Handle _h;
};

}  // namespace engine
