/*
 * Sends particles along the lane from the shared helpers and checks two components that react to
 * them: ParticleTest, which logs the tag of what was hit, and ParticlesHandler, which recolours
 * particles at a trigger zone. The first test compares captured log lines, the second gathers the
 * trigger lists frame by frame.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "coloring/palettes/ParticleTest.h"
#include "coloring/palettes/ParticlesHandler.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/physics/ParticleLane.h"
#include "tests/support/AppFixture.h"

using namespace engine;
using namespace particle_lane;
using ColoringGames::ParticlesHandler;
using ColoringGames::ParticleTest;

namespace {

using ParticleToolTest = engine::testing::AppFixture;

// Reads the list as it stands after the latest step, so a caller that wants every event has to ask
// after each frame.
std::vector<Color32> StartColors(ParticleSystem* ps, ParticleTriggerEventType type) {
    std::vector<ParticleSystem::Particle> got;
    ps->GetTriggerParticles(type, got);
    std::vector<Color32> out;
    for (const auto& p : got) out.emplace_back(p.startColor);
    return out;
}

}  // namespace

TEST_F(ParticleToolTest, ParticleTestLogsOnlyThePlayerTag) {
    struct Case { const char* tag; std::vector<std::string> logged; };
    const Case cases[] = {
        {"Player", {"Player"}},
        {"player", {}},
        {"Enemy", {}},
        {"Untagged", {}},
    };
    for (const Case& c : cases) {
        World::Reset();
        Box(c.tag, 3);
        // With a Player box always present, an empty log shows that the tag of the box actually
        // hit decides.
        Box("Player", 3, 5);   // off the particles' path
        ParticleSystem* ps = Emitter();
        ps->collision.enabled = true;
        auto* test = ps->entity()->AddComponent<ParticleTest>();
        StepFrames(1);
        EXPECT_EQ(test->part.get(), ps) << "found on its first frame";
        // Opened after the first frame, so only lines written from the emission onwards are
        // compared.
        LogCapture log;
        ps->Emit(3);   // together, so they meet the wall in one step: one line
        StepFrames(60);
        EXPECT_EQ(log.Lines(LogLevel::Info), c.logged) << c.tag;
    }
}

TEST_F(ParticleToolTest, ParticlesHandlerTurnsEnteringRedAndLeavingGreen) {
    const Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255};
    BoxCollider2D* zone = Box("Zone", 3);
    zone->SetTrigger(true);
    ParticleSystem* ps = Emitter();
    ps->trigger.enabled = true;
    ps->trigger.colliders = {zone};
    ps->entity()->AddComponent<ParticlesHandler>();
    ps->Emit(1);
    std::vector<Color32> entered, inside, left;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        for (auto [list, type] : {std::pair{&entered, ParticleTriggerEventType::Enter},
                                  std::pair{&inside, ParticleTriggerEventType::Inside},
                                  std::pair{&left, ParticleTriggerEventType::Exit}})
            for (Color32 c : StartColors(ps, type)) list->push_back(c);
        if (frame == 5) {
            // A second one starts later, so one is entering while the other is inside.
            ps->Emit(1);
        }
    }
    // Sixty frames yield just two entries, one for each particle: entering is reported once and
    // not again while the particle stays in the zone.
    EXPECT_EQ(entered, (std::vector<Color32>{Red, Red}));
    EXPECT_EQ(left, (std::vector<Color32>{Green, Green}));
    ASSERT_FALSE(inside.empty());
    for (Color32 c : inside) EXPECT_EQ(c, Red) << "inside keeps what it got when it entered";
}
