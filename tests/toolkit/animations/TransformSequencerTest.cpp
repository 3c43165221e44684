/*
 * Plays lists of move, turn and scale steps through an ObjectController and checks the order of
 * the reported ends. The sequencer waits out a step's delay, hands the step to the controller and
 * listens to the controller's end events to move on. The fixture records step ends and list ends
 * in one log, while the number of handlers on the controller shows whether the sequencer is
 * listening. Make has to follow SetUp, which resets the world and creates the controller and the
 * two target objects.
 */
#include "toolkit/animations/TransformSequencer.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tervane::Animations {
namespace {

using Controllers::ObjectManager::ObjectController;
using engine::Entity;
using engine::Vector3;

// The same length as the physics step, so one frame brings one physics step.
constexpr float Dt = 0.02f;

class TransformSequencerTest : public ::testing::Test {
public:
    // Also called from inside the table tests to start a case over. It does not clear the log, so
    // those tests do that themselves.
    void SetUp() override {
        engine::World::Reset();
        controller = Entity::Create("Controller")->AddComponent<ObjectController>();
        a = Entity::Create("A");
        b = Entity::Create("B");
    }
    void TearDown() override { engine::World::Reset(); }

    // A sequencer made inactive, so its fields are set before its first frame.
    TransformSequencer* Make(std::vector<SequenceDataHolder> steps, bool playOnAwake = true, bool loop = false) {
        Entity* e = Entity::Create("Sequencer");
        e->SetActive(false);
        sequencer = e->AddComponent<TransformSequencer>();
        sequencer->SequenceInArray = std::move(steps);
        sequencer->playOnAwake = playOnAwake;
        sequencer->loopSequence = loop;
        // Bound before the entity is switched on, so no end can be missed. The id written is the
        // step's SequenceID and not its place in the list.
        sequencer->OnSequenceEnd.Add([this](int id) { log.push_back("step " + std::to_string(id)); });
        sequencer->OnSequenceListEnd.Add([this] { log.push_back("list"); });
        e->SetActive(true);
        return sequencer;
    }
    // A quick step: a unit move along x at a speed that arrives in one pass, no turn or scale.
    static SequenceDataHolder Step(Entity* e, int id, float delay = 0, Vector3 to = {1, 0, 0}) {
        SequenceDataHolder s;
        s.TargetObject = e;
        s.TargetPos = to;
        s.SequenceID = id;
        s.SequenceStartDelay = delay;
        // At 0.02 s a frame this gives 1 unit a frame, just enough for the unit move. Longer
        // targets, such as 50 units, take about a second and keep the step busy.
        s.TrackSpeed = 50;
        return s;
    }
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::World::Step(Dt);
    }
    // Rounds to the nearest frame, since a division such as 0.16 / 0.02 may come out just under 8
    // in floats and would be cut to 7.
    static void Seconds(float s) { Frames(int(s / Dt + 0.5f)); }
    // One handler on each of the three events makes 3 while a step is under way, and 0 once the
    // sequencer has let go. More than 3 would mean that it bound twice.
    int Handlers() const { return controller->OnMovementEnd.Count() + controller->OnRotationEnd.Count() +
                                  controller->OnScaleEnd.Count(); }

    ObjectController* controller = nullptr;
    TransformSequencer* sequencer = nullptr;
    Entity* a = nullptr;
    Entity* b = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(TransformSequencerTest, PlaysStepsInOrderAfterTheirDelays) {
    SequenceDataHolder turnAndGrow = Step(b, 8, 0, {0, 2, 0});
    turnAndGrow.TargetRot = {0, 0, 90};
    turnAndGrow.TargetScale = {2, 2, 2};
    turnAndGrow.TrackSpeed = 20;
    Make({Step(a, 7, 0.2f), turnAndGrow});
    // Eight frames, still short of the 0.2 s delay. The next 0.2 s bring the total to 0.36 s, past
    // the delay and the one-frame move, with the second step still turning and growing.
    Seconds(0.16f);
    EXPECT_EQ(a->transform()->position(), Vector3());  // still waiting out its delay
    Seconds(0.2f);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(log, Log{"step 7"});
    EXPECT_EQ(Handlers(), 3);
    Seconds(2);
    EXPECT_EQ(log, (Log{"step 7", "step 8", "list"}));
    EXPECT_NEAR(b->transform()->localScale().x, 2, 0.2f);
    EXPECT_EQ(Handlers(), 0);  // unbound at the end of the list
    EXPECT_FALSE(sequencer->isActive);
}

TEST_F(TransformSequencerTest, AStepAlreadyAtItsTargetsEndsInTheFirstPhysicsStepAfterItsDelay) {
    Make({Step(a, 1, 0, {})});
    Frames();  // first frame: the wait starts
    Frames();  // the wait ends after this frame's physics step and queues the request
    EXPECT_TRUE(log.empty());
    // Checks the moment between the two stages: the request is queued, but no physics step has
    // dealt with it, so nothing has ended yet.
    ASSERT_EQ(controller->FixedActiveEvents.size(), 1u);
    Frames();
    EXPECT_EQ(log, (Log{"step 1", "list"}));
}

TEST_F(TransformSequencerTest, OtherObjectsEndsDoNotAdvanceTheStep) {
    // The first step needs a second for its 50 units, so after half a second it is still under
    // way.
    Make({Step(a, 1, 0, {0, 0, 50}), Step(b, 2)});
    // Asks the controller to move b to where it already stands. The end belongs to the wrong
    // object for step 1, even though b is the target of step 2.
    controller->AddEvent(b, Vector3(), 1, false);
    Seconds(0.5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TransformSequencerTest, PauseHoldsTheAdvanceNotTheMotion) {
    Make({Step(a, 1), Step(b, 2)});
    Frames();
    // The move goes on in the controller during the pause, and its end is kept back until the
    // sequence resumes.
    sequencer->PauseSequence();
    Seconds(0.5f);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 0, 0));
    EXPECT_TRUE(log.empty());
    sequencer->ResumeSequecnce();
    // No frame has run since the resume, so the held end is reported inside that call.
    EXPECT_EQ(log, Log{"step 1"});
    Seconds(0.5f);
    EXPECT_EQ(log, (Log{"step 1", "step 2", "list"}));
    // With the list done there is no step left to end.
    sequencer->PauseSequence();
    sequencer->ResumeSequecnce();
    EXPECT_EQ(log, (Log{"step 1", "step 2", "list"}));
}

TEST_F(TransformSequencerTest, LoopingAndReplaying) {
    struct Case {
        const char* rule;
        bool playOnAwake, loop;
        int plays;  // Play calls, each after the list has had time to run out
        Log expect;
    };
    for (const Case& c : std::vector<Case>{
             {"looping with play-on-awake starts over and never reports the list end", true, true, 0,
              {"step 1", "step 2", "step 1", "step 2", "step 1", "step 2"}},
             {"looping without play-on-awake waits for each Play", false, true, 2,
              {"step 1", "step 2", "step 1", "step 2"}},
             {"a finished list plays again on Play", true, false, 1, {"step 1", "step 2", "list", "step 1", "step 2", "list"}},
         }) {
        SCOPED_TRACE(c.rule);
        SetUp();
        log.clear();
        // Moves there and back, so a replay moves again.
        Make({Step(a, 1), Step(a, 2, 0, {})}, c.playOnAwake, c.loop);
        Seconds(0.6f);
        for (int i = 0; i < c.plays; ++i) {
            sequencer->Play();
            Seconds(0.3f);
            // A replay must not add a second set of handlers to the one already there.
            EXPECT_LE(Handlers(), 3);
        }
        // A looping list keeps running past the expected entries, so just the beginning is
        // compared. A log that is too short still fails, because the lengths then differ.
        Log got(log.begin(), log.begin() + std::min(log.size(), c.expect.size()));
        EXPECT_EQ(got, c.expect);
        if (c.loop) {
            EXPECT_EQ(std::count(log.begin(), log.end(), "list"), 0);
        }
    }
}

TEST_F(TransformSequencerTest, WithoutAControllerItWarnsOnEveryTryAndPlaysNothing) {
    // The fixture's controller pointer is invalid from here on, so Handlers() must not be called
    // in this test.
    engine::DestroyImmediate(controller->entity());
    engine::LogCapture capture;
    Make({Step(a, 1)});
    Frames();
    sequencer->Play();
    Seconds(0.2f);
    // One warning for the start on awake and one for Play. The frames that follow add none, so the
    // sequencer does not go on trying by itself.
    EXPECT_EQ(capture.Count(TransformSequencer::NoControllerWarning), 2);
    EXPECT_FALSE(sequencer->isActive);
    EXPECT_TRUE(log.empty());
}

TEST_F(TransformSequencerTest, AnEmptyListNeverStartsOver) {
    struct Case { bool loop; Log expect; };
    for (const Case& c : {Case{true, {}}, Case{false, {"list"}}}) {
        SCOPED_TRACE(c.loop ? "looping" : "once");
        SetUp();
        log.clear();
        Make({}, true, c.loop);
        Frames(3);
        sequencer->Play();
        Frames(3);
        // A looping empty list stays idle; one that does not loop reports its end on each start.
        Log expect = c.expect;
        // The second end comes from the Play call above; the first came from the start on awake.
        if (!c.loop) expect.push_back("list");
        EXPECT_EQ(log, expect);
        EXPECT_EQ(Handlers(), 0);
    }
}

TEST_F(TransformSequencerTest, PlayDuringAStartDelayReplacesThePendingWait) {
    Make({Step(a, 1, 0.5f, {0, 0, 50})});
    Seconds(0.2f);
    sequencer->Play();    // the step starts again, with a new 0.5 s wait
    // Now 0.6 s after the first start but 0.4 s after the second, so the old wait would be over
    // and the new one is not.
    Seconds(0.4f);        // the first wait would have ended by now
    EXPECT_TRUE(controller->FixedActiveEvents.empty());
    Seconds(0.2f);
    // A single request shows that one wait ended, not two.
    EXPECT_EQ(controller->FixedActiveEvents.size(), 1u);
    EXPECT_EQ(Handlers(), 3);
}

TEST_F(TransformSequencerTest, ADisabledSequencerPicksUpWhenEnabled) {
    struct Case { const char* rule; float awaySeconds; };
    for (const Case& c : {Case{"enabled again while the step moves", 0.1f},
                          Case{"enabled again after the step finished", 1.0f}}) {
        SCOPED_TRACE(c.rule);
        SetUp();
        log.clear();
        SequenceDataHolder slow = Step(a, 1, 0, {0, 0, 1});
        // 2 units a second is 0.04 a frame, so the unit move takes 25 frames.
        slow.TrackSpeed = 2;   // half a second on the way
        Make({slow, Step(b, 2)});
        Seconds(0.1f);
        // The sequencer stops listening, but the controller carries the object on. After 0.1 s
        // away the step is still moving when the sequencer returns; after 1 s its end has gone by
        // unheard and must be noticed on enabling.
        sequencer->SetEnabled(false);
        EXPECT_EQ(Handlers(), 0);
        Seconds(c.awaySeconds);
        sequencer->SetEnabled(true);
        EXPECT_LE(Handlers(), 3);
        Seconds(1.5f);
        EXPECT_EQ(log, (Log{"step 1", "step 2", "list"}));
    }
}

}  // namespace
}  // namespace Tervane::Animations
