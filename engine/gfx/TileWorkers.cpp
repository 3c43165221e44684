#include "engine/gfx/TileWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
#include "engine/core/Guard.h"

namespace engine {
namespace {

// One run's bands. Each run has its own, so a worker still finishing a band of the last run can
// never claim a band of the next: its claims go to the old run, which has none left. One counter
// shared by every run would let a late claim past the old run's end see the next run's count, run
// that band, and leave it to be claimed again: one decrement too many, and the caller would wait
// on a count already gone past zero.
struct Job {
    Job(const std::function<void(int)>& t, int n) : task(t), count(n), pending(n) {}
    const std::function<void(int)>& task;
    const int count;
    std::atomic<int> next{0};
    int pending;  // under the pool's mutex
    std::exception_ptr error;
};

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
        auto job = std::make_shared<Job>(task, count);
        {
            std::lock_guard lock(_m);
            _job = job;
            ++_generation;
        }
        // The caller takes bands too: a run of few bands wakes only the workers it can use, so a
        // small frame does not pay for every thread's wake and sleep.
        const int helpers = std::min(count - 1, size());
        if (helpers >= size())
            _wake.notify_all();
        else
            for (int i = 0; i < helpers; ++i) _wake.notify_one();
        Work(*job);
        std::unique_lock lock(_m);
        _done.wait(lock, [&] { return job->pending == 0; });
        if (_job == job) _job.reset();
        return std::exchange(job->error, nullptr);
    }

private:
    void Work(Job& job) {
        for (;;) {
            const int i = job.next.fetch_add(1);
            if (i >= job.count) return;
            // A band that throws still counts as done, or the caller would wait for it forever.
            std::exception_ptr error = Capture([&] { job.task(i); });
            std::lock_guard lock(_m);
            if (error && !job.error) job.error = error;
            if (--job.pending == 0) _done.notify_all();
        }
    }

    void Loop() {
        uint64_t seen = 0;
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(_m);
                _wake.wait(lock, [&] { return _quit || (_generation != seen && _job); });
                if (_quit) return;
                seen = _generation;
                job = _job;
            }
            Work(*job);
        }
    }

    std::vector<std::thread> _threads;
    std::mutex _m;
    std::condition_variable _wake, _done;
    std::shared_ptr<Job> _job;  // the run in progress, under _m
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
