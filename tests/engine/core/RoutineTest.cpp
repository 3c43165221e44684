/*
 * Exercises coroutines in their two forms: routines, which belong to a component, and tasks, which
 * run on their own. A routine runs its first step inside StartRoutine and later steps from the
 * frame loop, so expected counts are one start plus the frames stepped. The tests move time by
 * hand with Frames and Seconds, and record progress in local counters and lists that the
 * coroutines reach by reference or pointer. Those locals must outlive the coroutine's last step.
 */
#include "CoreTestSupport.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace coretest;

namespace {
struct Host : Behaviour {};

Routine WaitThenMark(float seconds, std::vector<int64_t>* frames) {
    frames->push_back(Time::frameCount);
    co_await Wait(seconds);
    frames->push_back(Time::frameCount);
}
}  // namespace

TEST_F(CoreTest, RoutineTimingWithTheFixedClock) {
    // 60 fps: frame n starts at time n/60. The routine starts in frame 1.
    struct Case { float wait; int64_t resumeFrame; };
    // A wait of 0.1 s is six frames at 60 fps, so a start in frame 1 resumes in frame 7, and 1 s
    // resumes in frame 61. A zero wait still gives up the current frame and resumes in frame 2.
    for (const Case& c : std::vector<Case>{{0.0f, 2}, {1.0f / 60.0f, 2}, {0.1f, 7}, {1.0f, 61}}) {
        World::Reset();
        auto* h = Entity::Create("H")->AddComponent<Host>();
        std::vector<int64_t> frames;
        Frames(1);
        h->StartRoutine(WaitThenMark(c.wait, &frames));
        ASSERT_EQ(frames.size(), 1u);  // first step ran inside StartRoutine
        EXPECT_EQ(frames[0], 1);
        Frames(70);
        ASSERT_EQ(frames.size(), 2u) << c.wait;
        EXPECT_EQ(frames[1], c.resumeFrame) << c.wait;
    }
}

TEST_F(CoreTest, ScaledAndRealtimeWaits) {
    auto* h = Entity::Create("H")->AddComponent<Host>();
    bool scaled = false, real = false;
    // The lambda is a named local for a reason: the coroutine reads its captures through the
    // lambda object, which must still exist when the routine resumes.
    auto a = [&]() -> Routine { co_await Wait(0.5f); scaled = true; };
    auto b = [&]() -> Routine { co_await WaitRealtime(0.5f); real = true; };
    h->StartRoutine(a());
    h->StartRoutine(b());
    Time::timeScale = 0;
    // At time scale 0 the scaled wait makes no progress, while the realtime wait passes its 0.5 s.
    Seconds(1);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::timeScale = 1;
    Seconds(0.6f);
    EXPECT_TRUE(scaled);
}

TEST_F(CoreTest, UntilChildAndHandleWaits) {
    auto* h = Entity::Create("H")->AddComponent<Host>();
    std::vector<std::string> log;
    bool flag = false;
    auto child = [&]() -> Routine { log.push_back("child start"); co_await NextFrame(); log.push_back("child end"); };
    auto instant = [&]() -> Routine { log.push_back("instant"); co_return; };
    auto parent = [&]() -> Routine {
        co_await instant();
        log.push_back("after instant");
        co_await child();
        log.push_back("after child");
        co_await Until([&] { return flag; });
        log.push_back("after until");
    };
    h->StartRoutine(parent());
    // A child that never suspends costs no frame: the parent runs past it and into the next child
    // while still inside StartRoutine.
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "after instant", "child start"}));
    Frames(1);
    // The child ends and its parent resumes within the same frame, with no extra frame for the
    // hand-over.
    EXPECT_EQ(log.back(), "after child");
    Frames(3);
    EXPECT_EQ(log.back(), "after child");
    flag = true;
    Frames(1);
    EXPECT_EQ(log.back(), "after until");

    auto longer = [&]() -> Routine { co_await Wait(0.2f); log.push_back("longer done"); };
    RoutineHandle other = h->StartRoutine(longer());
    auto waiter = [&]() -> Routine { co_await other; log.push_back("waited other"); };
    h->StartRoutine(waiter());
    Seconds(0.3f);
    EXPECT_EQ(log[log.size() - 2], "longer done");
    EXPECT_EQ(log.back(), "waited other");
}

TEST_F(CoreTest, StoppingRoutines) {
    auto* h = Entity::Create("H")->AddComponent<Host>();
    int n = 0;
    auto child = [&]() -> Routine { while (true) { ++n; co_await NextFrame(); } };
    auto parent = [&]() -> Routine { co_await child(); };
    RoutineHandle p = h->StartRoutine(parent());
    Frames(2);
    EXPECT_EQ(n, 3);
    h->StopRoutine(p);
    Frames(2);
    EXPECT_EQ(n, 3);  // the child stops with its parent

    // Stopping all routines from inside one does not cut it off at once. It runs on to its next
    // co_await and is never resumed, so n rises by one, from 3 to 4.
    auto self = [&]() -> Routine { ++n; h->StopAllRoutines(); co_await NextFrame(); ++n; };
    h->StartRoutine(self());
    Frames(2);
    EXPECT_EQ(n, 4);
}

TEST_F(CoreTest, RoutineOwnerDestroyedMidWaitEndsQuietly) {
    Entity* e = Entity::Create("H");
    auto* h = e->AddComponent<Host>();
    bool ran = false;
    auto r = [&]() -> Routine { co_await Wait(0.1f); ran = true; };
    RoutineHandle handle = h->StartRoutine(r());
    // The entity goes at the end of the next frame, well before the 0.1 s wait is over. The
    // routine is dropped with its owner and the line after the wait never runs.
    Destroy(e);
    Seconds(0.3f);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoreTest, StartingOnAnInactiveEntityFails) {
    Entity* e = Entity::Create("H");
    auto* h = e->AddComponent<Host>();
    e->SetActive(false);
    LogCapture log;
    auto r = []() -> Routine { co_return; };
    // The handle returned for a refused start converts to false, and the reason goes to the log as
    // a single error.
    EXPECT_FALSE(h->StartRoutine(r()));
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(CoreTest, EndOfFrameAndExceptions) {
    struct Probe : Behaviour { std::vector<std::string>* log; void OnLateFrame() override { log->push_back("late"); } };
    auto* p = Entity::Create("P")->AddComponent<Probe>();
    std::vector<std::string> log;
    // OnLateFrame uses the pointer unchecked, so it has to be set before the first frame runs.
    p->log = &log;
    Frames(1);
    log.clear();
    auto eof = [&]() -> Routine { co_await EndOfFrame(); log.push_back("eof"); };
    p->StartRoutine(eof());
    Frames(1);
    // The routine resumes in the frame it was started before, but only after the late hooks of
    // that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"late", "eof"}));
    LogCapture cap;
    auto bad = []() -> Routine { co_await NextFrame(); throw std::runtime_error("routine broke"); };
    RoutineHandle h = p->StartRoutine(bad());
    Frames(2);
    EXPECT_TRUE(cap.Contains("routine broke"));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(CoreTest, InvokeAndRepeat) {
    auto* h = Entity::Create("H")->AddComponent<Host>();
    int once = 0, rep = 0;
    h->Invoke([&] { ++once; }, 0.5f, "once");
    h->InvokeRepeating([&] { ++rep; }, 0.1f, 0.2f, "rep");
    EXPECT_TRUE(h->IsInvoking("once"));
    Seconds(0.55f);
    EXPECT_EQ(once, 1);
    // The first delay is 0.1 s and the interval 0.2 s, so the next call, at 0.7 s, lies beyond the
    // 0.55 s stepped so far.
    EXPECT_EQ(rep, 3);  // 0.1, 0.3, 0.5
    h->CancelInvoke("rep");
    Seconds(0.5f);
    EXPECT_EQ(rep, 3);
    // Without a name it asks about any pending call: "once" has fired and "rep" was cancelled, so
    // none is left.
    EXPECT_FALSE(h->IsInvoking());
}

namespace {
Task<int> Add(int a, int b) {
    // Delays are given in milliseconds: this one is still pending after 0.05 s and over by 0.15 s.
    co_await Delay(100);
    co_return a + b;
}
Task<> Chain(std::vector<std::string>* log) {
    int v = co_await Add(2, 3);
    log->push_back("sum " + std::to_string(v));
    // Even a zero delay suspends, and the rest runs in a later frame.
    co_await Delay(0);
    log->push_back("next frame");
}
Task<> Faulty() {
    co_await Delay(10);
    throw std::runtime_error("task broke");
}
}  // namespace

TEST_F(CoreTest, TasksAndDelays) {
    std::vector<std::string> log;
    Task<> t = Chain(&log);
    EXPECT_FALSE(t.IsCompleted());
    Seconds(0.05f);
    EXPECT_TRUE(log.empty());
    Seconds(0.1f);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "sum 5");
    EXPECT_TRUE(t.IsCompleted());

    LogCapture cap;
    // No one awaits this task, yet its error is not lost: it is written to the log and the task
    // stays marked as faulted.
    Task<> f = Faulty();
    Seconds(0.1f);
    EXPECT_TRUE(f.IsFaulted());
    EXPECT_TRUE(cap.Contains("task broke"));

    // Delays ignore the time scale and survive scene loads.
    Time::timeScale = 0;
    bool fired = false;
    // The lambda is a temporary that is gone after this statement, so it captures nothing and
    // takes a pointer as a parameter, which the coroutine copies into its own frame. The returned
    // task is dropped as well, and the work still finishes.
    [](bool* out) -> Task<> { co_await Delay(200); *out = true; }(&fired);
    Seconds(0.25f);
    EXPECT_TRUE(fired);
    Time::timeScale = 1;
}
