#include "engine/gfx/TileWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
#include "engine/core/Guard.h"

namespace engine {
namespace {

class Pool {
public:
    explicit Pool(int threads) {
        for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Loop(); });
    }
    ~Pool() {
        {
            std::lock_guard lock(_m);
            _quit = true;
        }
        _wake.notify_all();
        for (auto& t : _threads) t.join();
    }
    int size() const { return static_cast<int>(_threads.size()); }

    /// The first band that threw hands its exception back here, to the thread that asked.
    std::exception_ptr Run(int count, const std::function<void(int)>& task) {
        {
            std::lock_guard lock(_m);
            _task = &task;
            _count = count;
            _pending = count;
            _error = nullptr;
            _next = 0;  // last: a worker that sees it also sees the task and count
            ++_generation;
        }
        // The caller takes bands too: a run of few bands wakes only the workers it can use, so a
        // small frame does not pay for every thread's wake and sleep.
        const int helpers = std::min(count - 1, size());
        if (helpers >= size())
            _wake.notify_all();
        else
            for (int i = 0; i < helpers; ++i) _wake.notify_one();
        Work();
        std::unique_lock lock(_m);
        _done.wait(lock, [this] { return _pending == 0; });
        _task = nullptr;
        return std::exchange(_error, nullptr);
    }

private:
    void Work() {
        for (;;) {
            int i = _next.fetch_add(1);
            if (i >= _count.load()) return;
            // A band that throws still counts as done, or the caller would wait for it forever.
            std::exception_ptr error = Capture([&] { (*_task.load())(i); });
            std::lock_guard lock(_m);
            if (error && !_error) _error = error;
            if (--_pending == 0) _done.notify_all();
        }
    }

    void Loop() {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(_m);
                _wake.wait(lock, [&] { return _quit || (_generation != seen && _task); });
                if (_quit) return;
                seen = _generation;
            }
            Work();
        }
    }

    std::vector<std::thread> _threads;
    std::mutex _m;
    std::condition_variable _wake, _done;
    std::atomic<const std::function<void(int)>*> _task{nullptr};
    std::atomic<int> _count{0};
    std::atomic<int> _next{0};
    int _pending = 0;
    std::exception_ptr _error;
    uint64_t _generation = 0;
    bool _quit = false;
};

std::mutex g_poolMutex;
Pool* g_pool = nullptr;  // left to the OS at exit: joining threads from static destructors can hang
int g_threads = -1;
std::atomic<bool> g_busy{false};

int DefaultThreads() {
    int hw = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(hw - 1, 0, 7);
}

Pool* GetPool() {
    std::lock_guard lock(g_poolMutex);
    if (g_threads < 0) g_threads = DefaultThreads();
    if (g_threads == 0) return nullptr;
    if (!g_pool || g_pool->size() != g_threads) {
        delete g_pool;
        g_pool = new Pool(g_threads);
    }
    return g_pool;
}

}  // namespace

void TileWorkers::Run(int count, const std::function<void(int)>& task) {
    Pool* pool = count > 1 ? GetPool() : nullptr;
    bool expected = false;
    if (!pool || !g_busy.compare_exchange_strong(expected, true)) {
        for (int i = 0; i < count; ++i) task(i);
        return;
    }
    std::exception_ptr error = pool->Run(count, task);
    g_busy = false;
    if (error) std::rethrow_exception(error);
}

void TileWorkers::SetThreads(int threads) {
    std::lock_guard lock(g_poolMutex);
    g_threads = std::clamp(threads, 0, 64);
}

int TileWorkers::threads() {
    std::lock_guard lock(g_poolMutex);
    if (g_threads < 0) g_threads = DefaultThreads();
    return g_threads;
}

}  // namespace engine
