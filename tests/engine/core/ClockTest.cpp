/*
 * Checks that the clock can be pinned to a chosen local time, that second counts convert to dates
 * and back within fixed limits, and that work posted from another thread waits for the main
 * thread. Both the clock source and the main-thread binding are static state, so the tests set
 * them before use.
 */
#include <gtest/gtest.h>
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include <limits>
#include <thread>
#include <vector>

using namespace engine;

TEST(Clock, InjectableLocalClock) {
    Clock::SetFixed(2026, 12, 30, 10, 20, 30);
    LocalDateTime t = Clock::Now();
    EXPECT_EQ(t.year, 2026); EXPECT_EQ(t.month, 12); EXPECT_EQ(t.day, 30);
    EXPECT_EQ(t.hour, 10); EXPECT_EQ(t.minute, 20); EXPECT_EQ(t.second, 30);
    EXPECT_EQ(t.dayOfWeek, 3);  // a Wednesday
    // 2026 has 365 days, so 30 December is day 364, counting from 1.
    EXPECT_EQ(t.dayOfYear, 364);
    EXPECT_EQ(Clock::ToLocalSeconds(Clock::FromLocalSeconds(Clock::LocalSeconds())), Clock::LocalSeconds());
    Clock::SetFixed(1970, 1, 1, 0, 0, 0);
    EXPECT_EQ(Clock::LocalSeconds(), 0);
    Clock::SetFixed(2024, 2, 29);
    EXPECT_EQ(Clock::Now().day, 29);
    // An empty source brings back the running clock; otherwise later tests in this process would
    // still see 2024.
    Clock::SetSource({});
    EXPECT_GT(Clock::Now().year, 2000);
}

TEST(Clock, EverySecondCountGivesAValidDate) {
    // back is the count expected after a round trip. It equals seconds inside the supported range
    // and the nearest limit outside it, so MaxLocalSeconds + 1 comes back as MaxLocalSeconds.
    struct Case { int64_t seconds; int year, month, day, hour; int64_t back; };
    for (const Case& c : std::vector<Case>{
             {0, 1970, 1, 1, 0, 0},
             {-1, 1969, 12, 31, 23, -1},
             {Clock::MaxLocalSeconds, 9999, 12, 31, 23, Clock::MaxLocalSeconds},
             {Clock::MinLocalSeconds, 1, 1, 1, 0, Clock::MinLocalSeconds},
             {Clock::MaxLocalSeconds + 1, 9999, 12, 31, 23, Clock::MaxLocalSeconds},
             {0x0800'0000'655d'18c0, 9999, 12, 31, 23, Clock::MaxLocalSeconds},  // from a damaged record
             {std::numeric_limits<int64_t>::max(), 9999, 12, 31, 23, Clock::MaxLocalSeconds},
             {std::numeric_limits<int64_t>::min(), 1, 1, 1, 0, Clock::MinLocalSeconds},
         }) {
        LocalDateTime t = Clock::FromLocalSeconds(c.seconds);
        EXPECT_EQ(t.year, c.year) << c.seconds;
        EXPECT_EQ(t.month, c.month) << c.seconds;
        EXPECT_EQ(t.day, c.day) << c.seconds;
        EXPECT_EQ(t.hour, c.hour) << c.seconds;
        EXPECT_EQ(Clock::ToLocalSeconds(t), c.back) << c.seconds;
    }
    LocalDateTime wild;
    // These fields never went through FromLocalSeconds, so they are not clamped, and the result
    // may fall below MinLocalSeconds.
    wild.year = std::numeric_limits<int>::min();
    wild.hour = wild.minute = std::numeric_limits<int>::max();
    EXPECT_LT(Clock::ToLocalSeconds(wild), Clock::MinLocalSeconds);  // defined, if meaningless
}

TEST(MainThread, WorkPostedFromThreadsRunsOnDrain) {
    MainThread::BindToCurrentThread();
    int n = 0;
    // Adds 1 on the main thread and 100 elsewhere, so a final 1 proves a single run on the right
    // thread. Joining first means the post has finished, and n is still 0 because nothing has
    // drained yet.
    std::thread t([&] { MainThread::Post([&] { n += MainThread::IsMainThread() ? 1 : 100; }); });
    t.join();
    EXPECT_EQ(n, 0);
    MainThread::Drain();
    EXPECT_EQ(n, 1);
}
