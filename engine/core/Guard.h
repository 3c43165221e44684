// The engine's one exception boundary.
//
//   engine::Guard("OnFrame", component, [&] { component->OnFrame(); });
//
// Everything the engine runs for the app goes through Guard: lifecycle hooks, routine steps and
// their Until / While conditions, event handlers, tween callbacks, animation events, main-thread
// work, scene and template builders, UI event handlers, layout passes, physics triggers, camera
// hooks, video and ad callbacks. Whatever the call throws (NullReferenceError through a dead
// Ref, any std::exception, or something that is no exception type at all) ends that call only:
// one error line names what ran and on which entity,
//
//   exception in OnFrame on 'Lamp' (Garden.Lamp): reference to a destroyed object
//
// and the frame goes on.
//
// Worker threads never let an exception reach std::terminate. They take what their work threw
// with Capture and hand it to the main thread as a failed result (a request that completes with
// an error, a video that reports one), or rethrow it there with std::rethrow_exception so it meets
// the Guard of whoever asked for the work (a raster band). The mixer, which has no caller to hand
// it to, plays the failed block as silence and reports the first failure itself.
#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Object;

/// Runs f and returns what it threw, or null when it returned normally.
template <class F>
std::exception_ptr Capture(F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

/// The message of a thrown object: what() for a std::exception, else "unknown exception".
std::string ErrorText(const std::exception_ptr& error);

/// Logs the one line for a call that threw: what ran, on whom (may be null), and the message.
void ReportError(std::string_view what, const Object* who, const std::exception_ptr& error);

/// Runs f; when it throws, logs one line naming `what` and `who` and returns false. `who` is the
/// component or entity the call ran for (null for none); it is only read after a throw, and the
/// world frees objects only between frames, so one destroyed inside f is still named.
template <class F>
bool Guard(std::string_view what, const Object* who, F&& f) noexcept {
    std::exception_ptr error = Capture(std::forward<F>(f));
    if (!error) return true;
    ReportError(what, who, error);
    return false;
}

template <class F>
bool Guard(std::string_view what, F&& f) noexcept {
    return Guard(what, nullptr, std::forward<F>(f));
}

}  // namespace engine
