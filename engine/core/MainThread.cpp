/*
 * Keeps a mutex-guarded queue of functions that any thread can fill with Post and that Drain runs
 * on its caller's thread.
 */
#include "engine/core/MainThread.h"
#include <mutex>
#include <thread>
#include <vector>
#include "engine/core/Guard.h"

namespace engine::MainThread {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
std::thread::id g_main = std::this_thread::get_id();
}  // namespace

void Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

void Drain() {
    // Swapping the queue out frees the lock before the work runs, so fn may call Post; what it
    // adds waits for the next Drain.
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(g_mutex);
        work.swap(g_queue);
    }
    for (auto& fn : work) Guard("main-thread work", fn);
}

void Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

bool IsMainThread() { return std::this_thread::get_id() == g_main; }
void BindToCurrentThread() { g_main = std::this_thread::get_id(); }

}  // namespace engine::MainThread
