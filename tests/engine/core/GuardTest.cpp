// Every boundary where the engine runs app code: a throw of any kind ends that call only, is
// logged as one line naming the boundary and the entity, and the frame loop goes on.
#include <memory>
#include "CoreTestSupport.h"
#include "GuardCases.h"
#include "engine/core/Event.h"
#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"

using namespace engine;
using namespace coretest;
using guardtest::Throws;

namespace {
// Shares the world with the failing component, so its count shows whether frames went on after a
// throw elsewhere.
struct Ticker : Behaviour {
    int frames = 0;
    void OnFrame() override { ++frames; }
};
// The hook body is set per boundary. Boundaries that fail elsewhere leave it empty, and the check
// matters there: calling an empty std::function throws std::bad_function_call, which would add
// error lines of its own.
struct Thrower : Behaviour {
    std::function<void()> onFrame;
    void OnFrame() override { if (onFrame) onFrame(); }
};
struct Host : Behaviour {};

using Fail = std::function<void()>;

// The first step of a routine runs inside StartRoutine, so it suspends once before failing. The
// throw then comes from a step resumed by the frame loop.
Routine StepThenFail(Fail fail) {
    co_await NextFrame();
    fail();
}
// Waits are named before the co_await: see Routine.h on waits that capture.
Routine UntilFails(Fail fail) {
    // Until waits for true, so false means "keep waiting": a condition that survived its throw
    // would be tested again in the next frame and push the call count past 1. WhileFails returns
    // true for the same reason.
    WaitUntil wait = Until([fail] { fail(); return false; });
    co_await wait;
}
Routine WhileFails(Fail fail) {
    WaitUntil wait = While([fail] { fail(); return true; });
    co_await wait;
}
}  // namespace

TEST_F(CoreTest, EveryBoundaryEndsOnlyTheCallThatThrew) {
    struct Boundary {
        const char* name;
        std::string logged;  // what the line names after "exception in "
        // 3 where the same call comes round again in every frame, 1 where the throw ends the work
        // or the work is handed over once.
        int throws;          // in three frames
        std::function<void(Thrower&, const Fail&)> install;
    };
    const std::vector<Boundary> boundaries = {
        {"OnFrame", "OnFrame on 'Thrower' (", 3, [](Thrower& t, const Fail& f) { t.onFrame = f; }},
        {"routine step", "routine on 'Thrower' (", 1, [](Thrower& t, const Fail& f) { t.StartRoutine(StepThenFail(f)); }},
        {"Until condition", "routine condition on 'Thrower' (", 1,
         [](Thrower& t, const Fail& f) { t.StartRoutine(UntilFails(f)); }},
        {"While condition", "routine condition on 'Thrower' (", 1,
         [](Thrower& t, const Fail& f) { t.StartRoutine(WhileFails(f)); }},
        {"repeating call", "InvokeRepeating on 'Thrower' (", 3, [](Thrower& t, const Fail& f) { t.InvokeRepeating(f, 0, 0); }},
        {"event handler", "event handler: ", 3,
         [](Thrower& t, const Fail& f) {
             // The event has to outlive the install call, so the lambda kept in onFrame shares its
             // ownership. Raise runs inside OnFrame, yet three lines are expected and not six: the
             // handler's boundary takes the error and OnFrame never sees it.
             auto event = std::make_shared<Event<>>();
             event->Add(f);
             t.onFrame = [event] { event->Raise(); };
         }},
        {"main-thread work", "main-thread work: ", 1, [](Thrower&, const Fail& f) { MainThread::Post(f); }},
        {"template builder", "template builder on 'Card(Clone)': ", 1,
         [](Thrower&, const Fail& f) {
             Templates::Register("Card", [f](Entity&) { f(); });
             Templates::Instantiate("Card");
         }},
    };
    for (const Boundary& b : boundaries)
        for (const guardtest::Throw& t : Throws()) {
            SCOPED_TRACE(std::string(b.name) + ", " + t.name);
            // Throwers from the round before would go on failing and spoil the counts, so each
            // pairing of boundary and throw starts from an empty world.
            World::Reset();
            guardtest::DeadRef();  // made before the capture: its own destruction logs nothing
            auto* ticker = Entity::Create("Ticker")->AddComponent<Ticker>();
            auto* thrower = Entity::Create("Thrower")->AddComponent<Thrower>();
            LogCapture log;
            int calls = 0;
            // Counted before the raise, since nothing after it would run. Calls and error lines
            // can then be compared with the same expected number.
            b.install(*thrower, [&calls, kind = t.kind] { ++calls; guardtest::Raise(kind); });
            Frames(3);
            EXPECT_EQ(calls, b.throws);
            guardtest::ExpectOneLineEach(log, b.throws, b.logged, t.message);
            EXPECT_EQ(ticker->frames, 3) << "the frame loop stopped";
        }
}

// The failing routine runs twice, once on its own and once as the child of another, to cover both
// ways of waiting for it: by handle and by direct co_await.
TEST_F(CoreTest, AConditionThatThrowsEndsItsRoutineAndReleasesItsWaiters) {
    auto* h = Entity::Create("H")->AddComponent<Host>();
    Ref<Entity> gone = guardtest::DeadRef();
    std::vector<std::string> trace;
    auto readsGone = [&]() -> Routine {
        co_await Until([&] { return gone->activeSelf(); });
        trace.push_back("condition met");
    };
    auto parent = [&]() -> Routine {
        co_await readsGone();
        // Reached although the child failed: the child's error is logged at the condition and is
        // not thrown on into the parent.
        trace.push_back("parent resumed");
    };
    RoutineHandle alone = h->StartRoutine(readsGone());
    auto waiter = [&]() -> Routine {
        co_await alone;
        trace.push_back("handle waiter resumed");
    };
    RoutineHandle p = h->StartRoutine(parent());
    h->StartRoutine(waiter());
    // Opened after the three starts, so the two lines counted below must come from conditions
    // tested in the frames, not inside StartRoutine.
    LogCapture log;
    Frames(3);
    EXPECT_FALSE(alone.IsRunning());
    EXPECT_FALSE(p.IsRunning());
    EXPECT_EQ(trace, (std::vector<std::string>{"parent resumed", "handle waiter resumed"}));
    EXPECT_EQ(log.Count("exception in routine condition on 'H'"), 2);  // each tested once, then ended
}

TEST(Guard, CaptureCarriesWhatWasThrownAsText) {
    struct Case { std::function<void()> f; bool fails; std::string text; };
    for (const Case& c : std::vector<Case>{
             {[] {}, false, ""},
             {[] { throw std::out_of_range("index 7"); }, true, "index 7"},
             {[] { throw NullReferenceError("gone"); }, true, "gone"},
             {[] { throw 42; }, true, "unknown exception"},
         }) {
        // A call that returns normally leaves a null exception_ptr, which converts to false. That
        // is how success and failure are told apart without a second result.
        std::exception_ptr error = Capture(c.f);
        EXPECT_EQ(static_cast<bool>(error), c.fails) << c.text;
        EXPECT_EQ(ErrorText(error), c.text);
        LogCapture log;
        EXPECT_EQ(Guard("probe", c.f), !c.fails);
        EXPECT_EQ(log.Count("exception in probe: " + c.text), c.fails ? 1 : 0);
    }
}
