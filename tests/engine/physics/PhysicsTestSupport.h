// A clean world for the collider component tests.
#pragma once
#include <gtest/gtest.h>
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Install.h"
#include "engine/physics/Physics2D.h"

namespace physics_test {

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::timeScale = 1;
        engine::physics::Install();
        engine::Physics2D::StepTriggers();   // forget contacts left by an earlier test
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Physics2D::SetQueriesHitTriggers(true);
        engine::Physics2D::StepTriggers();
    }
    /// Enough frames for at least one fixed step.
    static void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) engine::World::Step(1.0f / 60);
    }
};

}  // namespace physics_test
