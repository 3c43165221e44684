/*
 * Checks that World::Reset puts the engine's global state back to its start values, so that one
 * run cannot leak into the next. Named reset functions run in order of phase and then of name, and
 * static events drop their listeners. The tests dirty the state on purpose, reset, and look at
 * what is left. Registrations last for the whole process, which is why the test's own ones touch
 * only a static counter.
 */
#include "engine/core/Reset.h"
#include <gtest/gtest.h>
#include <algorithm>
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// An event no one registers anywhere: the reset must find it by itself.
Event<int> LooseStaticEvent;

int Position(const std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

TEST(Reset, RunsByPhaseThenNameAndRefusesASecondName) {
    static int runs = 0;
    // Static, so that running the test again in the same process reuses the first result; a second
    // registration under the same name would be refused.
    static const bool registered = Resets::Register("test.b-scene", ResetPhase::Scene, [] { ++runs; }) &&
                                   Resets::Register("test.a-settings", ResetPhase::Settings, [] { ++runs; });
    EXPECT_TRUE(registered);
    LogCapture log;
    // Adds 100 if it ever runs, so the count of 2 further down also proves that the refused
    // function was not kept.
    EXPECT_FALSE(Resets::Register("test.b-scene", ResetPhase::Services, [] { runs += 100; }));
    EXPECT_TRUE(log.Contains("registered twice"));

    std::vector<std::string> names = Resets::Names();
    EXPECT_LT(Position(names, "test.b-scene"), Position(names, "core.world"));
    EXPECT_LT(Position(names, "core.world"), Position(names, "core.events"));
    // The phase outranks the name: "test.a-settings" comes last although it sorts before
    // "test.b-scene".
    EXPECT_LT(Position(names, "core.events"), Position(names, "test.a-settings"));
    runs = 0;
    World::Reset();
    EXPECT_EQ(runs, 2);
}

TEST(Reset, ListenersOfStaticEventsDoNotSurvive) {
    int calls = 0;
    SceneManager::sceneLoaded.Add([&](Scene, LoadSceneMode) { ++calls; });
    SceneManager::activeSceneChanged.AddBound([&](Scene, Scene) { ++calls; });
    LooseStaticEvent.Add([&](int) { ++calls; });
    // Keeps the subscription across the reset, to show that removing it later, when its listener
    // is already gone, does no harm.
    Subscription kept = LooseStaticEvent.Add([&](int) { ++calls; });
    World::Reset();
    EXPECT_EQ(SceneManager::sceneLoaded.Count(), 0);
    EXPECT_EQ(SceneManager::activeSceneChanged.Count(), 0);
    EXPECT_EQ(LooseStaticEvent.Count(), 0);
    LooseStaticEvent.Raise(1);
    EXPECT_EQ(calls, 0);
    kept.Remove();  // a subscription left over is harmless

    // The events still work for the next run.
    LooseStaticEvent.Add([&](int v) { calls += v; });
    LooseStaticEvent.Raise(2);
    EXPECT_EQ(calls, 2);
    // The last listener refers to the local counter, so it has to be dropped before the test
    // returns.
    World::Reset();
}

TEST(Reset, CoreStaticsReturnToTheirStartState) {
    World::Reset();
    // Drawn right after a reset as the reference. Equal draws after the second reset show that the
    // random state returns to the same start, whatever seed was set in between.
    std::vector<int> fresh;
    for (int i = 0; i < 4; ++i) fresh.push_back(Random::Range(0, 1000000));

    Random::InitState(99);
    Time::timeScale = 0.5f;
    Time::targetFrameRate = 30;
    Time::fixedDeltaTime = 0.1f;
    Application::quitRequested = true;
    Application::isPaused = true;
    Layers::Define(9, "Paint");
    Clock::SetFixed(2001, 2, 3);
    // Moves the frame count off zero, so that the check for zero after the reset means something.
    World::Step(0.25f);

    World::Reset();
    std::vector<int> again;
    for (int i = 0; i < 4; ++i) again.push_back(Random::Range(0, 1000000));
    EXPECT_EQ(again, fresh);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::targetFrameRate, -1);
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_FALSE(Application::quitRequested);
    EXPECT_FALSE(Application::isPaused);
    EXPECT_EQ(Layers::NameToLayer("Paint"), -1);
    EXPECT_NE(Clock::Now().year, 2001);
}
