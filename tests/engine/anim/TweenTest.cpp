/*
 * Checks the single tween and the TweenManager that runs it, using properties that count their
 * writes and a trace that records callbacks in order. A tween is created, configured by chained
 * calls and then advanced only by Step or Update. Its start value is read when it first plays, it
 * writes through the setter and then runs its callbacks, and on completion it is killed unless
 * auto kill is off. The later tests cover control from inside callbacks, lookup by target or id,
 * and exceptions thrown by setters and callbacks.
 */
#include <gtest/gtest.h>
#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "tests/engine/core/GuardCases.h"

using namespace engine;
using namespace anim_test;

TEST_F(TweenTest, DefaultEaseIsOutQuadAndNothingMovesBeforeTheFirstUpdate) {
    Prop<float> p;
    auto t = Tweens::To<float>(p.Get(), p.Set(), 10.0f, 1.0f);
    EXPECT_EQ(t->GetEase(), Ease::OutQuad);
    EXPECT_EQ(p.writes, 0);
    Step(0.5f);
    // OutQuad at half time is 1 - 0.5^2 = 0.75 of the way, where a linear ease would give 5.
    EXPECT_FLOAT_EQ(p.value, 7.5f);
    Step(0.5f);
    EXPECT_EQ(p.value, 10.0f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, ZeroDurationCompletesAtTheNextUpdateNotInsideTheCall) {
    Prop<float> p;
    Trace trace;
    // The returned pointer is dropped on purpose: the manager keeps a running tween alive without
    // help from the caller.
    Tweens::To(p.Get(), p.Set(), 4.0f, 0)->OnComplete(trace.Note("complete"))->OnKill(trace.Note("kill"));
    EXPECT_EQ(p.value, 0.0f);
    EXPECT_TRUE(trace.events.empty());
    Step(0);   // even a frame of no time finishes it
    EXPECT_EQ(p.value, 4.0f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"complete", "kill"}));
    Step(1);
    EXPECT_EQ(trace.events.size(), 2u);
}

TEST_F(TweenTest, CallbackOrderThroughLoopsAndKill) {
    Prop<float> p;
    Trace trace;
    Tweens::To(p.Get(), p.Set(), 1.0f, 1.0f)
        ->SetLoops(2)
        ->OnStart(trace.Note("start"))
        ->OnUpdate(trace.Note("update"))
        ->OnStepComplete(trace.Note("step"))
        ->OnComplete(trace.Note("complete"))
        ->OnKill(trace.Note("kill"));
    // Frames end at 0.6, 1.2, 1.8 and 2.4 s, so the second and fourth each cross the end of a lap.
    // Within a frame the update comes first, then the step, and on the last one complete and kill.
    Step(0.6f, 4);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "update", "update", "step", "update", "update", "step",
                                                       "complete", "kill"}));
}

TEST_F(TweenTest, KillRunsOnKillOnlyAndKillCompleteRunsBoth) {
    struct Case { bool complete; std::vector<std::string> events; float value; };
    // A plain kill leaves the value where it was, 2.5 after a quarter second; killing with
    // completion first jumps to 10.
    for (const Case& c : std::vector<Case>{{false, {"kill"}, 2.5f}, {true, {"complete", "kill"}, 10.0f}}) {
        Prop<float> p;
        Trace trace;
        auto t = Tweens::To(p.Get(), p.Set(), 10.0f, 1.0f)->SetEase(Ease::Linear);
        t->OnComplete(trace.Note("complete"))->OnKill(trace.Note("kill"));
        Step(0.25f);
        t->Kill(c.complete);
        t->Kill(c.complete);   // a second kill is nothing
        Step(1);
        EXPECT_EQ(trace.events, c.events);
        EXPECT_FLOAT_EQ(p.value, c.value);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweenTest, LaterCreatedWinsASharedProperty) {
    float value = 0;
    std::string writer;
    auto get = [&] { return value; };
    // The name is copied into the returned setter because the setter outlives this call; the value
    // and the writer stay shared by reference.
    auto setAs = [&](std::string name) { return [&value, &writer, name](float v) { value = v; writer = name; }; };
    Tweens::To<float>(get, setAs("first"), 10.0f, 1.0f);
    Tweens::To<float>(get, setAs("second"), -10.0f, 1.0f);
    for (int i = 0; i < 4; ++i) {
        Step(0.25f);
        // Both tweens write in each frame, in order of creation, so the last write is the one that
        // remains.
        EXPECT_EQ(writer, "second") << i;
    }
    EXPECT_EQ(value, -10.0f);
    // Killing the later one hands the property back to the earlier.
    Prop<float> q;
    Tweens::To(q.Get(), q.Set(), 10.0f, 1.0f)->SetEase(Ease::Linear);
    auto later = Tweens::To(q.Get(), q.Set(), -10.0f, 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);
    later->Kill();
    Step(0.25f);
    // The earlier tween kept counting from its own start of 0, so at 0.75 s it writes 7.5,
    // unaffected by what the later one had written.
    EXPECT_FLOAT_EQ(q.value, 7.5f);
}

TEST_F(TweenTest, LoopTypesEndValues) {
    // Incremental laps each begin where the last one ended: the third runs from 20 to 30, so a
    // quarter of the way in it shows 22.5.
    struct Case { int loops; LoopType type; float midway; float end; int steps; };
    // midway is 0.25 s into the last lap, with a linear 0 -> 10 over 1 s.
    for (const Case& c : std::vector<Case>{
             {1, LoopType::Restart, 2.5f, 10, 1},
             {3, LoopType::Restart, 2.5f, 10, 3},
             {2, LoopType::Yoyo, 7.5f, 0, 2},
             {3, LoopType::Yoyo, 2.5f, 10, 3},
             {3, LoopType::Incremental, 22.5f, 30, 3},
         }) {
        Prop<float> p;
        Trace trace;
        auto t = Tweens::To(p.Get(), p.Set(), 10.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
        t->OnStepComplete(trace.Note("step"))->OnComplete(trace.Note("complete"));
        // Four steps per finished lap plus one into the last. For three loops that is nine steps,
        // 2.25 s.
        for (int i = 0; i < (c.loops - 1) * 4 + 1; ++i) Step(0.25f);
        EXPECT_NEAR(p.value, c.midway, 1e-4f) << c.loops << " " << static_cast<int>(c.type);
        Step(0.25f, 4);
        EXPECT_EQ(p.value, c.end) << c.loops << " " << static_cast<int>(c.type);
        EXPECT_EQ(trace.Count("step"), c.steps);
        EXPECT_EQ(trace.Count("complete"), 1);
    }
}

TEST_F(TweenTest, OneLongFrameCrossesSeveralLaps) {
    Prop<float> p;
    Trace trace;
    Tweens::To(p.Get(), p.Set(), 10.0f, 0.1f)->SetLoops(5, LoopType::Incremental)->OnStepComplete(trace.Note("step"));
    // Two seconds cover the five 0.1 s laps in one update. OnStepComplete must still run once per
    // lap, and the increments add up to 5 * 10.
    Step(2);
    EXPECT_EQ(trace.Count("step"), 5);
    EXPECT_FLOAT_EQ(p.value, 50);
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    Prop<float> p;
    Trace trace;
    auto t = Tweens::To(p.Get(), p.Set(), 10.0f, 0.5f)->SetLoops(-1, LoopType::Yoyo);
    t->OnStepComplete(trace.Note("step"))->OnComplete(trace.Note("complete"));
    Step(0.1f, 1000);
    t->Complete();   // no end to jump to
    Step(0.1f);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_EQ(trace.Count("complete"), 0);
    // 100 s at 0.5 s a lap is about 200 laps; the slack of one allows for rounding in the summed
    // time.
    EXPECT_NEAR(trace.Count("step"), 200, 1);
    EXPECT_GE(p.value, 0.0f);
    EXPECT_LE(p.value, 10.0f);
}

TEST_F(TweenTest, DelayPostponesStartAndTheStartValueIsReadAfterIt) {
    Prop<float> p;
    Trace trace;
    auto t = Tweens::To(p.Get(), p.Set(), 10.0f, 1.0f)->SetEase(Ease::Linear)->SetDelay(1.0f)->OnStart(trace.Note("start"));
    Step(0.5f);
    EXPECT_EQ(p.writes, 0);
    EXPECT_TRUE(trace.events.empty());
    // A tween waiting in its delay already counts as playing.
    EXPECT_TRUE(t->IsPlaying());
    p.value = 6;   // moved by something else during the delay
    Step(0.75f);   // 0.25 s past the delay carries into the tween
    EXPECT_EQ(trace.events, std::vector<std::string>{"start"});
    // A quarter of the way from the 6 read after the delay to 10: 6 + 0.25 * 4. A start read at
    // creation would give 2.5.
    EXPECT_FLOAT_EQ(p.value, 7.0f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    Prop<float> scaled, unscaled;
    Tweens::To(scaled.Get(), scaled.Set(), 10.0f, 1.0f)->SetEase(Ease::Linear);
    // SetUpdate(true) puts the tween on unscaled time, the second argument of Update below.
    Tweens::To(unscaled.Get(), unscaled.Set(), 10.0f, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
    TweenManager::Update(0.0f, 0.5f);   // time scale 0
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.value, 5.0f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    Prop<float> rel, from, fromValue, fromRel;
    rel.value = from.value = fromValue.value = fromRel.value = 5;
    // With SetRelative the 10 is an offset, so this tween ends at 15.
    Tweens::To(rel.Get(), rel.Set(), 10.0f, 1.0f)->SetRelative();
    Tweens::To(from.Get(), from.Set(), 10.0f, 1.0f)->From();
    // From with a value starts there and runs to the value the property had, 5; the 10 given to To
    // no longer matters.
    Tweens::To(fromValue.Get(), fromValue.Set(), 10.0f, 1.0f)->From(2.0f);
    // From(true) reads the 10 as an offset for the start: it begins at 5 + 10 and comes back to 5.
    Tweens::To(fromRel.Get(), fromRel.Set(), 10.0f, 1.0f)->From(true);
    // From tweens show their first value at once.
    EXPECT_EQ(from.value, 10.0f);
    EXPECT_EQ(fromValue.value, 2.0f);
    EXPECT_EQ(fromRel.value, 15.0f);
    EXPECT_EQ(rel.value, 5.0f);
    Step(1);
    EXPECT_EQ(rel.value, 15.0f);
    EXPECT_EQ(from.value, 5.0f);
    EXPECT_EQ(fromValue.value, 5.0f);
    EXPECT_EQ(fromRel.value, 5.0f);
}

TEST_F(TweenTest, PausePlayRewindRestartAndKeptCompletedTweens) {
    Prop<float> p;
    Trace trace;
    auto t = Tweens::To(p.Get(), p.Set(), 10.0f, 1.0f)->SetEase(Ease::Linear)->SetAutoKill(false);
    t->OnStart(trace.Note("start"))->OnComplete(trace.Note("complete"));
    Step(0.5f);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    // Time spent paused is lost, not caught up later: after Play the tween goes on from 5.
    Step(0.25f);
    EXPECT_FLOAT_EQ(p.value, 5);
    t->Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(p.value, 7.5f);
    // Rewind restores the start value and leaves the tween paused, so the step after it changes
    // nothing until Restart.
    t->Rewind();
    EXPECT_EQ(p.value, 0.0f);
    EXPECT_FALSE(t->IsPlaying());
    Step(0.5f);
    EXPECT_EQ(p.value, 0.0f);
    t->Restart();
    Step(1);
    EXPECT_EQ(p.value, 10.0f);
    EXPECT_TRUE(t->IsActive());   // kept: auto kill is off
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsPlaying());
    t->Restart();
    Step(0.5f);
    EXPECT_FLOAT_EQ(p.value, 5);
    EXPECT_EQ(trace.Count("start"), 1);   // OnStart is once per tween
    EXPECT_EQ(trace.Count("complete"), 1);
    t->Complete();
    // Complete works on a kept tween that has been restarted, and its OnComplete runs a second
    // time.
    EXPECT_EQ(p.value, 10.0f);
    EXPECT_EQ(trace.Count("complete"), 2);
}

TEST_F(TweenTest, CompleteJumpsToTheEndOfATweenStillInItsDelay) {
    Prop<float> p;
    Trace trace;
    auto t = Tweens::To(p.Get(), p.Set(), 3.0f, 1.0f)->SetDelay(5)->SetLoops(2, LoopType::Yoyo);
    t->OnStart(trace.Note("start"))->OnComplete(trace.Note("complete"))->OnKill(trace.Note("kill"));
    // Changed after creation to show that Complete reads the start value at the moment it begins
    // the tween.
    p.value = 1;
    t->Complete();
    EXPECT_EQ(p.value, 1.0f);   // a yoyo of two laps ends where it began
    // Complete skips the delay but still runs OnStart first, so the callbacks stay paired even for
    // a tween that was not updated once.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenTest, DeadTargetDiesQuietly) {
    Prop<float> p;
    Trace trace;
    bool alive = true;
    LogCapture log;
    auto t = Tweens::To(p.Get(), p.Set(), 10.0f, 1.0f)->SetAlive([&] { return alive; });
    t->OnComplete(trace.Note("complete"))->OnKill(trace.Note("kill"));
    Step(0.25f);
    int writes = p.writes;
    alive = false;
    Step(0.25f, 8);
    // The alive check comes before the write, so the setter is not called again once the target is
    // gone.
    EXPECT_EQ(p.writes, writes);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(trace.events, std::vector<std::string>{"kill"});
    EXPECT_TRUE(log.Lines().empty());
    // Never started: the getter is not even asked.
    int reads = 0;
    // The getter counts its own calls, so one early read of a dead target would show up below.
    Tweens::To<float>([&] { return static_cast<float>(++reads); }, p.Set(), 1.0f, 1.0f)->SetAlive([] { return false; });
    Step(0.1f);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, ThrowingSetterEndsTheTweenAndThrowingCallbackIsLogged) {
    LogCapture log;
    Trace trace;
    // A setter that throws ends its tween with OnKill, and the update goes on to the tween made
    // after it.
    Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1.0f)
        ->OnKill(trace.Note("kill"));
    Prop<float> p;
    auto t = Tweens::To(p.Get(), p.Set(), 1.0f, 1.0f)->OnUpdate([] { throw std::runtime_error("oops"); });
    Step(0.5f);
    EXPECT_EQ(trace.events, std::vector<std::string>{"kill"});
    EXPECT_TRUE(log.Contains("oops"));
    EXPECT_TRUE(t->IsActive());   // a failing callback does not stop its tween
    Step(0.5f);
    EXPECT_EQ(p.value, 1.0f);
}

TEST_F(TweenTest, KillingInsideCallbacksIsSafe) {
    Prop<float> a, b, c;
    Trace trace;
    // Declared empty and filled in after tc, so that tb comes later in update order while tc's
    // callback can still reach it by reference.
    TweenPtr tb;
    TweenPtr ta = Tweens::To(a.Get(), a.Set(), 1.0f, 1.0f)->OnKill(trace.Note("a.kill"));
    // Its first update kills itself, the tween before it and the one after it.
    TweenPtr tc = Tweens::To(c.Get(), c.Set(), 1.0f, 1.0f)->OnKill(trace.Note("c.kill"));
    tc->OnUpdate([&] {
        tc->Kill();
        ta->Kill();
        tb->Kill();
    });
    tb = Tweens::To(b.Get(), b.Set(), 1.0f, 1.0f)->OnKill(trace.Note("b.kill"));
    Step(0.1f, 3);
    // The kills run their callbacks at once, in the order they were called. The two later steps
    // add no second OnKill.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"c.kill", "a.kill", "b.kill"}));
    // The order is a, c, b: a had written before c killed it, c wrote once before its own
    // OnUpdate, and b was killed before its turn.
    EXPECT_EQ(a.writes, 1);
    EXPECT_EQ(b.writes, 0);
    EXPECT_EQ(c.writes, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);

    // Killing itself from OnComplete still ends with a single OnKill.
    Trace again;
    TweenPtr td;
    // Completion would kill this tween anyway, so the kill from inside OnComplete must not lead to
    // a second OnKill.
    td = Tweens::To(a.Get(), a.Set(), 1.0f, 0)->OnComplete([&] { td->Kill(); })->OnKill(again.Note("kill"));
    Step(0.1f);
    EXPECT_EQ(again.Count("kill"), 1);
    td.reset();
}

TEST_F(TweenTest, TweensMadeInsideAnUpdateWaitForTheNextOne) {
    Prop<float> a, b;
    // The inner tween has no duration either, so it would finish in the same frame if the running
    // update picked it up.
    Tweens::To(a.Get(), a.Set(), 1.0f, 0)->OnComplete([&] { Tweens::To(b.Get(), b.Set(), 2.0f, 0); });
    Step(0.1f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 0.0f);
    // The one counted is the new tween; the one that made it has already been removed.
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    Step(0.1f);
    EXPECT_EQ(b.value, 2.0f);
}

TEST_F(TweenTest, RestartFromOnCompleteKeepsItGoing) {
    Prop<float> p;
    int completes = 0;
    TweenPtr t;
    t = Tweens::To(p.Get(), p.Set(), 1.0f, 0.5f)->OnComplete([&] {
        // A restart from inside OnComplete must win over the automatic kill that follows
        // completion. The third completion does not restart, and so the tween ends.
        if (++completes < 3) t->Restart();
    });
    Step(0.5f, 10);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t->IsActive());
    t.reset();
}

TEST_F(TweenTest, KillAndQueryByTargetAndId) {
    Prop<float> p;
    int owner = 0, other = 0;
    // Three tweens on one property, each found by a different kind of key: a target pointer, an
    // integer id and a string id.
    auto byTarget = Tweens::To(p.Get(), p.Set(), 1.0f, 1.0f)->SetTarget(&owner);
    auto byInt = Tweens::To(p.Get(), p.Set(), 1.0f, 1.0f)->SetId(7);
    auto byName = Tweens::To(p.Get(), p.Set(), 1.0f, 1.0f)->SetId(std::string("wiggle"));
    EXPECT_TRUE(TweenManager::IsTweening(&owner));
    EXPECT_FALSE(TweenManager::IsTweening(&other));
    EXPECT_TRUE(TweenManager::IsTweening(7));
    EXPECT_FALSE(TweenManager::IsTweening(8));
    EXPECT_TRUE(TweenManager::IsTweening("wiggle"));
    EXPECT_EQ(TweenManager::Pause("wiggle"), 1);
    EXPECT_TRUE(TweenManager::IsTweening("wiggle"));
    // The second argument asks for playing tweens only, so a paused one is found without it and
    // not with it.
    EXPECT_FALSE(TweenManager::IsTweening("wiggle", true));
    EXPECT_EQ(TweenManager::Kill(&other), 0);
    EXPECT_EQ(TweenManager::Kill(&owner), 1);
    EXPECT_FALSE(byTarget->IsActive());
    // Completing by id jumps to the end value and then kills the tween, since auto kill is on.
    EXPECT_EQ(TweenManager::Complete(7), 1);
    EXPECT_EQ(p.value, 1.0f);
    EXPECT_FALSE(byInt->IsActive());
    // Only the tween named "wiggle" is left, and being paused does not spare it.
    EXPECT_EQ(TweenManager::KillAll(), 1);
    EXPECT_FALSE(byName->IsActive());
    EXPECT_FALSE(TweenManager::IsTweening("wiggle"));
}

TEST_F(TweenTest, VectorColorAndRotationTweens) {
    Prop<Vector3> v;
    Prop<Vector2> v2;
    Prop<Vector4> v4;
    Prop<Color> c;
    Prop<Quaternion> q;
    // Black is opaque, so an alpha of 0.5 half way to a transparent colour shows that alpha is
    // tweened along with the rest.
    c.value = Color::black();
    Tweens::To(v.Get(), v.Set(), Vector3(2, 4, 6), 1.0f)->SetEase(Ease::Linear);
    Tweens::To(v2.Get(), v2.Set(), Vector2(-2, 2), 1.0f)->SetEase(Ease::Linear);
    Tweens::To(v4.Get(), v4.Set(), Vector4(1, 2, 3, 4), 1.0f)->SetEase(Ease::Linear);
    Tweens::To(c.Get(), c.Set(), Color(1, 0.5f, 0, 0), 1.0f)->SetEase(Ease::Linear);
    Tweens::To(q.Get(), q.Set(), Quaternion::Euler(0, 90, 0), 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(v.value, Vector3(1, 2, 3));
    EXPECT_EQ(v2.value, Vector2(-1, 1));
    EXPECT_EQ(v4.value, Vector4(0.5f, 1, 1.5f, 2));
    EXPECT_EQ(c.value, Color(0.5f, 0.25f, 0, 0.5f));
    // Compared by angle with a tolerance, since the half-way rotation is computed; the end
    // rotation below must match the target itself.
    EXPECT_NEAR(Quaternion::Angle(q.value, Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
    Step(0.5f);
    EXPECT_EQ(v.value, Vector3(2, 4, 6));
    EXPECT_EQ(q.value, Quaternion::Euler(0, 90, 0));
}

TEST_F(TweenTest, IncrementalRotationKeepsTurning) {
    Prop<Quaternion> q;
    Tweens::To(q.Get(), q.Set(), Quaternion::Euler(0, 0, 30), 1.0f)->SetLoops(3, LoopType::Incremental);
    Step(0.5f, 6);
    // Three laps of 30 degrees add up to 90 instead of turning back to the start on each lap.
    EXPECT_NEAR(Quaternion::Angle(q.value, Quaternion::Euler(0, 0, 90)), 0.0f, 0.05f);
}

TEST_F(TweenTest, ACallbackThatThrowsEndsOnlyThatCall) {
    for (const guardtest::Throw& t : guardtest::Throws()) {
        SCOPED_TRACE(t.name);
        // Drops whatever the previous case left in the manager, so each kind of exception starts
        // from an empty one.
        TweenManager::Clear();
        guardtest::DeadRef();
        Prop<float> p;
        Trace trace;
        LogCapture log;
        // The exception kind is copied into the callback, so it does not depend on the loop
        // variable.
        Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.5f)
            ->OnUpdate([kind = t.kind] { guardtest::Raise(kind); })
            ->OnComplete(trace.Note("complete"));
        // Two steps finish the 0.5 s tween and the third finds nothing left to run, so the
        // callback throws twice. That is the count of log lines expected below.
        Step(0.25f, 3);
        EXPECT_EQ(p.value, 1.0f);  // every update threw, and the tween still ran to its end
        EXPECT_EQ(trace.events, (std::vector<std::string>{"complete"}));
        guardtest::ExpectOneLineEach(log, 2, "tween callback: ", t.message);
    }
}
