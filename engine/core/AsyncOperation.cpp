#include "engine/core/AsyncOperation.h"
#include "engine/core/detail/Internal.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn) return;
    if (_done) detail::Guarded("completion callback", [&] { fn(*this); });
    else _callbacks.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    if (_done) return;
    _done = true;
    auto cbs = std::move(_callbacks);
    for (auto& fn : cbs) detail::Guarded("completion callback", [&] { fn(*this); });
}

}  // namespace engine
