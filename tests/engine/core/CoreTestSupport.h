/*
 * Shared base for the core tests: components write their lifecycle hooks to one common trace while
 * the fixture advances the world in fixed steps. The fixture empties that trace before each test,
 * so a test reads just its own entries.
 */
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "tests/support/AppFixture.h"

namespace coretest {

// Being inline, the function shares one vector among all source files that include it.
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> t;
    return t;
}

/// Records every lifecycle hook as "<entity>.<Hook>".
class Recorder : public engine::Behaviour {
public:
    std::string label;
    // Turn off to keep the two per-frame hooks from flooding the trace.
    bool logFrames = true;

protected:
    std::string Who() const { return label.empty() ? name() : label; }
    void OnCreated() override { Trace().push_back(Who() + ".OnCreated"); }
    void OnEnabled() override { Trace().push_back(Who() + ".OnEnabled"); }
    void OnFirstFrame() override { Trace().push_back(Who() + ".OnFirstFrame"); }
    void OnFrame() override { if (logFrames) Trace().push_back(Who() + ".OnFrame"); }
    void OnLateFrame() override { if (logFrames) Trace().push_back(Who() + ".OnLateFrame"); }
    void OnDisabled() override { Trace().push_back(Who() + ".OnDisabled"); }
    void OnDestroyed() override { Trace().push_back(Who() + ".OnDestroyed"); }
};

class CoreTest : public engine::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // A fixed seed makes random draws repeat from run to run.
        engine::Random::InitState(1);
        Trace().clear();
    }
    static constexpr float kStep = 1.0f / 60.0f;
    void Frames(int n, float dt = kStep) { for (int i = 0; i < n; ++i) engine::World::Step(dt); }
    void Seconds(float s, float dt = kStep) {
        // Rounds to the nearest step, so a quotient such as 29.9999 still gives 30 frames.
        int n = static_cast<int>(s / dt + 0.5f);
        Frames(n, dt);
    }
};

}  // namespace coretest
