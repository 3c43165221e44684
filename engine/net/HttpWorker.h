// The network thread behind Http: one curl multi handle driving every transfer.
#pragma once
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>
#include "engine/net/HttpRequest.h"

namespace engine {

/// Submit and Stop come from the main thread (through Http); Wake from anywhere.
class HttpWorker {
public:
    static HttpWorker& Instance();
    ~HttpWorker();

    /// Queues the request, starting the thread if it is not running.
    void Submit(HttpHandle request);
    /// Makes the thread look at its transfers again (after an abort).
    void Wake();
    /// Joins the thread; transfers still running are dropped without a result.
    void Stop();

private:
    HttpWorker() = default;
    void Run();

    std::mutex _mutex;  // guards _incoming, _multi, _thread
    std::vector<HttpHandle> _incoming;
    void* _multi = nullptr;  // CURLM*, kept out of the header
    std::thread _thread;
    std::atomic<bool> _stop{false};
};

}  // namespace engine
