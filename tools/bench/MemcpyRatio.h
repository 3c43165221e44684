// The yardstick every benchmark here reports against: a memcpy of the bytes it writes, timed in
// the same run, so figures from a shared machine compare.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bench {

// Seconds for one memcpy of n bytes: the best of a few runs, buffers already touched.
inline double MemcpySeconds(size_t n) {
    static std::vector<uint8_t> a, b;
    if (a.size() < n) {
        a.assign(n, 1);
        b.assign(n, 2);
    }
    double best = 1e9;
    for (int i = 0; i < 15; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        std::memcpy(b.data(), a.data(), n);
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// Times the loop itself so the ratio to memcpy can be reported as a counter.
template <class F>
void Run(benchmark::State& state, size_t bytesWritten, F&& body) {
    double memcpy = MemcpySeconds(bytesWritten);
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    double per = total / static_cast<double>(state.iterations());
    state.counters["ms"] = per * 1e3;
    state.counters["memcpy_ms"] = memcpy * 1e3;
    state.counters["x_memcpy"] = per / memcpy;
    state.SetBytesProcessed(static_cast<int64_t>(bytesWritten) * state.iterations());
}

}  // namespace bench
