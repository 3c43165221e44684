/*
 * Checks how tilting a device pans the camera sideways. Start replaces the gyroscope with a
 * function that reads the fixture's rate, so a test sets the rate and the starting yaw, runs
 * frames and compares how far the camera went. The same manager drives a button that hides without
 * a gyroscope and otherwise switches the pan, with its image showing the state.
 */
#include "toolkit/controllers/GyroscopeManager.h"

#include <optional>
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "tests/toolkit/ToolkitTestSupport.h"

namespace Tervane {
namespace {

using engine::Vector3;

class GyroscopeManagerTest : public toolkit_test::CameraRig {
public:
    // The rig's camera with a gyroscope manager; a device with a gyroscope turning at rate (rad/s)
    // about y when hasGyro.
    GyroscopeManager* Start(bool hasGyro, float yawDegrees = 0) {
        // The first function says whether a gyroscope is there, the second gives its turning rate.
        // It reads the rate at each call, so a later change to the field takes effect without a
        // new Start.
        if (hasGyro)
            GyroscopeManager::device() = {[] { return true; }, [this] { return Vector3(0, rate, 0); }};
        camera->transform()->SetRotation(engine::Quaternion::Euler(0, yawDegrees, 0));
        button = engine::Entity::Create("GyroButton");
        image = button->AddComponent<engine::Image>();
        auto* gyro = camera->AddComponent<GyroscopeManager>();
        gyro->gyroButton = button;
        // Given before the first frame runs; the drift cases below measure their end against these
        // 50 units in x.
        gyro->_moveLimit = {50, 0};
        return gyro;
    }
    float rate = 0;
    engine::Entity* button = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(GyroscopeManagerTest, WithoutAGyroscopeTheButtonHidesAndNothingPans) {
    engine::LogCapture log;
    // A yaw of 10 degrees would make the camera drift if a gyroscope were present, so standing
    // still here is not just for want of a cause.
    auto* gyro = Start(false, 10);
    Frames(30);
    EXPECT_TRUE(log.Contains("Gyroscope not supported on this device."));
    EXPECT_FALSE(gyro->gyroEnabled);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(at(), Vector3(0, 0, -10));
}

TEST_F(GyroscopeManagerTest, TiltPanRules) {
    // wantAhead: how far the wanted position is ahead of the camera after the frames.
    struct Case { const char* rule; float yaw, rate; int frames; float minX, maxX; std::optional<float> wantAhead; };
    // The factor turns radians into degrees, with the sign reversed. At 1/60 s a frame this is
    // about -1.91 units.
    const float turnStep = 2 * (1 * Dt * -57.29578f);   // sensitivity 2, 1 rad/s for one frame
    // With a yaw of 10 the wanted place lies 20 units ahead in a frame, so a drift that ends once
    // it is past 50 can reach 70 at most. The opposite yaw mirrors this. An empty wantAhead skips
    // that check for the long drifts, where only the end position counts.
    for (const Case& c : std::vector<Case>{
             {"a still camera facing forward stays", 0, 0, 60, 0, 0, 0.0f},
             {"a yaw of 10 degrees wants 2 x 10 units further each frame", 10, 0, 2, 0, 20, 20.0f},
             {"and drifts until it passes its limit", 10, 0, 600, 50, 70, {}},
             {"a yaw of -10 degrees drifts the other way", -10, 0, 600, -70, -50, {}},
             {"turning the device wants the camera against the turn", 0, 1, 1, turnStep, 0, turnStep},
         }) {
        TearDown();
        SetUp();
        SCOPED_TRACE(c.rule);
        // The fixture's field keeps its value between cases, so it is set anew for each.
        rate = c.rate;
        auto* gyro = Start(true, c.yaw);
        Frames(c.frames);
        EXPECT_TRUE(gyro->gyroEnabled);
        EXPECT_TRUE(gyro->MoveCamera);
        EXPECT_GE(at().x, c.minX - 1e-3f);
        EXPECT_LE(at().x, c.maxX + 1e-3f);
        if (c.wantAhead) {
            EXPECT_NEAR(gyro->CameraPosition.x - at().x, *c.wantAhead, 1e-3f);
        }
    }
}

TEST_F(GyroscopeManagerTest, TheButtonSwitchesThePanOffAndOn) {
    rate = 1;
    auto* gyro = Start(true);
    Frames(20);
    // The camera must have moved first, or the return to its home position below would prove
    // nothing.
    ASSERT_LT(at().x, -1);
    engine::LogCapture log;
    gyro->Gyro();
    // The logged word is the state before the switch: True is logged as the pan goes off and False
    // as it comes back on.
    EXPECT_TRUE(log.Contains("MoveCameraTrue"));
    EXPECT_FALSE(gyro->MoveCamera);
    EXPECT_EQ(at(), Vector3(0, 0, -10)) << "home at once";
    // The red channel drops to 122 of 255 while the pan is off and returns to full when it is on.
    EXPECT_NEAR(image->color.r, 122 / 255.f, 1e-3f);
    Frames(20);
    EXPECT_EQ(at(), Vector3(0, 0, -10)) << "turning the device while off moves nothing";

    gyro->Gyro();
    EXPECT_TRUE(log.Contains("MoveCameraFalse"));
    EXPECT_TRUE(gyro->MoveCamera);
    EXPECT_NEAR(image->color.r, 1, 1e-3f);
    Frames(5);
    // The rate is still 1, so moving to negative x again shows that the pan has resumed.
    EXPECT_LT(at().x, 0);

    gyro->StopAnim();
    EXPECT_TRUE(log.Contains("StopAnim"));
    EXPECT_FALSE(animator->enabled());
}

}  // namespace
}  // namespace Tervane
