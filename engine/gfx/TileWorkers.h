// A small pool of threads that share out the bands of one big draw or one batch of draws.
#pragma once
#include <functional>

namespace engine {

class TileWorkers {
public:
    /// Runs task(0..count-1) across the workers and the calling thread; returns when all are done.
    /// Calls made while another Run is in progress run on the calling thread alone. A task that
    /// throws on a worker ends its own band only; once every band is done, the first exception is
    /// rethrown on the calling thread, as it would have been had the bands all run there.
    static void Run(int count, const std::function<void(int)>& task);
    /// Number of threads besides the caller; 0 runs everything inline.
    static void SetThreads(int threads);
    static int threads();
};

}  // namespace engine
