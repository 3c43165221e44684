/*
 * Steps an Animator through short clips at a fixed frame time and checks what keyframes,
 * transitions and events leave behind. The fixture gives each test a new entity with an animator,
 * and Frames moves the whole world on. The frame that enters a state shows the clip at its
 * starting point without advancing it, so a default state entered at zero has played (n - 1) * Dt
 * seconds after n frames. The expected values follow from that count, so changing Dt or the number
 * of frames shifts them.
 */
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "engine/anim/Animator.h"
#include "engine/anim/Install.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/engine/core/GuardCases.h"
#include "tests/support/AppFixture.h"

using namespace engine;

namespace {

constexpr float Dt = 0.1f;

class AnimatorTest : public engine::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        entity = Entity::Create("Hero");
        animator = entity->AddComponent<Animator>();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Step(Dt);
    }
    // A clip of one second moving x from 0 to 10.
    static AnimationClip Slide(const std::string& name, bool loop = false) {
        // The keys set the clip's length to one second, so x is ten times the seconds played: 0.7
        // s gives 7.
        AnimationClip c(name, loop);
        c.AddPosition(0, {0, 0, 0}).AddPosition(1, {10, 0, 0});
        return c;
    }
    Entity* entity = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, DefaultStatePlaysKeyframesAndHoldsTheEnd) {
    AnimationClip grow("Grow");
    grow.AddScale(0, {1, 1, 1}).AddScale(1, {3, 3, 3}, Ease::Linear);
    grow.AddRotation(0, {0, 0, 0}).AddRotation(1, {0, 0, 90});
    animator->AddState("Grow", grow);
    Frames(1);   // enters the default state at its start
    EXPECT_EQ(animator->currentStateName(), "Grow");
    EXPECT_NEAR(entity->transform()->localScale().x, 1, 1e-4f);
    // Five steps reach 0.5 s, half way: scale 1 + 2 * 0.5 = 2 and rotation 90 * 0.5 = 45.
    Frames(5);
    EXPECT_NEAR(entity->transform()->localScale().y, 2, 1e-3f);
    EXPECT_NEAR(entity->transform()->localEulerAngles().z, 45, 1e-2f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
    // Now 1.5 s in. The pose stays on the last key, while normalizedTime goes on counting past 1
    // for a clip that does not loop.
    Frames(10);
    EXPECT_NEAR(entity->transform()->localScale().z, 3, 1e-4f);
    EXPECT_GT(animator->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, ChildPathsAlphaAndActiveTracks) {
    Entity* arm = Entity::Create("Arm", entity->transform());
    Entity* hand = Entity::Create("Hand", arm->transform());
    AnimationClip wave("Wave");
    // Paths are relative to the animator's entity, and a track without one drives that entity
    // itself.
    wave.AddPosition(0, {0, 0, 0}, Ease::Linear, "Arm").AddPosition(1, {0, 4, 0}, Ease::Linear, "Arm");
    wave.AddAlpha(0, 1).AddAlpha(1, 0);
    wave.AddActive(0, true, "Arm/Hand").AddActive(0.5f, false, "Arm/Hand");
    wave.AddScale(0, {2, 2, 2}, Ease::Linear, "Missing");   // skipped quietly
    std::map<std::string, float> alpha;
    // Alpha reaches the target through this callback, so the test records it by entity name and
    // needs no renderer.
    animator->SetAlphaSetter([&](Transform* t, float a) { alpha[t->name()] = a; });
    animator->AddState("Wave", wave);
    Frames(4);   // 0.3 s in
    // At 0.3 s the arm is at 4 * 0.3 = 1.2 and alpha is 1 - 0.3 = 0.7. The active track does not
    // blend: the hand stays on until the key at 0.5 s is passed.
    EXPECT_NEAR(arm->transform()->localPosition().y, 1.2f, 1e-3f);
    EXPECT_NEAR(alpha["Hero"], 0.7f, 1e-3f);
    EXPECT_TRUE(hand->activeSelf());
    Frames(3);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_EQ(entity->transform()->localPosition(), Vector3());   // the root has no position keys
}

TEST_F(AnimatorTest, TransitionsOnTriggersBoolsAndExitTime) {
    // The first state added is the default, so Idle is entered without a call to Play.
    animator->AddState("Idle", Slide("Idle", true));
    animator->AddState("Walk", Slide("Walk", true));
    animator->AddState("Jump", Slide("Jump"));
    animator->AddState("Hurt", Slide("Hurt"));
    animator->AddTransition({.from = "Idle", .to = "Walk", .boolName = "moving"});
    animator->AddTransition({.from = "Walk", .to = "Idle", .boolName = "moving", .boolValue = false});
    animator->AddTransition({.from = "Walk", .to = "Jump", .trigger = "jump"});
    animator->AddTransition({.from = "Jump", .to = "Idle"});                 // at the clip's end
    // The trigger has to be used up on entering Hurt; if it stayed set, this transition would lead
    // back there after the return to Idle.
    animator->AddTransition({.to = "Hurt", .trigger = "hit"});               // from any state
    animator->AddTransition({.from = "Hurt", .to = "Idle", .exitTime = 0.5f});

    // Each step acts, runs its frames and then names the state expected. The steps share one
    // animator, so each starts from the state and bools the one before it left.
    struct Step { std::function<void()> act; int frames; const char* want; };
    const Step steps[] = {
        {[] {}, 3, "Idle"},
        {[&] { animator->SetBool("moving", true); }, 1, "Walk"},
        {[&] { animator->SetTrigger("jump"); }, 1, "Jump"},
        {[&] { animator->SetBool("moving", false); }, 5, "Jump"},
        {[] {}, 7, "Idle"},                                      // Jump ran out after 1 s
        {[&] { animator->SetBool("moving", true); }, 1, "Walk"},
        {[&] { animator->SetBool("moving", false); }, 1, "Idle"},
        {[&] { animator->SetTrigger("hit"); }, 1, "Hurt"},
        {[] {}, 3, "Hurt"},
        {[] {}, 3, "Idle"},                                      // exit at half the clip
    };
    int i = 0;
    for (const Step& s : steps) {
        s.act();
        Frames(s.frames);
        EXPECT_EQ(animator->currentStateName(), s.want) << "step " << i;
        ++i;
    }
    // A trigger waits until a transition can use it, and is used once.
    animator->SetTrigger("jump");
    Frames(3);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetBool("moving", true);
    // Two frames cover two hops: the bool leads from Idle to Walk, and the waiting trigger from
    // Walk to Jump.
    Frames(2);
    EXPECT_EQ(animator->currentStateName(), "Jump");
}

TEST_F(AnimatorTest, EventsRunAtTheirTimesOncePerLoop) {
    std::vector<std::string> log;
    AnimationClip spin("Spin", true);
    // The clip has no keyframes, so its length is set by hand.
    spin.SetLength(1);
    spin.AddEvent(0, [&] { log.push_back("start"); });
    // 0.55 falls between two frame times, so rounding in the summed steps cannot move the event to
    // another frame.
    spin.AddEvent(0.55f, [&] { log.push_back("half"); });
    animator->AddState("Spin", spin);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frames(5);   // 0.5 s
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "half"}));
    Frames(20);  // two more loops, one big frame would do the same
    // At 2.6 s the event has been passed at 0.55, 1.55 and 2.55.
    EXPECT_EQ(std::count(log.begin(), log.end(), "half"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "start"), 3);
    // A single advance from 2.6 s to 4.6 s must still run the events at 3.55 and 4.55.
    animator->Advance(2.0f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "half"), 5);
}

TEST_F(AnimatorTest, EventThatSwitchesStateSkipsTheRest) {
    std::vector<std::string> log;
    AnimationClip a("A");
    // Play changes the state in the middle of A's events, so a2 is dropped although it is due at
    // the same time.
    a.AddEvent(0.2f, [&] { log.push_back("a1"); animator->Play("B"); });
    a.AddEvent(0.2f, [&] { log.push_back("a2"); });
    a.AddEvent(1, [] {});
    AnimationClip b("B");
    b.AddEvent(0, [&] { log.push_back("b0"); });
    b.AddEvent(0.1f, [&] { throw std::runtime_error("bad event"); });
    // Destroy takes effect later and not inside the event, so the next event at 0.5 still runs.
    // The animator must not be used after the frames below.
    b.AddEvent(0.5f, [&] { log.push_back("b5"); Destroy(animator->entity()); });
    b.AddEvent(0.5f, [&] { log.push_back("b5 again"); });
    animator->AddState("A", a);
    animator->AddState("B", b);
    LogCapture capture;
    Frames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b0", "b5", "b5 again"}));
    EXPECT_EQ(capture.Count("bad event"), 1);
}

TEST_F(AnimatorTest, PlayDisableAndUnknownStates) {
    animator->AddState("Idle", Slide("Idle"));
    animator->AddState("Run", Slide("Run"));
    LogCapture capture;
    animator->Play("Fly");
    EXPECT_EQ(capture.Count("Fly"), 1);
    // Play switches the state at once, before any frame. The next frame shows the clip at its
    // half, x = 5, without moving on.
    animator->Play("Run", 0.5f);
    EXPECT_EQ(animator->currentStateName(), "Run");
    Frames(1);
    EXPECT_NEAR(entity->transform()->localPosition().x, 5, 1e-3f);
    animator->SetEnabled(false);
    Frames(3);
    EXPECT_NEAR(entity->transform()->localPosition().x, 5, 1e-3f);
    // Enabling again resumes at the same point and does not restart the clip.
    animator->SetEnabled(true);
    Time::timeScale = 0;
    Frames(3);
    EXPECT_NEAR(entity->transform()->localPosition().x, 5, 1e-3f);
    // Unscaled time ignores the zero time scale, so two frames add 0.2 s and x goes from 5 to 7.
    animator->unscaledTime = true;
    Frames(2);
    EXPECT_NEAR(entity->transform()->localPosition().x, 7, 1e-3f);
    // The time scale is global, so it is put back before the test ends.
    Time::timeScale = 1;
}

TEST_F(AnimatorTest, AnEventThatThrowsEndsOnlyItself) {
    for (const guardtest::Throw& t : guardtest::Throws()) {
        SCOPED_TRACE(t.name);
        // The reset ends the entity and animator of SetUp or of the previous pass, so both
        // pointers are set again below.
        World::Reset();
        guardtest::DeadRef();
        entity = Entity::Create("Hero");
        animator = entity->AddComponent<Animator>();
        std::vector<std::string> ran;
        AnimationClip slide = Slide("Slide", true);
        slide.AddEvent(0.25f, [kind = t.kind] { guardtest::Raise(kind); });
        slide.AddEvent(0.25f, [&] { ran.push_back("same time"); });
        slide.AddEvent(0.55f, [&] { ran.push_back("later"); });
        animator->AddState("Slide", slide);
        LogCapture log;
        // Less than one loop, so the throwing event runs once and exactly one log line is expected
        // for each kind of throw.
        Frames(8);   // 0.7 s into the clip
        EXPECT_EQ(ran, (std::vector<std::string>{"same time", "later"}));
        EXPECT_NEAR(entity->transform()->localPosition().x, 7, 1e-3f);
        guardtest::ExpectOneLineEach(log, 1, "animation event in state 'Slide' on 'Hero' (engine.Animator)", t.message);
    }
}
