/*
 * Checks how a camera follows an object and how it turns to face one. Follow attaches the manager
 * to the rig's camera and gives it a target, then frames are run and the camera's position, angle
 * and raised events are compared with ranges. Distances count only along the followed axes, which
 * is why several targets sit at a different depth from the camera.
 */
#include "toolkit/controllers/cameracontroller/CameraManager.h"

#include <vector>
#include "engine/core/Transform.h"
#include "tests/toolkit/ToolkitTestSupport.h"

namespace Tervane::Controllers::CameraController {
namespace {

using engine::Vector3;

// The rig's camera at (0, 0, -10) following a target object.
class CameraManagerTest : public toolkit_test::CameraRig {
public:
    // Adds a manager to the rig's camera on each call, so call it once after a SetUp and change
    // the returned manager from there.
    CameraManager* Follow(Vector3 targetAt, AxisSet axes = AxisSet::X, float speed = 1.5f) {
        target = engine::Entity::Create("Target");
        target->transform()->SetPosition(targetAt);
        auto* c = camera->AddComponent<CameraManager>();
        c->TrackObject = true;
        c->CurrentTargetObj = target;
        c->curtTrackAxis = axes;
        c->moveSpeed = speed;
        // The fixture object outlives the TearDown and SetUp between cases, so the count of the
        // case before must be cleared.
        finished = 0;
        c->OnTrackFinish.Add([this] { ++finished; });
        return c;
    }
    engine::Entity* target = nullptr;
    int finished = 0;
};

TEST_F(CameraManagerTest, FollowingStartsBeyondTheBeginDistanceAndStopsBelowTheStopDistance) {
    struct Case {
        const char* rule;
        Vector3 targetAt; AxisSet axes; float speed; int frames;
        float minX, maxX; int finished;
    };
    // In the second case the full distance from z -10 to z -5 is about 5.02, but along x and y it
    // is 0.5, too little to start. In the third the camera may stop up to 0.2 short of 3. In the
    // last, 600 units a second would be 10 units in a 1/60 s frame, so the step has to end on the
    // target 3 away instead of passing it.
    for (const Case& c : std::vector<Case>{
             {"0.5 away: within the begin distance, it rests", {0.5f, 0, 0}, AxisSet::X, 1.5f, 60, 0, 0, 0},
             {"0.5 in x and 5 in z, following x and y: the masked distance is 0.5", {0.5f, 0, -5}, AxisSet::XY, 1.5f,
              60, 0, 0, 0},
             {"3 away: follows and stops within the stop distance", {3, 0, -10}, AxisSet::X, 1.5f, 180, 2.8f, 3, 1},
             {"a speed that outruns the point lands on it and stops", {3, 0, -10}, AxisSet::X, 600, 5, 3, 3, 1},
         }) {
        TearDown();
        SetUp();
        SCOPED_TRACE(c.rule);
        CameraManager* cam = Follow(c.targetAt, c.axes, c.speed);
        Frames(c.frames);
        EXPECT_GE(at().x, c.minX - 1e-4f);
        EXPECT_LE(at().x, c.maxX + 1e-4f);
        EXPECT_FLOAT_EQ(at().z, -10) << "z is not followed";
        // Also tells a camera that never set out (0) from one that arrived and reported it once
        // (1), even though frames go on after the arrival.
        EXPECT_EQ(finished, c.finished);
        EXPECT_FALSE(cam->isTracking);
    }
}

TEST_F(CameraManagerTest, SetTargetRules) {
    CameraManager* cam = Follow({0, 0, 0});
    cam->TrackObject = false;
    cam->SetTarget({5, 0, 0});
    Frames(30);
    EXPECT_EQ(at(), Vector3(0, 0, -10)) << "TrackObject clear: no following, even after SetTarget";

    cam->TrackObject = true;
    target->transform()->SetPosition({-5, 0, -10});
    Frames(1);
    // The point lies on the other side from the followed object, so the sign of x shows which of
    // the two the camera went to.
    cam->SetTarget({5, 0, 0});
    Frames(1);
    EXPECT_EQ(cam->curtTarget, Vector3(-5, 0, -10)) << "the followed object's place comes back the next frame";
    EXPECT_LT(at().x, 0);

    cam->IsPaused = true;
    // Taken after the pause is set and compared after 30 frames, since the camera is still far
    // from its target and would otherwise go on moving.
    const Vector3 paused = at();
    Frames(30);
    EXPECT_EQ(at(), paused);
}

TEST_F(CameraManagerTest, RotatingTurnsTowardTheTargetAndReportsEveryFacingFrame) {
    CameraManager* cam = Follow({10, 0, 0});
    cam->CameraBehaviour = AvailableBehaviours::Rotate;
    cam->RotationAxis = AxisSet::Y;
    cam->RotSpeed = 6;
    int facing = 0;
    cam->OnRotationFinished.Add([&] { ++facing; });
    Frames(60);
    EXPECT_EQ(at(), Vector3(0, 0, -10)) << "Rotate does not follow";
    // From (0, 0, -10) the target at (10, 0, 0) is 10 to the side and 10 ahead, which is a yaw of
    // 45 degrees. The 2 degrees allow for a turn that has not quite ended.
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 45, 2);
    EXPECT_GT(facing, 10);
    const int before = facing;
    Frames(5);
    EXPECT_EQ(facing, before + 5) << "once each frame while facing it";

    engine::Entity* other = engine::Entity::Create("Other");
    other->transform()->SetPosition({-10, 0, 0});
    // The followed target stays at x 10. Facing x -10 gives -45 degrees, read as 315, so the
    // result can only come from the separate object.
    cam->CurrentRotObject = other;
    cam->SeprateRotationTarget = true;
    Frames(60);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 315, 2) << "looks at the separate target";
}

}  // namespace
}  // namespace Tervane::Controllers::CameraController
