/*
 * Checks the delayed, repeating and conditional calls of TimingExtensions, which run as routines
 * on a host component. Time moves only when a test steps the world in quarter-second frames, so
 * runs can be counted exactly, and the routines end with their host.
 */
#include <gtest/gtest.h>
#include "app/foundation/TimingExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/AppFixture.h"

using namespace AppShell;

using namespace engine;

namespace {
class Host : public Behaviour {};

class TimingExtensionsTest : public engine::testing::AppFixture {
protected:
    // A step that binary fractions hold exactly, so whole seconds fall on frames.
    static constexpr float Dt = 0.25f;
    Host* host = nullptr;
    void SetUp() override {
        AppFixture::SetUp();
        host = Entity::Create("Host")->AddComponent<Host>();
    }
    // Adding 0.5 rounds to the nearest whole frame: 4.1 s is 16.4 frames and becomes 16, exactly 4
    // s.
    static void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Dt + 0.5f); ++i) World::Step(Dt);
    }
};
}  // namespace

// The count is of repeats after the first run: 2 gives runs at 1, 2 and 3 s, and each logs what is
// left, down to 0.
TEST_F(TimingExtensionsTest, InvokeContinuousRunsCountPlusOneTimes) {
    struct Case { int times; std::vector<double> at; std::vector<std::string> logs; };
    for (const Case& c : std::vector<Case>{
             {2, {1, 2, 3}, {"Times: 2", "Times: 1", "Times: 0"}},
             {0, {1}, {"Times: 0"}}}) {
        SCOPED_TRACE(c.times);
        // Called again so that each case starts with a host of its own.
        SetUp();
        LogCapture log;
        double start = Time::timeD;
        std::vector<double> at;
        TimingExtensions::InvokeContinuous(host, [&] { at.push_back(Time::timeD - start); }, 1.0f, c.times);
        Run(6);
        ASSERT_EQ(at.size(), c.at.size());
        // A run may land on the frame after its due time, so one frame of tolerance is allowed.
        for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], c.at[i], Dt + 1e-6);
        std::vector<std::string> times;
        for (const auto& l : log.Lines())
            if (l.rfind("Times: ", 0) == 0) times.push_back(l);
        EXPECT_EQ(times, c.logs);
    }
}

// A negative count never runs out; after 4 s there are four runs, and destroying the entity is
// what ends them.
TEST_F(TimingExtensionsTest, NegativeCountRepeatsUntilTheComponentGoes) {
    int runs = 0;
    TimingExtensions::InvokeContinuous(host, [&] { ++runs; }, 1.0f, -1);
    Run(4.1f);
    EXPECT_EQ(runs, 4);
    Destroy(host->entity());
    Run(3);
    EXPECT_EQ(runs, 4);
}

TEST_F(TimingExtensionsTest, InvokeWaitsAndDiesWithItsComponent) {
    int runs = 0;
    TimingExtensions::Invoke(host, [&] { ++runs; }, 0.5f);
    TimingExtensions::Invoke(host, nullptr, 0.5f);  // an empty action is allowed
    Run(0.25f);
    EXPECT_EQ(runs, 0);
    // 0.75 s have now passed in total, beyond the delay of 0.5 s.
    Run(0.5f);
    EXPECT_EQ(runs, 1);

    TimingExtensions::Invoke(host, [&] { ++runs; }, 1.0f);
    // Switching the entity off is enough to drop a waiting call, without destroying anything.
    host->entity()->SetActive(false);
    Run(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimingExtensionsTest, WaitUntilAndInvokeRunsOnceAndCanBeStopped) {
    bool ready = false;
    int runs = 0;
    // The condition reads ready by reference, so setting the variable later is what releases the
    // routine.
    RoutineHandle h = TimingExtensions::WaitUntilAndInvoke(host, [&] { return ready; }, [&] { ++runs; });
    Run(1);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(h.IsRunning());
    ready = true;
    Run(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(h.IsRunning());

    ready = false;
    int stoppedRuns = 0;
    RoutineHandle s = TimingExtensions::WaitUntilAndInvoke(host, [&] { return ready; }, [&] { ++stoppedRuns; });
    // Stopped before the condition turns true, so the action must not run even though ready is set
    // right after.
    host->StopRoutine(s);
    ready = true;
    Run(1);
    EXPECT_EQ(stoppedRuns, 0);
}
