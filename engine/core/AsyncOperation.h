// Something that finishes on a later frame (scene loads, asset loads). Completion callbacks run
// on the main thread; one added after completion runs at once.
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return _done; }
    /// Done, but what it was to do did not happen (a scene whose builder threw).
    bool failed() const { return _failed; }
    /// 0..1; stays below 0.9 until the operation is done.
    float progress() const { return _done ? 1.0f : _progress; }
    int priority = 0;

    void OnCompleted(std::function<void(AsyncOperation&)> fn);

    // For the operation's producer.
    void SetProgress(float p) { _progress = p < 0.89f ? p : 0.89f; }
    void Complete();
    void Fail() { _failed = !_done; Complete(); }

private:
    bool _done = false;
    bool _failed = false;
    float _progress = 0;
    std::vector<std::function<void(AsyncOperation&)>> _callbacks;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
