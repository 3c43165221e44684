/*
 * Runs particle systems at 60 steps a second and compares what is alive, where it is and how it
 * looks with values worked out by hand. Emission tests read particleCount(), motion tests read
 * bounds() in place of single particles, and the last test alone uses a camera and pixels.
 * World::Reset() separates cases within a test, so each starts with a new system, and pointers to
 * the earlier one must not be used after it.
 */
#include <vector>

#include "SceneTestUtil.h"
#include "engine/gfx/scene/ParticleSystem.h"

namespace scenetest {
namespace {

using ParticleSystemTest = SceneTest;

// The settings are written before the first Step, so they hold from the first simulated frame. A
// rate of 0 leaves bursts and Emit() as the sources of particles, which lets a test fix the number
// exactly.
ParticleSystem* MakeSystem(float rate, float lifetime, float duration = 5, bool loop = true) {
    Entity* e = Entity::Create("Particles");
    auto* ps = e->AddComponent<ParticleSystem>();
    ps->main.startLifetime = lifetime;
    ps->main.duration = duration;
    ps->main.loop = loop;
    ps->emission.rateOverTime = rate;
    return ps;
}

TEST_F(ParticleSystemTest, RateBurstsAndCap) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        int maxParticles;
        int frames;
        int expected;
    };
    // With a lifetime of 10 s nothing dies during a case, so the count equals what was emitted.
    // The repeated burst fires 3 particles at 0.1, 0.2 and 0.3 s, giving 9 well within its 30
    // frames (0.5 s). The capped case would reach 100 without its limit.
    const std::vector<Case> cases = {
        {"ten a second for one second", 10, {}, 1000, 60, 10},
        {"thirty a second for half a second", 30, {}, 1000, 30, 15},
        {"burst at the start", 0, {{0, 7, 1, 0.01f}}, 1000, 1, 7},
        {"repeated burst", 0, {{0.1f, 3, 3, 0.1f}}, 1000, 30, 9},
        {"burst inside a frame only once", 0, {{0.2f, 4, 1, 0.01f}}, 1000, 60, 4},
        {"capped", 100, {}, 12, 60, 12},
    };
    for (const Case& c : cases) {
        World::Reset();
        ParticleSystem* ps = MakeSystem(c.rate, 10);
        ps->emission.bursts = c.bursts;
        ps->main.maxParticles = c.maxParticles;
        Step(c.frames);
        // One particle of tolerance, because summed steps of 1/60 s may land just before or just
        // after the moment a particle is due.
        EXPECT_NEAR(ps->particleCount(), c.expected, 1) << c.what;
    }
}

TEST_F(ParticleSystemTest, NonLoopingSystemEndsWhenItsLastParticleDies) {
    // 40 a second for 0.25 s makes about 10 particles, each living 0.5 s, so the last dies at
    // about 0.75 s.
    ParticleSystem* ps = MakeSystem(40, 0.5f, 0.25f, false);
    EXPECT_TRUE(ps->isPlaying());
    Step(15);  // the whole emission cycle
    int emitted = ps->particleCount();
    EXPECT_NEAR(emitted, 10, 1);
    // Emitting and playing are separate states: the cycle is over, but the system counts as
    // playing while particles live.
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    Step(15);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LE(ps->particleCount(), emitted);
    Step(20);  // 0.83 s in: even the last one (born at 0.25 s) is gone
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->AnyAlive());
}

TEST_F(ParticleSystemTest, StopPlayAndClear) {
    // The test runs 1.5 s in all, far below the 10 s lifetime, so the count can change only
    // through emission or clearing.
    ParticleSystem* ps = MakeSystem(60, 10);
    Step(30);
    int n = ps->particleCount();
    ps->Stop();
    // Unlike a system that runs out by itself, a stopped one is not playing even though its
    // particles are still alive.
    EXPECT_FALSE(ps->isPlaying());
    Step(30);
    EXPECT_EQ(ps->particleCount(), n) << "stopped systems keep what is alive";
    ps->Play();
    Step(30);
    EXPECT_GT(ps->particleCount(), n);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    // The system is stopped at this point; Emit() adds its particles at once, without Play() or a
    // Step.
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);

    World::Reset();
    auto* idle = Entity::Create("Idle")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(idle->isPlaying()) << "playOnAwake";
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto run = [](uint32_t seed) {
        World::Reset();
        ParticleSystem* ps = MakeSystem(50, 10);
        // A new system is already playing, so it is stopped and emptied first; the seed then
        // applies from the Play() below.
        ps->Stop(true);
        ps->useAutoRandomSeed = false;
        ps->randomSeed = seed;
        // Speed and size need a range here, so that the random sequence shows in the bounds the
        // runs are compared by.
        ps->main.startSpeed = MinMaxFloat(1, 4);
        ps->main.startSize = MinMaxFloat(0.1f, 0.5f);
        ps->Play();
        Step(20);
        return ps->bounds();
    };
    // Each run resets the world and destroys the previous system, which is why the lambda returns
    // the bounds by value.
    Bounds a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a.center, b.center);
    EXPECT_EQ(a.extents, b.extents);
    EXPECT_NE(a.center, c.center);
}

TEST_F(ParticleSystemTest, ShapesAimWhereTheySay) {
    for (ParticleShapeType type : {ParticleShapeType::Cone, ParticleShapeType::Circle}) {
        World::Reset();
        ParticleSystem* ps = MakeSystem(0, 10);
        ps->main.startSpeed = 1;
        ps->shape.shapeType = type;
        // With no radius, particles start at the emitter itself, so where they end up depends on
        // their direction alone.
        ps->shape.radius = 0;
        ps->shape.angle = 30;
        ps->Emit(200);
        Step(60);
        // After a second at unit speed every particle is one unit from the emitter.
        Bounds b = ps->bounds();
        if (type == ParticleShapeType::Cone) {
            // Along +z, at most 30 degrees off: z >= cos 30, |x|, |y| <= sin 30 (plus the quad size).
            EXPECT_GT(b.min().z, 0.86f - 0.5f);
            EXPECT_LT(b.max().x, 0.5f + 0.5f + 1e-3f);
            EXPECT_GT(b.max().x, 0.3f) << "spread across the cone";
        } else {
            // The circle emits in the plane z = 0. The bounds reach 1.5, one unit of travel plus
            // half a quad of size 1, and 200 random directions bring some particle close enough to
            // each axis for the 0.02 tolerance.
            EXPECT_NEAR(b.center.z, 0, 1e-4f);
            EXPECT_NEAR(b.max().x, 1.5f, 0.02f) << "out to radius one, in the plane";
            EXPECT_NEAR(b.min().y, -1.5f, 0.02f);
        }
    }
}

TEST_F(ParticleSystemTest, GravityAndSimulationSpace) {
    struct Case { ParticleSimulationSpace space; float expectX; };
    for (const Case& c : std::vector<Case>{{ParticleSimulationSpace::World, 0}, {ParticleSimulationSpace::Local, 5}}) {
        World::Reset();
        ParticleSystem* ps = MakeSystem(0, 10);
        ps->main.simulationSpace = c.space;
        ps->main.startSpeed = 0;
        // Size 0 shrinks the bounds to the particle's position, so their centre can be compared
        // with it directly.
        ps->main.startSize = 0;
        ps->main.gravityModifier = 1;
        ps->shape.enabled = false;
        ps->Emit(1);
        Step(60);
        // The emitter moves after the simulation, with no Step before the bounds are read: a
        // particle in local space is carried along to x = 5, one in world space stays at x = 0.
        ps->transform()->SetPosition({5, 0, 0});
        Bounds b = ps->bounds();
        EXPECT_NEAR(b.center.x, c.expectX, 1e-3f) << static_cast<int>(c.space);
        // One second of free fall from rest: about 4.9 units (frame steps make it a little more).
        EXPECT_NEAR(b.center.y, -4.9f, 0.15f) << static_cast<int>(c.space);
    }
}

TEST_F(ParticleSystemTest, DrawnAsQuadsColouredOverTheirLife) {
    MakeCamera();
    ParticleSystem* ps = MakeSystem(0, 1);
    ps->SetSharedMaterial(std::make_shared<Material>("Sprites/Default"));  // plain squares
    // No speed and no shape keep the particle on the origin, so pixel (32, 24) shows it for its
    // whole life.
    ps->main.startSpeed = 0;
    ps->main.startSize = 1;
    ps->main.startColor = Color::red();
    ps->shape.enabled = false;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::FromTo(Color::white(), Color::blue());
    ps->Emit(1);
    // At 1/60 of its life the gradient is still almost white, which lowers red from 255 to about
    // 251, inside the tolerance of 6.
    Step(1);
    EXPECT_TRUE(Near(Px(32, 24), Red, 6)) << "young: start colour";
    EXPECT_TRUE(Near(Px(27, 24), Red, 6)) << "a one-unit quad: 10 pixels across";
    EXPECT_EQ(Px(26, 24), Black);
    Step(30);  // half its life: red * purple
    // The gradient multiplies the start colour: halfway it holds about half red and half blue, but
    // the red start colour has no blue, so that channel stays 0.
    Color32 mid = Px(32, 24);
    EXPECT_NEAR(mid.r, 128, 6);
    EXPECT_EQ(mid.b, 0);
    Step(30);
    EXPECT_EQ(Px(32, 24), Black) << "dead particles are not drawn";
}

}  // namespace
}  // namespace scenetest
