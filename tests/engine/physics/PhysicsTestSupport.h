// A fresh run for the collider component tests.
#pragma once
#include <gtest/gtest.h>
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Install.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/AppFixture.h"

namespace physics_test {

class ComponentTest : public engine::testing::AppFixture {
protected:
    /// Enough frames for at least one fixed step.
    static void Frames(int n = 3) { StepFrames(n); }
};

}  // namespace physics_test
