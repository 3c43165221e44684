// Cooperative tasks on the main thread: fire-and-forget waits that belong to no component.
//
//   engine::Task<> ShowLater() { co_await engine::Delay(2000); if (auto p = panel.get()) ...; }
//
// A task starts running inside the call and runs to its first wait. Delay(ms) resumes on the
// first frame where that much unscaled time has passed; delays survive scene loads, so a task
// reaches scene objects only through weak handles. A task that throws is logged and faulted.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>
#include "engine/core/Guard.h"

namespace engine {

namespace detail {
void LogTaskFault(const std::string& what);
void ScheduleDelay(int64_t ms, std::coroutine_handle<> h);

struct TaskStateBase {
    bool done = false;
    bool faulted = false;
    std::string error;
    std::vector<std::coroutine_handle<>> waiters;
    std::vector<std::function<void()>> continuations;
    void Finish() {
        done = true;
        auto w = std::move(waiters);
        auto c = std::move(continuations);
        for (auto h : w) h.resume();
        for (auto& f : c) Guard("task continuation", f);
    }
};
template <class T> struct TaskState : TaskStateBase { std::optional<T> value; };
template <> struct TaskState<void> : TaskStateBase {};

template <class T, class Derived>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept {
        state->faulted = true;
        state->error = ErrorText(std::current_exception());
        LogTaskFault(state->error);
        state->Finish();
    }
};
}  // namespace detail

template <class T = void>
class Task {
public:
    struct promise_type;
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : _s(std::move(s)) {}

    bool IsCompleted() const { return _s && _s->done; }
    bool IsFaulted() const { return _s && _s->faulted; }
    const std::string& Error() const { return _s->error; }
    /// The result; a default value when the task has not finished or faulted.
    T Result() const requires(!std::is_void_v<T>) { return _s && _s->value ? *_s->value : T{}; }
    /// Runs fn when the task ends (at once if it has).
    void ContinueWith(std::function<void()> fn) {
        if (!_s || _s->done) fn(); else _s->continuations.push_back(std::move(fn));
    }

    bool await_ready() const noexcept { return !_s || _s->done; }
    void await_suspend(std::coroutine_handle<> h) { _s->waiters.push_back(h); }
    auto await_resume() const {
        if constexpr (!std::is_void_v<T>) return Result();
    }

private:
    std::shared_ptr<detail::TaskState<T>> _s;
};

template <class T>
struct Task<T>::promise_type : detail::TaskPromiseBase<T, promise_type> {
    Task get_return_object() { return Task(this->state); }
    void return_value(T v) { this->state->value = std::move(v); this->state->Finish(); }
};

template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void, promise_type> {
    Task get_return_object() { return Task(this->state); }
    void return_void() { this->state->Finish(); }
};

struct DelayAwaiter {
    int64_t ms;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { detail::ScheduleDelay(ms, h); }
    void await_resume() const noexcept {}
};
/// Resumes after ms milliseconds of unscaled time (on a later frame; 0 = the next frame).
inline DelayAwaiter Delay(int64_t ms) { return {ms}; }

/// A task already finished with a value.
template <class T> Task<T> FromResult(T v) {
    auto s = std::make_shared<detail::TaskState<T>>();
    s->value = std::move(v);
    s->done = true;
    return Task<T>(s);
}

}  // namespace engine
