/*
 * Checks the small records used to move between scenes: a stack of names, a node for one scene, an
 * event with two callbacks and a delegate whose slots run as routines. The routine tests put a
 * recording delegate on one entity and a host on another, start the routine on the host, step the
 * world at a fixed rate and read back what was recorded. Delegate and host are kept apart because
 * the last test destroys the delegate's entity while the host still runs its routine.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "learn_to_draw/core/Constants.h"
#include "learn_to_draw/core/SceneDelegate.h"
#include "learn_to_draw/core/SceneEvent.h"
#include "learn_to_draw/core/SceneNode.h"
#include "learn_to_draw/core/SceneStack.h"
#include "tests/support/AppFixture.h"

using namespace DrawingLessons;

namespace {

constexpr float Dt = 1 / 60.f;

// Fills only the two abstract slots, as most delegates do; OnBack stays the base's.
class RecordingDelegate : public SceneDelegate {
public:
    // Entries written before and after a wait show how far a routine got, so their order matters
    // as much as their text.
    std::vector<std::string> calls;

    engine::Routine OnSceneLoaded(SceneNode node) override {
        calls.push_back("loaded:" + node.sceneId + (node.isAssetScene ? ":asset" : ":built-in"));
        co_await engine::Wait(0.1f);
        calls.push_back("loaded-end");
    }
    engine::Routine OnBackWait() override {
        // A host on another entity runs this, so the delegate can be destroyed during a wait. The
        // reference lives in the routine's own frame and stays readable then; it has to be tested
        // after every wait, before any member is touched.
        engine::Ref<RecordingDelegate> self = this;
        for (int i = 0; i < 3; ++i) {
            co_await engine::Wait(0.1f);
            if (!self) co_return;  // the delegate's scene went first
            self->calls.push_back("back-step");
        }
    }
};

// Stands for a loader or the facade: a persistent host that runs a delegate's routines.
class Host : public engine::Behaviour {
public:
    bool loaderDone = false;
    engine::Routine RunLoaded(engine::Ref<SceneDelegate> d, SceneNode node) {
        // Awaiting the delegate's routine keeps loaderDone false until that routine has ended, not
        // merely started.
        co_await d->OnSceneLoaded(std::move(node));
        loaderDone = true;
    }
};

class SceneRecordsTest : public engine::testing::AppFixture {
protected:
    static void Run(float seconds) {
        // The added half rounds to the nearest whole step: 0.2 s gives 12.5, cut to 12 steps.
        // Without it a quotient just under 12 would lose a step.
        for (int i = 0, n = int(seconds / Dt + 0.5f); i < n; ++i) engine::World::Step(Dt);
    }
};

}  // namespace

TEST_F(SceneRecordsTest, StackIsLastInFirstOut) {
    // 'u' pushes, 'k' peeks and 'o' pops. One stack runs through all the rows, so each row depends
    // on those before it; expect is unused for a push.
    struct Op { char op; std::string name; std::string expect; int count; };
    SceneStack stack;
    EXPECT_EQ(stack.Count(), 0);
    for (const Op& o : std::vector<Op>{{'u', "HomeScene", "", 1},
                                       {'u', "SelectionScene", "", 2},
                                       {'u', "SelectionScene", "", 3},  // no rule against repeats here
                                       {'k', "", "SelectionScene", 3},
                                       {'o', "", "SelectionScene", 2},
                                       {'o', "", "SelectionScene", 1},
                                       {'k', "", "HomeScene", 1},
                                       {'o', "", "HomeScene", 0}}) {
        SCOPED_TRACE(testing::Message() << o.op << " " << o.name);
        if (o.op == 'u') stack.Push(o.name);
        if (o.op == 'k') { EXPECT_EQ(stack.Peek(), o.expect); }
        if (o.op == 'o') { EXPECT_EQ(stack.Pop(), o.expect); }
        EXPECT_EQ(stack.Count(), o.count);
    }
}

TEST_F(SceneRecordsTest, EmptyStackPeekAndPopAreLoggedErrorsNotCrashes) {
    SceneStack stack;
    engine::LogCapture log;
    EXPECT_EQ(stack.Peek(), "");
    EXPECT_EQ(stack.Pop(), "");
    EXPECT_EQ(stack.Count(), 0);
    // One error for the peek and one for the pop.
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 2u);
}

TEST_F(SceneRecordsTest, NodeKeepsNameAndFlagAndAnEmptyPayload) {
    SceneNode node("AnimalSubSelection", true);
    EXPECT_EQ(node.sceneId, "AnimalSubSelection");
    EXPECT_TRUE(node.isAssetScene);
    EXPECT_TRUE(node.data.IsNull());
    EXPECT_EQ(LearnToDraw::Scripts::Constants::SCENE_HOME, "HomeScene");
    SceneEvent reveal;
    EXPECT_FALSE(reveal.OnStart);
    EXPECT_FALSE(reveal.OnEnd);
}

TEST_F(SceneRecordsTest, DelegateSlotsRunThroughTheBase) {
    engine::Entity* sceneRoot = engine::Entity::Create("SceneRoot");
    auto* delegate = sceneRoot->AddComponent<RecordingDelegate>();
    auto* host = engine::Entity::Create("Navigator")->AddComponent<Host>();
    SceneDelegate* base = delegate;

    // A loader waits for OnSceneLoaded to end before its own load ends.
    host->StartRoutine(host->RunLoaded(base, SceneNode(LearnToDraw::Scripts::Constants::SCENE_HOME, false)));
    EXPECT_FALSE(host->loaderDone);
    // Twelve steps cover the 0.1 s wait twice over, leaving frames for the outer routine to
    // resume.
    Run(0.2f);
    EXPECT_TRUE(host->loaderDone);

    base->OnBack();  // the base's slot: no effect
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"loaded:HomeScene:built-in", "loaded-end"}));
}

TEST_F(SceneRecordsTest, BackWaitOnAPersistentHostSurvivesTheDelegatesScene) {
    engine::Entity* sceneRoot = engine::Entity::Create("SceneRoot");
    auto* delegate = sceneRoot->AddComponent<RecordingDelegate>();
    auto* host = engine::Entity::Create("PluginManager")->AddComponent<Host>();
    // Reads as null once the delegate is destroyed, where the raw pointer would dangle.
    engine::Ref<RecordingDelegate> kept = delegate;

    host->StartRoutine(delegate->OnBackWait());
    // Nine steps, past the first wait at 0.1 s but short of the second at 0.2 s, so exactly one
    // entry is there.
    Run(0.15f);
    EXPECT_EQ(kept->calls.size(), 1u);
    engine::Destroy(sceneRoot);
    Run(0.5f);  // the routine goes on on the host and finds the delegate gone
    EXPECT_FALSE(kept);
}
