#include "engine/gfx/TileWorkers.h"

#include <gtest/gtest.h>
#include <atomic>
#include <vector>

namespace {

// Runs one after another, of changing sizes, as a frame's draws come: a worker still leaving one
// run must never take a band of the next, or that band runs twice and the caller waits for ever.
TEST(TileWorkers, EveryBandOfEveryRunRunsExactlyOnce) {
    const int before = engine::TileWorkers::threads();
    engine::TileWorkers::SetThreads(4);
    std::vector<std::atomic<int>> hits(16);
    int wrong = 0;
    for (int run = 0; run < 20000 && wrong == 0; ++run) {
        const int count = 2 + (run * 7) % 15;
        for (int i = 0; i < count; ++i) hits[size_t(i)] = 0;
        engine::TileWorkers::Run(count, [&](int i) { hits[size_t(i)].fetch_add(1); });
        for (int i = 0; i < count; ++i) wrong += hits[size_t(i)].load() != 1;
    }
    EXPECT_EQ(wrong, 0);
    engine::TileWorkers::SetThreads(before);
}

}  // namespace
