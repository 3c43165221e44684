/*
 * Checks the toy's win spin about the y axis: near 60 degrees after one second, with 1.5 degrees
 * of slack for frame steps, then speed 0 after 5.2 seconds and an unchanged angle one second
 * later.
 */
#include "coloring/palettes/RotateZorbel.h"
#include <gtest/gtest.h>
#include "engine/core/Transform.h"
#include "tests/support/AppFixture.h"

namespace {

class RotateZorbelTest : public engine::testing::AppFixture {};

TEST_F(RotateZorbelTest, WinSpinsSixtyDegreesASecondForFiveSecondsThenRests) {
    auto* toy = engine::Entity::Create("Zorbel")->AddComponent<ColoringGames::RotateZorbel>();
    StepFrames(1);
    toy->playAnimation();
    RunSeconds(1);
    EXPECT_NEAR(toy->transform()->localEulerAngles().y, 60, 1.5);
    RunSeconds(4.2f);
    EXPECT_EQ(toy->rotationsPerMinute, 0);
    const float rest = toy->transform()->localEulerAngles().y;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(toy->transform()->localEulerAngles().y, rest);
}

}  // namespace
