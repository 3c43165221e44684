// The yardstick every speed figure is shown beside: a memcpy of the same bytes, same run.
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

}  // namespace bench
