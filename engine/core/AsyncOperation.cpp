/*
 * Callbacks wait in a list until Complete runs them once, in the order added.
 */
#include "engine/core/AsyncOperation.h"
#include "engine/core/Guard.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn) return;
    if (_done) Guard("completion callback", [&] { fn(*this); });
    else _callbacks.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    if (_done) return;
    // Set first, so a callback that calls Complete again returns at once.
    _done = true;
    auto cbs = std::move(_callbacks);
    for (auto& fn : cbs) Guard("completion callback", [&] { fn(*this); });
}

}  // namespace engine
