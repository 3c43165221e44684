/*
 * One thread, started by the first job, takes work from a queue guarded by a mutex. Run appends a
 * job; the loop takes it out, runs it without the lock, posts its callback to the main thread and
 * then wakes the waiters. A job counts as busy from the moment it is queued until after that post,
 * and this is what the waits and Pending look at.
 */
#include "engine/core/Background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"
#include "engine/core/Reset.h"

namespace engine::Background {
namespace {

struct Job {
    std::string key;
    std::function<bool()> work;
    std::function<void(bool)> done;
};

class Worker {
public:
    // The loop leaves only when the queue is empty, so jobs still queued are run before the join
    // returns.
    ~Worker() {
        {
            std::lock_guard lock(_m);
            _stop = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    void Add(Job job) {
        {
            std::lock_guard lock(_m);
            _queue.push_back(std::move(job));
            if (!_thread.joinable()) _thread = std::thread([this] { Loop(); });
        }
        _wake.notify_all();
    }

    int Pending() {
        std::lock_guard lock(_m);
        return int(_queue.size()) + (_running ? 1 : 0);
    }

    // Until no job of the key (every job, for no key) is queued or running.
    void Wait(const std::string* key) {
        // The worker would otherwise wait for its own job to end, which could never happen.
        if (std::this_thread::get_id() == _thread.get_id()) return;
        std::unique_lock lock(_m);
        _ended.wait(lock, [&] { return !BusyLocked(key); });
    }

    bool Busy(const std::string& key) {
        std::lock_guard lock(_m);
        return BusyLocked(&key);
    }

private:
    bool BusyLocked(const std::string* key) const {
        if (!key) return !_queue.empty() || _running;
        if (_running && _runningKey == *key) return true;
        for (const Job& j : _queue)
            if (j.key == *key) return true;
        return false;
    }

    void Loop() {
        std::unique_lock lock(_m);
        for (;;) {
            _wake.wait(lock, [&] { return _stop || !_queue.empty(); });
            if (_queue.empty()) return;  // stopping, nothing left
            Job job = std::move(_queue.front());
            _queue.pop_front();
            _running = true;
            // The job has left the queue, so BusyLocked needs its key kept here.
            _runningKey = job.key;
            // Unlocked so that other threads, and the job itself, can add jobs while it runs.
            lock.unlock();
            bool ok = false;
            if (!Guard("background job", [&] { ok = job.work && job.work(); })) ok = false;
            // Posted before _running is cleared, so when another thread's wait returns the
            // callback is already queued, though it may not have run.
            if (job.done) MainThread::Post([done = std::move(job.done), ok] { done(ok); });
            lock.lock();
            _running = false;
            _runningKey.clear();
            // Waiters may want different keys, so all of them must wake and check.
            _ended.notify_all();
        }
    }

    std::mutex _m;
    std::condition_variable _wake, _ended;
    std::deque<Job> _queue;
    bool _running = false;
    bool _stop = false;
    std::string _runningKey;
    std::thread _thread;
};

Worker& W() {
    static Worker w;
    return w;
}

// A new world starts with every save of the old one on disk.
const ResetEntry reset{"core.background", ResetPhase::Scene, [] { WaitAll(); }};

}  // namespace

void Run(std::string key, std::function<bool()> job, std::function<void(bool)> done) {
    W().Add(Job{std::move(key), std::move(job), std::move(done)});
}
int Pending() { return W().Pending(); }
void Wait(const std::string& key) { W().Wait(&key); }
void WaitAll() { W().Wait(nullptr); }
bool Busy(const std::string& key) { return W().Busy(key); }

}  // namespace engine::Background
