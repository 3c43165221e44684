#include <gtest/gtest.h>
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include <thread>

using namespace engine;

TEST(Clock, InjectableLocalClock) {
    Clock::SetFixed(2026, 12, 30, 10, 20, 30);
    LocalDateTime t = Clock::Now();
    EXPECT_EQ(t.year, 2026); EXPECT_EQ(t.month, 12); EXPECT_EQ(t.day, 30);
    EXPECT_EQ(t.hour, 10); EXPECT_EQ(t.minute, 20); EXPECT_EQ(t.second, 30);
    EXPECT_EQ(t.dayOfWeek, 3);  // a Wednesday
    EXPECT_EQ(t.dayOfYear, 364);
    EXPECT_EQ(Clock::ToLocalSeconds(Clock::FromLocalSeconds(Clock::LocalSeconds())), Clock::LocalSeconds());
    Clock::SetFixed(1970, 1, 1, 0, 0, 0);
    EXPECT_EQ(Clock::LocalSeconds(), 0);
    Clock::SetFixed(2024, 2, 29);
    EXPECT_EQ(Clock::Now().day, 29);
    Clock::SetSource({});
    EXPECT_GT(Clock::Now().year, 2000);
}

TEST(MainThread, WorkPostedFromThreadsRunsOnDrain) {
    MainThread::BindToCurrentThread();
    int n = 0;
    std::thread t([&] { MainThread::Post([&] { n += MainThread::IsMainThread() ? 1 : 100; }); });
    t.join();
    EXPECT_EQ(n, 0);
    MainThread::Drain();
    EXPECT_EQ(n, 1);
}
