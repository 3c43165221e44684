/*
 * Checks Sequence, which places tweens, intervals and callbacks on one timeline and drives them as
 * a single tween. The tests build a sequence, advance it with Step, and compare the properties and
 * the recorded callback order with positions worked out by hand. The sequence is what the manager
 * runs: it owns its children, so killing, pausing or finding them goes through the sequence. Items
 * have to be added before the first update.
 */
#include <gtest/gtest.h>
#include "TweenTestSupport.h"
#include "engine/anim/Sequence.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace anim_test;

namespace {
// Linear easing makes a value proportional to elapsed time, so the expected numbers can be read
// straight off the timeline.
TweenPtr Linear(Prop<float>& p, float end, float duration) {
    return Tweens::To(p.Get(), p.Set(), end, duration)->SetEase(Ease::Linear);
}
}  // namespace

TEST_F(TweenTest, SequenceTimingWithJoinInsertIntervalsAndCallbacks) {
    Prop<float> a, b, c, d;
    Trace trace;
    auto s = Sequence::Create()
                 ->Append(Linear(a, 10, 1))          // 0 .. 1
                 ->Append(Linear(b, 10, 1))          // 1 .. 2
                 ->Join(Linear(c, 10, 0.5f))         // 1 .. 1.5, with b
                 ->Insert(0.5f, Linear(d, 10, 1))    // 0.5 .. 1.5
                 ->AppendInterval(0.5f)              // 2 .. 2.5
                 ->AppendCallback(trace.Note("end"))
                 ->InsertCallback(0, trace.Note("zero"))
                 ->InsertCallback(1.25f, trace.Note("mid"));
    s->OnComplete(trace.Note("complete"));
    // Only the appended items extend the end here: 1 + 1 + 0.5. The joined and inserted tweens
    // finish earlier, at 1.5.
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    EXPECT_EQ(TweenManager::ActiveCount(), 1);   // the children belong to the sequence

    struct Expect { float a, b, c, d; std::vector<std::string> events; };
    // State after each frame, with the events accumulated since the start. At 1.25, b is a quarter
    // through (2.5), c is half through its 0.5 s (5) and d is three quarters through (7.5).
    std::vector<Expect> frames{
        {2.5f, 0, 0, 0, {"zero"}},                 // t = 0.25
        {7.5f, 0, 0, 2.5f, {"zero"}},              // 0.75
        {10, 2.5f, 5, 7.5f, {"zero", "mid"}},      // 1.25
        {10, 7.5f, 10, 10, {"zero", "mid"}},       // 1.75
        {10, 10, 10, 10, {"zero", "mid"}},         // 2.25
        {10, 10, 10, 10, {"zero", "mid", "end", "complete"}},   // 2.75
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        // The shorter first step puts the samples between the whole and half seconds, except that
        // 1.25 lands right on the "mid" callback, which must fire in that frame.
        Step(i == 0 ? 0.25f : 0.5f);
        const Expect& e = frames[i];
        EXPECT_FLOAT_EQ(a.value, e.a) << i;
        EXPECT_FLOAT_EQ(b.value, e.b) << i;
        EXPECT_FLOAT_EQ(c.value, e.c) << i;
        EXPECT_FLOAT_EQ(d.value, e.d) << i;
        EXPECT_EQ(trace.events, e.events) << i;
    }
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, SequenceChildrenReadTheirStartWhenReached) {
    Prop<float> p;
    // The second child starts from 10, where the first left p, so at 1.5 s it is at 15. Had it
    // read its start when it was created, it would run from 0 and show 10.
    auto s = Sequence::Create()->Append(Linear(p, 10, 1))->Append(Linear(p, 20, 1));
    Step(1.5f);
    EXPECT_FLOAT_EQ(p.value, 15);
    Step(1);
    EXPECT_EQ(p.value, 20);
}

TEST_F(TweenTest, SequenceChildDelayShiftsItAndPrependMovesTheRest) {
    Prop<float> a, b, c;
    auto s = Sequence::Create()
                 ->Append(Linear(a, 10, 1)->SetDelay(0.5f))   // 0.5 .. 1.5
                 ->Prepend(Linear(b, 10, 1))                  // 0 .. 1, a moves to 1.5 .. 2.5
                 ->PrependInterval(1)                          // everything one second later
                 ->Append(Linear(c, 10, 0));                   // zero length at 3.5
    // After both prepends b runs 1 .. 2 and a runs 2.5 .. 3.5, its delay included; c sits at 3.5
    // and adds no length.
    EXPECT_FLOAT_EQ(s->Duration(), 3.5f);
    Step(1.5f);
    EXPECT_FLOAT_EQ(b.value, 5);
    // Still inside a's delay, so its setter must not have been called.
    EXPECT_EQ(a.writes, 0);
    Step(1.5f);   // 3.0
    EXPECT_FLOAT_EQ(a.value, 5);
    EXPECT_EQ(c.writes, 0);
    // Reaches 3.5 exactly: a finishes and the zero-length c applies its end value in the same
    // frame.
    Step(0.5f);
    EXPECT_EQ(a.value, 10);
    EXPECT_EQ(c.value, 10);
}

TEST_F(TweenTest, SequenceLoops) {
    struct Case { LoopType type; int loops; float midway; float end; int callbacks; };
    // a 0 -> 10 over 1 s with a callback at 0.5; midway is 0.25 s into the last lap.
    for (const Case& c : std::vector<Case>{
             {LoopType::Restart, 3, 2.5f, 10, 3},
             {LoopType::Yoyo, 2, 7.5f, 0, 2},   // callbacks run on the way back too
             {LoopType::Yoyo, 3, 2.5f, 10, 3},
         }) {
        Prop<float> p;
        Trace trace;
        auto s = Sequence::Create()->Append(Linear(p, 10, 1))->InsertCallback(0.5f, trace.Note("cb"));
        s->SetLoops(c.loops, c.type)->OnStepComplete(trace.Note("step"))->OnComplete(trace.Note("complete"));
        // Four quarter-second steps make a lap, so this plays the earlier laps plus one step. Two
        // yoyo laps give 5 steps, 1.25 s, which is 0.25 s into the way back: 7.5.
        Step(0.25f, (c.loops - 1) * 4 + 1);
        EXPECT_NEAR(p.value, c.midway, 1e-4f) << static_cast<int>(c.type) << c.loops;
        // Three steps finish the last lap; the fourth shows that nothing more happens after the
        // end.
        Step(0.25f, 4);
        EXPECT_EQ(p.value, c.end) << static_cast<int>(c.type) << c.loops;
        EXPECT_EQ(trace.Count("cb"), c.callbacks);
        EXPECT_EQ(trace.Count("step"), c.loops);
        EXPECT_EQ(trace.Count("complete"), 1);
    }
}

TEST_F(TweenTest, InfiniteSequenceRestartsItsChildrenEachLap) {
    Prop<float> p;
    Trace trace;
    auto s = Sequence::Create()->Append(Linear(p, 10, 1))->AppendCallback(trace.Note("lap"))->SetLoops(-1);
    Step(0.5f, 9);   // 4.5 s
    EXPECT_FLOAT_EQ(p.value, 5);
    // The callback sits at the end of the lap, so it has run at 1, 2, 3 and 4 s.
    EXPECT_EQ(trace.Count("lap"), 4);
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(TweenTest, SequenceOwnsItsChildren) {
    Prop<float> p;
    Trace trace;
    int owner = 0;
    auto child = Linear(p, 10, 1)->SetTarget(&owner)->OnKill(trace.Note("child.kill"))->OnComplete(trace.Note("child.complete"));
    auto s = Sequence::Create()->Append(child)->AppendInterval(1);
    s->OnKill(trace.Note("seq.kill"));
    LogCapture log;
    // Keys and controls reach only what the manager runs, not a sequence's children.
    EXPECT_FALSE(TweenManager::IsTweening(&owner));
    EXPECT_EQ(TweenManager::Kill(&owner), 0);
    // Direct control of an owned child is refused with a log line and changes nothing: the child
    // still runs to its end below.
    child->Kill();
    child->Pause();
    EXPECT_TRUE(log.Contains("sequence"));
    // Past the child's end at 1 s but short of the sequence's end at 2 s.
    Step(1.25f);
    EXPECT_EQ(p.value, 10);
    EXPECT_TRUE(child->IsActive());   // kept until its sequence ends
    EXPECT_EQ(trace.events, std::vector<std::string>{"child.complete"});
    s->Kill();
    // The sequence reports its own kill first, then kills its children.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"child.complete", "seq.kill", "child.kill"}));
    EXPECT_FALSE(child->IsActive());
}

TEST_F(TweenTest, SequenceRefusesItemsOnceStartedAndBadChildren) {
    Prop<float> p;
    LogCapture log;
    auto s = Sequence::Create()->Append(Linear(p, 1, 1));
    auto used = Linear(p, 2, 1);
    auto other = Sequence::Create()->Append(used);
    s->Append(used);     // already in another sequence
    s->Append(nullptr);
    EXPECT_FLOAT_EQ(s->Duration(), 1);
    Step(0.1f);
    s->Append(Linear(p, 3, 1));
    s->AppendInterval(2);
    EXPECT_FLOAT_EQ(s->Duration(), 1);
    // One line for each refusal: the tween owned by another sequence, the null, and the tween and
    // interval added after the start. None of them changes the duration.
    EXPECT_EQ(log.Count("Sequence:"), 4);
}

TEST_F(TweenTest, SequenceRewindAndRestart) {
    Prop<float> a, b;
    a.value = b.value = 1;
    Trace trace;
    auto s = Sequence::Create()->Append(Linear(a, 10, 1))->Append(Linear(b, 10, 1))->InsertCallback(0, trace.Note("zero"));
    s->SetAutoKill(false);
    Step(1.5f);
    s->Rewind();
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(b.value, 1);
    s->Restart();
    Step(0.5f);
    // Half way from the restored start of 1 to 10. The callback at time zero runs again after the
    // restart, which makes two.
    EXPECT_FLOAT_EQ(a.value, 5.5f);
    EXPECT_EQ(trace.Count("zero"), 2);
}

TEST_F(TweenTest, KillingTheSequenceFromAChildCallbackIsSafe) {
    Prop<float> a, b;
    Trace trace;
    // Declared before it is built, because the child's callback refers to it by reference and uses
    // it only once the sequence runs.
    SequencePtr s;
    s = Sequence::Create()
            ->Append(Linear(a, 10, 0.5f)->OnComplete([&] { s->Kill(); }))
            ->Join(Linear(b, 10, 1)->OnKill(trace.Note("b.kill")));
    s->OnComplete(trace.Note("complete"));
    Step(0.25f, 4);
    EXPECT_FALSE(s->IsActive());
    EXPECT_EQ(trace.events, std::vector<std::string>{"b.kill"});
    EXPECT_FLOAT_EQ(b.value, 2.5f);   // a comes first in the frame it ends, so b never got that frame
    s.reset();
}

TEST_F(TweenTest, DeadChildStopsQuietlyWhileTheSequencePlaysOn) {
    Prop<float> a, b;
    bool alive = true;
    auto s = Sequence::Create()
                 ->Append(Linear(a, 10, 1)->SetAlive([&] { return alive; }))
                 ->Join(Linear(b, 10, 1));
    Step(0.5f);
    alive = false;
    // Reaches 1.1 s. The dead child keeps the 5 it had at 0.5 s, while b finishes and lets the
    // sequence complete normally.
    Step(0.6f);
    EXPECT_FLOAT_EQ(a.value, 5);
    EXPECT_EQ(b.value, 10);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, DelayedCallRunsOnceOnUnscaledTime) {
    int calls = 0;
    Tweens::DelayedCall(1, [&] { ++calls; });
    // The arguments are scaled and unscaled time. A scaled step of zero does not hold the call
    // back, since by default it counts unscaled time.
    TweenManager::Update(0, 0.6f);
    EXPECT_EQ(calls, 0);
    TweenManager::Update(0, 0.6f);
    TweenManager::Update(0, 0.6f);
    EXPECT_EQ(calls, 1);
    // The last argument switches to scaled time. Even with no delay the call waits for an update
    // and does not run inside DelayedCall.
    Tweens::DelayedCall(0, [&] { ++calls; }, false);
    EXPECT_EQ(calls, 1);
    Step(0);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, NestedSequences) {
    Prop<float> a, b;
    auto inner = Sequence::Create()->Append(Linear(a, 10, 1))->Append(Linear(a, 0, 1));
    auto outer = Sequence::Create()->Append(inner)->Append(Linear(b, 10, 1));
    outer->SetLoops(2);
    // Duration counts loops: the inner sequence lasts 2 s, a lap of the outer one 3 s, and two
    // laps 6 s.
    EXPECT_FLOAT_EQ(outer->Duration(), 6);
    Step(1.5f);
    EXPECT_FLOAT_EQ(a.value, 5);
    Step(1.0f);   // 2.5
    EXPECT_FLOAT_EQ(b.value, 5);
    Step(1.0f);   // 3.5: second lap, everything back at its start
    EXPECT_FLOAT_EQ(a.value, 5);
    EXPECT_FLOAT_EQ(b.value, 0);
    Step(3);
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(b.value, 10);
    EXPECT_FALSE(outer->IsActive());
}

TEST_F(TweenTest, CompletingASequenceSkipsItsPlacedCallbacksUnlessAsked) {
    // The flag decides only about callbacks placed on the timeline. The child's own OnComplete and
    // the sequence's OnComplete run either way.
    struct Case { bool withCallbacks; std::vector<std::string> events; };
    for (const Case& c : std::vector<Case>{{false, {"child.complete", "complete"}},
                                           {true, {"placed", "child.complete", "complete"}}}) {
        Prop<float> p;
        Trace trace;
        auto s = Sequence::Create()
                     ->InsertCallback(0.5f, trace.Note("placed"))
                     ->Append(Linear(p, 10, 1)->OnComplete(trace.Note("child.complete")));
        s->OnComplete(trace.Note("complete"));
        s->Complete(c.withCallbacks);
        EXPECT_EQ(p.value, 10);
        EXPECT_EQ(trace.events, c.events);
        EXPECT_FALSE(s->IsActive());
    }
}
