#include <gtest/gtest.h>
#include <chrono>
#include <vector>
#include "engine/host/FramePacer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A fake clock: frames "work" by moving it forward; the pacer's sleeps move it to their end.
struct FakeClock {
    FramePacer::Clock::time_point now{};
    int reads = 0;
    std::vector<FramePacer::Clock::duration> sleeps;

    FramePacer Pacer() {
        return FramePacer({[this] { ++reads; return now; },
                           [this](FramePacer::Clock::time_point until) {
                               sleeps.push_back(until - now);
                               if (until > now) now = until;
                           }});
    }
};

double Ms(FramePacer::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

TEST(FramePacer, PeriodIsTheLowerOfDisplayAndTarget) {
    struct Case { int displayHz, target; double hz; };
    for (const Case& c : std::vector<Case>{
             {60, 120, 60}, {60, 30, 30}, {144, -1, 144}, {0, -1, 60}, {0, 120, 60}, {75, 0, 75}, {60, 60, 60}}) {
        EXPECT_DOUBLE_EQ(FramePacer::PeriodSeconds(c.displayHz, c.target), 1.0 / c.hz)
            << c.displayHz << " Hz, target " << c.target;
    }
}

// The loop sleeps out what each frame leaves of its period, reading the clock once a frame: a
// spinning wait would read it over and over and sleep never.
TEST(FramePacer, SleepsUntilDueInsteadOfSpinning) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    const double period = 1.0 / 60;
    pacer.WaitForNextFrame(period);  // the grid starts at the first call
    const auto start = clock.now;
    for (int frame = 0; frame < 60; ++frame) {
        clock.now += 4ms;  // the frame's own work
        pacer.WaitForNextFrame(period);
    }
    EXPECT_EQ(clock.reads, 61);
    ASSERT_EQ(clock.sleeps.size(), 61u);
    for (size_t i = 1; i < clock.sleeps.size(); ++i) EXPECT_NEAR(Ms(clock.sleeps[i]), 1000.0 / 60 - 4, 0.01);
    EXPECT_NEAR(Ms(clock.now - start), 1000.0, 0.01);  // 60 frames a second, no more
}

// Frames are due on a grid: a slow frame is made up by the next sleep; one that overruns its
// period is followed at once, and the frames lost are not caught up in a burst afterwards.
TEST(FramePacer, HoldsTheRateAndNeverBursts) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    const double period = 0.010;
    pacer.WaitForNextFrame(period);
    clock.sleeps.clear();
    std::vector<std::chrono::milliseconds> work = {2ms, 7ms, 2ms, 35ms, 2ms, 2ms};
    for (auto w : work) {
        clock.now += w;
        pacer.WaitForNextFrame(period);
    }
    ASSERT_EQ(clock.sleeps.size(), 5u);  // none after the 35 ms frame
    EXPECT_NEAR(Ms(clock.sleeps[0]), 8, 0.01);
    EXPECT_NEAR(Ms(clock.sleeps[1]), 3, 0.01);
    EXPECT_NEAR(Ms(clock.sleeps[2]), 8, 0.01);
    // After the stall every frame again gets its whole period, less its work.
    EXPECT_NEAR(Ms(clock.sleeps[3]), 8, 0.01);
    EXPECT_NEAR(Ms(clock.sleeps[4]), 8, 0.01);
}
