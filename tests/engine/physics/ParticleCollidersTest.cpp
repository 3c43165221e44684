/*
 * Tests how particles meet 2D colliders, using the emitter and boxes of the particle lane:
 * particles leave the origin along +x at 5 units per second and the boxes stand in their way. A
 * recorder component on the emitter's entity collects the collision and trigger callbacks, and a
 * counting wrapper around the installed collider service shows how often the particle modules
 * query it. Frame counts stand for time at 60 frames to the second, so 30 frames bring a particle
 * to x = 2.5, the near face of a box at 3.
 */
#include <gtest/gtest.h>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>
#include "ParticleLane.h"
#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace particle_lane;
using physics_test::ComponentTest;

namespace {

struct Recorder : Behaviour, IParticleHandler {
    std::vector<std::string> collisions;
    std::array<int, 3> triggered{};   // particles reported, by event type
    int triggerCalls = 0;
    bool throws = false;
    void OnParticleCollision(Entity* other) override {
        // The throw comes before the push, so a throwing recorder keeps no names.
        if (throws) throw std::runtime_error("handler failed");
        collisions.push_back(other->name());
    }
    void OnParticleTrigger() override {
        ++triggerCalls;
        std::vector<ParticleSystem::Particle> got;
        // Asks for all three event types on each callback and adds the results up, so the totals
        // cover the whole flight. The tests read slot 0 as entered, 1 as inside and 2 as left.
        for (int t = 0; t < 3; ++t)
            triggered[static_cast<size_t>(t)] +=
                GetComponent<ParticleSystem>()->GetTriggerParticles(static_cast<ParticleTriggerEventType>(t), got);
    }
};

// Counts the queries while passing them on, to show what the modules ask for.
struct CountingColliders : ParticleColliders {
    // This initialiser runs before the constructor body installs the wrapper. Read any later, it
    // would be the wrapper itself, and each call would forward to itself without end.
    ParticleColliders* real = ParticleColliders::installed();
    // Mutable because Cast and Inside are const but still have to count.
    mutable int calls = 0;
    CountingColliders() { ParticleColliders::Install(this); }
    // Puts the previous service back, so the wrapper must not outlive the scope of the test that
    // made it.
    ~CountingColliders() override { ParticleColliders::Install(real); }
    void Prepare() override { ++calls; real->Prepare(); }
    bool Cast(Vector2 a, Vector2 b, int32_t mask, ParticleContact& c) const override {
        ++calls;
        return real->Cast(a, b, mask, c);
    }
    bool Inside(const Collider2D* c, Vector2 p) const override {
        ++calls;
        return real->Inside(c, p);
    }
};

}  // namespace

TEST_F(ComponentTest, ParticleMeetsABoxOnceAndRespondsAsTold) {
    // The wall's near face is at x = 2.5: met 0.5 s in, then 1.5 s more of flight.
    struct Case {
        const char* what;
        ParticleCollisionResponse response;
        ParticleSimulationSpace space;
        int32_t mask;
        bool wallIsTrigger;
        std::vector<std::string> reported;
        int alive;
        float x;   // where the particle is after 2 s
    };
    const auto InWorld = ParticleSimulationSpace::World, InLocal = ParticleSimulationSpace::Local;
    // At 5 units per second, a bounce after 0.5 s leaves 1.5 s of return flight: 2.5 - 7.5 = -5. A
    // particle that goes through is at 2 * 5 = 10. The mask ~(1 << 3) clears only the wall's
    // layer.
    const Case cases[] = {
        {"bounce", ParticleCollisionResponse::Bounce, InWorld, -1, false, {"Wall"}, 1, 2.5f - 1.5f * Speed},
        {"bounce, local space", ParticleCollisionResponse::Bounce, InLocal, -1, false, {"Wall"}, 1, 2.5f - 1.5f * Speed},
        {"kill", ParticleCollisionResponse::Kill, InWorld, -1, false, {"Wall"}, 0, 0},
        {"none: through, told once", ParticleCollisionResponse::None, InWorld, -1, false, {"Wall"}, 1, 2 * Speed},
        {"wall's layer masked out", ParticleCollisionResponse::Bounce, InWorld, ~(1 << 3), false, {}, 1, 2 * Speed},
        {"a trigger is no wall", ParticleCollisionResponse::Bounce, InWorld, -1, true, {}, 1, 2 * Speed},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset world, so the wall and emitter of the case before cannot
        // affect it.
        World::Reset();
        Box("Wall", 3, 0, 3)->SetTrigger(c.wallIsTrigger);
        // Stands at y = 4, clear of the particle's path, and must not turn up in any reported
        // list.
        Box("Aside", 3, 4);
        ParticleSystem* ps = Emitter(c.space);
        ps->collision.enabled = true;
        ps->collision.response = c.response;
        ps->collision.collidesWith = c.mask;
        auto* rec = ps->entity()->AddComponent<Recorder>();
        ps->Emit(1);
        StepFrames(120);
        EXPECT_EQ(rec->collisions, c.reported) << c.what;
        ASSERT_EQ(ps->particleCount(), c.alive) << c.what;
        // A killed particle has no position to check, so the x given in the kill case is not used.
        if (c.alive) {
            EXPECT_NEAR(ps->bounds().center.x, c.x, 0.2f) << c.what;
        }
    }
}

TEST_F(ComponentTest, ParticleHandlerThatThrowsLeavesTheOthersTold) {
    Box("Wall", 3);
    ParticleSystem* ps = Emitter();
    ps->collision.enabled = true;
    // The throwing recorder is added first, so the one after it shows that the exception does not
    // end the round of calls.
    ps->entity()->AddComponent<Recorder>()->throws = true;
    auto* rec = ps->entity()->AddComponent<Recorder>();
    LogCapture log;
    ps->Emit(1);
    StepFrames(60);
    EXPECT_EQ(rec->collisions, std::vector<std::string>{"Wall"});
    EXPECT_EQ(log.Count("exception in OnParticleCollision"), 1);
}

TEST_F(ComponentTest, TriggerTellsEachEntryAndExitOnce) {
    // Three particles, 0.1 s apart, fly through the listed box; the unlisted one further on is
    // not the trigger's.
    BoxCollider2D* zone = Box("Zone", 3);
    zone->SetTrigger(true);
    Box("Unlisted", 6)->SetTrigger(true);
    ParticleSystem* ps = Emitter();
    ps->trigger.enabled = true;
    ps->trigger.colliders = {zone};
    auto* rec = ps->entity()->AddComponent<Recorder>();
    for (int i = 0; i < 3; ++i) {
        ps->Emit(1);
        StepFrames(6);
    }
    // Two more seconds carry even the last particle 10 units further, well beyond the zone's far
    // face at 3.5.
    StepFrames(120);
    EXPECT_EQ(rec->triggered[0], 3) << "entered";
    EXPECT_EQ(rec->triggered[2], 3) << "left";
    // Each crosses the unit box at 5 units/s: 0.2 s, 12 steps inside.
    EXPECT_NEAR(rec->triggered[1], 3 * 12, 3) << "inside";
    EXPECT_GT(rec->triggerCalls, 0);
    EXPECT_EQ(ps->particleCount(), 3);

    // Switched off and on while one sits inside: it enters afresh.
    ps->Clear();
    ps->Emit(1);
    StepFrames(32);   // x = 2.67, inside
    rec->triggered = {};
    ps->trigger.enabled = false;
    // The frame with the module off makes it forget who was inside. After the next frame the
    // particle is at 34 * 5 / 60 = 2.83, still in the box, and counts as entered, not as inside.
    StepFrames(1);
    ps->trigger.enabled = true;
    StepFrames(1);
    EXPECT_EQ(rec->triggered, (std::array<int, 3>{1, 0, 0}));
}

TEST_F(ComponentTest, ParticleModulesOffAskTheCollidersNothing) {
    Box("Wall", 3);
    CountingColliders counting;
    ParticleSystem* ps = Emitter();
    ps->Emit(20);
    StepFrames(30);
    // Thirty frames bring the 20 particles as far as the wall, and still no query is made.
    EXPECT_EQ(counting.calls, 0);
    ps->collision.enabled = true;
    StepFrames(1);
    EXPECT_EQ(counting.calls, 1 + 20) << "one sync, one cast per particle";
}
