#include "engine/core/MainThread.h"
#include <exception>
#include <mutex>
#include <thread>
#include <vector>
#include "engine/core/Log.h"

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
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(g_mutex);
        work.swap(g_queue);
    }
    for (auto& fn : work) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(Str("main-thread callback failed: ", e.what()));
        } catch (...) {
            Log::Error("main-thread callback failed");
        }
    }
}

void Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

bool IsMainThread() { return std::this_thread::get_id() == g_main; }
void BindToCurrentThread() { g_main = std::this_thread::get_id(); }

}  // namespace engine::MainThread
