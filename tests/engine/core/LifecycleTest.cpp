/*
 * Drives entities and components through creation, enabling, frames, deactivation and destruction,
 * and compares the hooks that ran with the expected order. Recorder components append
 * "entity.hook" to the shared list behind Trace(), which tests clear midway when only the later
 * hooks matter. Hooks of creation and enabling run inside AddComponent unless a build is open,
 * while Destroy waits for the end of a frame, so a test must step Frames or Seconds before it
 * looks for the result. Ref handles stand in for raw pointers wherever an object may already be
 * gone.
 */
#include "CoreTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

using namespace engine;
using namespace coretest;

TEST_F(CoreTest, LifecycleOrderOfOneComponent) {
    Entity* e = Entity::Create("A");
    auto* r = e->AddComponent<Recorder>();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.OnCreated", "A.OnEnabled"}));
    Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.OnCreated", "A.OnEnabled", "A.OnFirstFrame", "A.OnFrame", "A.OnLateFrame"}));
    Trace().clear();
    r->SetEnabled(false);
    // A frame with the component disabled adds nothing: the trace below holds a single OnFrame,
    // from the frame after it is enabled again.
    Frames(1);
    r->SetEnabled(true);
    Ref<Recorder> handle(r);
    // The entity still gets a full last frame. OnFrame and OnLateFrame come first in the trace,
    // then OnDisabled and OnDestroyed.
    Destroy(e);
    EXPECT_TRUE(r->IsAlive());  // deferred to the end of the frame
    Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.OnDisabled", "A.OnEnabled", "A.OnFrame", "A.OnLateFrame",
                                                 "A.OnDisabled", "A.OnDestroyed"}));
    EXPECT_FALSE(handle);
}

TEST_F(CoreTest, HooksOnInactiveEntitiesWaitForActivation) {
    // What an inactive entity holds back is delivered on activation. A disabled component gets
    // only OnCreated then, and an entity that was active from the start has nothing left to
    // deliver.
    struct Case { bool entityActive; bool componentEnabled; std::vector<std::string> afterAdd; std::vector<std::string> afterActivate; };
    for (const Case& c : std::vector<Case>{
             {true, true, {"X.OnCreated", "X.OnEnabled"}, {}},
             {false, true, {}, {"X.OnCreated", "X.OnEnabled"}},
             {false, false, {}, {"X.OnCreated"}},
         }) {
        World::Reset();
        Trace().clear();
        Entity* e = Entity::Create("X");
        e->SetActive(c.entityActive);
        World::BeginBuild();  // so the enabled flag is set before the hooks
        auto* r = e->AddComponent<Recorder>();
        r->SetEnabled(c.componentEnabled);
        // Closing the build lets the held hooks run, now with the final enabled flag. Without the
        // build, AddComponent would have run OnEnabled before SetEnabled(false) could take effect.
        World::EndBuild();
        EXPECT_EQ(Trace(), c.afterAdd);
        Trace().clear();
        e->SetActive(true);
        EXPECT_EQ(Trace(), c.afterActivate);
        Trace().clear();
        Frames(1);
        bool started = std::find(Trace().begin(), Trace().end(), "X.OnFirstFrame") != Trace().end();
        EXPECT_EQ(started, c.componentEnabled);  // never while disabled
    }
}

TEST_F(CoreTest, FirstFrameRunsAfterTheWholeBatch) {
    SceneManager::Register("S", [] {
        auto* a = Entity::Create("A")->AddComponent<Recorder>();
        // Leaves the per-frame hooks out of the trace, so that only the one-time hooks and their
        // order are compared.
        a->logFrames = false;
        auto* b = Entity::Create("B", a->transform())->AddComponent<Recorder>();
        b->logFrames = false;
    });
    SceneManager::LoadScene("S");
    Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.OnCreated", "A.OnEnabled", "B.OnCreated", "B.OnEnabled",
                                                 "A.OnFirstFrame", "B.OnFirstFrame"}));
}

TEST_F(CoreTest, DeactivationDisablesTheSubtreeAndStopsRoutines) {
    Entity* p = Entity::Create("P");
    Entity* c = Entity::Create("C", p->transform());
    auto* rc = c->AddComponent<Recorder>();
    rc->logFrames = false;
    int ticks = 0;
    auto loop = [&ticks]() -> Routine { while (true) { ++ticks; co_await NextFrame(); } };
    auto h = rc->StartRoutine(loop());
    Frames(2);
    // One tick inside StartRoutine and one in each of the two frames: 1 + 2 = 3.
    EXPECT_EQ(ticks, 3);
    Trace().clear();
    p->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    // Switching off the parent changes only the child's effective state. Its own flag stays true,
    // which is why it comes back with the parent.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(h.IsRunning());
    Frames(2);
    EXPECT_EQ(ticks, 3);
    // Reactivation enables the component again but repeats neither OnCreated nor the routine. Work
    // that must go on has to be started anew, for instance from OnEnabled.
    p->SetActive(true);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"C.OnDisabled", "C.OnEnabled"}));
}

TEST_F(CoreTest, DisablingAComponentKeepsItsRoutines) {
    auto* r = Entity::Create("R")->AddComponent<Recorder>();
    int ticks = 0;
    auto loop = [&ticks]() -> Routine { while (true) { ++ticks; co_await NextFrame(); } };
    r->StartRoutine(loop());
    r->SetEnabled(false);
    Frames(3);
    // One tick at the start and three from the frames: unlike deactivating the entity, disabling
    // the component does not stop its routines.
    EXPECT_EQ(ticks, 4);
}

TEST_F(CoreTest, WeakHandlesReadEmptyAfterDestroy) {
    Entity* e = Entity::Create("E");
    auto* r = e->AddComponent<Recorder>();
    Ref<Entity> re(e);
    Ref<Recorder> rr(r);
    Destroy(e);
    EXPECT_TRUE(re);
    Frames(1);
    EXPECT_FALSE(re);
    EXPECT_FALSE(rr);
    EXPECT_EQ(rr.get(), nullptr);
    // get() gives null on an empty handle, whereas the arrow operator throws, so a stale handle
    // fails with an error that can be caught.
    EXPECT_THROW(rr->enabled(), NullReferenceError);
    // A hook that reaches through an empty handle is logged and survives.
    LogCapture log;
    struct Bad : Behaviour { Ref<Entity> gone; void OnFrame() override { gone->SetActive(true); } };
    auto* bad = Entity::Create("B")->AddComponent<Bad>();
    bad->gone = re;
    Frames(2);
    EXPECT_EQ(log.Count("exception in OnFrame"), 2);
}

TEST_F(CoreTest, DestroyAfterSecondsAndImmediate) {
    Entity* a = Entity::Create("A");
    Entity* b = Entity::Create("B");
    Ref<Entity> ra(a), rb(b);
    Destroy(a, 0.5f);
    Seconds(0.45f);
    EXPECT_TRUE(ra);
    // Brings the time to 0.55 s, past the 0.5 s delay. The check before it, at 0.45 s, shows that
    // the entity did not go early.
    Seconds(0.1f);
    EXPECT_FALSE(ra);
    DestroyImmediate(b);
    EXPECT_FALSE(rb);
}

TEST_F(CoreTest, DestroyingAComponentRemovesIt) {
    Entity* e = Entity::Create("E");
    auto* r = e->AddComponent<Recorder>();
    Destroy(r);
    Frames(1);
    EXPECT_EQ(e->GetComponent<Recorder>(), nullptr);
    LogCapture log;
    // The transform cannot be removed on its own: the request is refused with a log line and the
    // entity lives on.
    Destroy(e->transform());
    Frames(1);
    EXPECT_TRUE(e->IsAlive());
    EXPECT_TRUE(log.Contains("not allowed"));
}

namespace {
struct Solo : Behaviour {
    static inline Solo* instance = nullptr;
    void OnCreated() override {
        // Returning here keeps the duplicate from taking over the instance pointer after it has
        // destroyed its own entity.
        if (instance && instance != this) { DestroyImmediate(entity()); return; }
        instance = this;
    }
    void OnEnabled() override { Trace().push_back("Solo.OnEnabled"); }
    // Only the current holder clears the pointer. Without the check, a duplicate's destruction
    // could wipe out the pointer to the surviving one.
    void OnDestroyed() override { if (instance == this) instance = nullptr; }
};
}  // namespace

TEST_F(CoreTest, SingletonThatDestroysItselfInCreationGetsNoMoreHooks) {
    Solo::instance = nullptr;
    Entity::Create("one")->AddComponent<Solo>();
    Entity* two = Entity::Create("two");
    two->AddComponent<Solo>();
    EXPECT_FALSE(two->IsAlive());
    Frames(1);
    // One entry, from the first component. The second destroyed itself inside OnCreated, so the
    // OnEnabled that would normally follow was skipped.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Solo.OnEnabled"}));
    Solo::instance = nullptr;
}

TEST_F(CoreTest, OnPhysicsStepRunsPerFixedStep) {
    struct Phys : Behaviour { int n = 0; void OnPhysicsStep() override { ++n; } };
    auto* p = Entity::Create("P")->AddComponent<Phys>();
    Frames(1, 0.05f);  // first frame runs the start; 2 steps of 0.02 fit in 0.05
    EXPECT_EQ(p->n, 2);
    Frames(1, 0.01f);
    EXPECT_EQ(p->n, 3);  // 0.01 carried + 0.01
    // A frame of zero length adds no time, so no physics step is due and the count stays at 3.
    Frames(1, 0.0f);
    EXPECT_EQ(p->n, 3);
}

TEST_F(CoreTest, ExceptionsInHooksAreLoggedAndContained) {
    struct Thrower : Behaviour { int frames = 0; void OnFrame() override { ++frames; throw std::runtime_error("boom"); } };
    LogCapture log;
    auto* t = Entity::Create("T")->AddComponent<Thrower>();
    auto* r = Entity::Create("R")->AddComponent<Recorder>();
    r->logFrames = true;
    Frames(2);
    EXPECT_EQ(t->frames, 2);
    EXPECT_EQ(log.Count("boom"), 2);
    // The recorder was created after the throwing component, and its two frames show that the
    // throw did not cut the round of OnFrame calls short.
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "R.OnFrame"), 2);
}
