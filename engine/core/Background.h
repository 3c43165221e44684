// Work that must not hold a frame (a picture's encode and its flushed write) runs on one engine
// worker thread.
//
// Rules:
// - Jobs run one at a time, in the order Run was called. A job that throws is logged and counts
//   as failed.
// - `done` runs on the main thread, at the start of a frame after its job ended, with the job's
//   result (whether it did what it was for).
// - A job names what it writes (its key: the file's path). Wait(key) returns once every job of
//   that key asked so far has ended, so a read of the file never finds it half made or stale.
// - WaitAll returns once every job asked so far has ended: a scene is not replaced, nor a world
//   reset, while a save is under way.
// - Called on the worker itself (a job that asks for more), Run queues and the waits return at
//   once.
#pragma once
#include <functional>
#include <string>

namespace engine::Background {

void Run(std::string key, std::function<bool()> job, std::function<void(bool)> done = {});
/// Jobs asked and not yet ended.
int Pending();
void Wait(const std::string& key);
/// Whether a job of the key is queued or running.
bool Busy(const std::string& key);
void WaitAll();

}  // namespace engine::Background
