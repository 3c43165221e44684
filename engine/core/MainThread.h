// Hands work from engine worker threads back to the main thread.
#pragma once
#include <functional>

namespace engine::MainThread {

/// Queues fn to run on the main thread at the start of the next frame (thread-safe).
void Post(std::function<void()> fn);
/// Runs everything queued so far; the frame loop calls it. Exceptions are logged.
void Drain();
/// Drops queued work (tests reset between cases).
void Clear();
bool IsMainThread();
/// Marks the calling thread as the main thread (the host does this at start).
void BindToCurrentThread();

}  // namespace engine::MainThread
