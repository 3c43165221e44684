/*
 * Checks two parts of the selection screens: the manager that plays idle animations in cycles, and
 * the examples view that shows one panel at a time. MakeIdle builds a manager whose entries pair
 * an animator with a particle entity, and keeps plain pointers to both so that Playing can count
 * what runs as the frames advance. The examples test switches panels by index and compares their
 * active flags.
 */
#include <vector>
#include "app/screens/SelectionAnimationManager.h"
#include "app/screens/SelectionScenesExamples.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/app/screens/ScreensFixture.h"

using namespace AppShell;

namespace {
class SelectionComponentsTest : public ScreensFixture {};

struct Idle {
    SelectionAnimationManager* manager;
    std::vector<engine::Animator*> anims;
    std::vector<engine::Entity*> particles;
};

// The delay and the entries are in place before a frame runs, so the manager's first pick already
// sees them. The pointers belong to the current world: make the Idle after World::Reset, not
// before.
Idle MakeIdle(int entries, float delay) {
    Idle idle;
    idle.manager = engine::Entity::Create("Idle")->AddComponent<SelectionAnimationManager>();
    idle.manager->animationSwitchDelay = delay;
    for (int i = 0; i < entries; ++i) {
        auto* anim = engine::Entity::Create("Anim")->AddComponent<engine::Animator>();
        engine::Entity* particle = engine::Entity::Create("Particle");
        idle.manager->availableAnims.push_back({anim, {particle}});
        idle.anims.push_back(anim);
        idle.particles.push_back(particle);
    }
    return idle;
}

int Playing(const Idle& idle) {
    int n = 0;
    for (size_t i = 0; i < idle.anims.size(); ++i) {
        EXPECT_EQ(idle.anims[i]->enabled(), idle.particles[i]->activeSelf()) << "particles follow their animation";
        n += idle.anims[i]->enabled();
    }
    return n;
}
}  // namespace

TEST_F(SelectionComponentsTest, IdleAnimationsPlayOneOrTwoEntriesPerCycle) {
    // A fixed seed keeps the random picks the same from run to run.
    engine::Random::InitState(7);
    for (int entries : {1, 4}) {
        SCOPED_TRACE(entries);
        engine::World::Reset();
        Idle idle = MakeIdle(entries, 0.5f);
        Frames(1);
        for (int cycle = 0; cycle < 8; ++cycle) {
            const int playing = Playing(idle);
            EXPECT_GE(playing, 1);
            // One entry can only give 1; with four entries a cycle may play one or two.
            EXPECT_LE(playing, entries == 1 ? 1 : 2);
            Frames(30);  // one cycle of 0.5 s
        }
    }
}

TEST_F(SelectionComponentsTest, IdleAnimationsWithNothingToPickDoNothing) {
    MakeIdle(0, 0.1f);
    engine::LogCapture log;
    Frames(20);
    // "rror" matches both "Error" and "error".
    EXPECT_EQ(log.Count("rror"), 0);
}

TEST_F(SelectionComponentsTest, ExamplesShowOnePanel) {
    auto* examples = engine::Entity::Create("Examples")->AddComponent<SelectionScenesExamples>();
    std::vector<engine::Entity*> panels;
    for (int i = 0; i < 3; ++i) {
        panels.push_back(engine::Entity::Create("Panel"));
        examples->panels.push_back(panels.back());
    }
    Frames(1);
    auto shown = [&] {
        std::vector<bool> v;
        for (auto* p : panels) v.push_back(p->activeSelf());
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    struct Case { int index; std::vector<bool> shown; bool error; };
    // The cases share one component, in order: 3 is one past the last panel and hides them all, as
    // -1 does, and the final 0 shows that a bad index does not stick.
    for (const Case& c : std::vector<Case>{{2, {false, false, true}, false},
                                           {3, {false, false, false}, true},
                                           {-1, {false, false, false}, true},
                                           {0, {true, false, false}, false}}) {
        engine::LogCapture log;
        examples->SwitchPanel(c.index);
        EXPECT_EQ(shown(), c.shown) << c.index;
        EXPECT_EQ(log.Contains("out of range"), c.error) << c.index;
    }
}
