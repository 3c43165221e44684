/*
 * Drives a mover toward target points in physics steps and checks where it stands, which way it
 * faces and how often it reports its arrival. The table tests build a new world per case, set the
 * mover's fields, give it a target with SetTarget and then step. The last test goes the whole way
 * from an injected touch through the input manager and a hit on a collider to the mover's target.
 */
#include "toolkit/controllers/pointclick/PointClickManager.h"

#include <optional>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/controllers/pointclick/PointClickInput.h"
#include "toolkit/inputs/MobileInputManager.h"

namespace Tervane::Controllers::PointClick {
namespace {

using engine::Vector3;

// Steps of exactly one physics step each.
class PointClickManagerTest : public toolkit_test::CameraRig {
public:
    // The inherited Frames steps a sixtieth of a second, which need not hold exactly one physics
    // step. These steps do, so positions can be worked out from the count.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::World::Step(engine::Time::fixedDeltaTime);
    }
    // Makes a new walker at the origin and starts the arrival count from zero. It must be called
    // after the world reset, which drops the previous walker.
    PointClickManager* Mover() {
        walker = engine::Entity::Create("Walker");
        reached = 0;
        auto* m = walker->AddComponent<PointClickManager>();
        m->OnReached.Add([this] { ++reached; });
        return m;
    }
    // Brings a heading into the range -180 to 180, so it can be compared with signed limits: 330
    // becomes -30 and 270 becomes -90.
    float Yaw() const {
        float y = walker->transform()->eulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
    engine::Entity* walker = nullptr;
    int reached = 0;
};

// With 0.03 a step and a target at 0.25, the offsets before the steps are 0.25, 0.22 and 0.19. The
// third is below 0.2, yet that step still moves, so the walker ends at 0.09 and not at 0.06. At
// speed 50 a step could cover 1 unit, so the first step lands on 0.5 and the second finds no
// offset and arrives.
TEST_F(PointClickManagerTest, SteppingRules) {
    struct Case {
        const char* rule;
        // An empty maxX means the case runs without location limits.
        float speed; AxisSet axes; Vector3 target; std::optional<float> maxX; int steps;
        Vector3 at; int reached; bool moving;
    };
    // The diagonal case has a way of 5 over x and y, so a step of 0.03 splits into 0.03 * 3 / 5 =
    // 0.018 and 0.03 * 4 / 5 = 0.024. In the limit case 17 steps reach 0.5, and the remaining ones
    // show that the mover stays there and reports once.
    for (const Case& c : std::vector<Case>{
             {"1.5 units a second advances 0.03 a step", 1.5f, AxisSet::X, {1, 0, 0}, {}, 1, {0.03f, 0, 0}, 0, true},
             {"it stops once the offset before a step is below 0.2", 1.5f, AxisSet::X, {0.25f, 0, 0}, {}, 3,
              {0.09f, 0, 0}, 1, false},
             {"a step longer than the way left lands on the point and stops", 50, AxisSet::X, {0.5f, 0, 0}, {}, 2,
              {0.5f, 0, 0}, 1, false},
             {"and stays stopped", 50, AxisSet::X, {0.5f, 0, 0}, {}, 20, {0.5f, 0, 0}, 1, false},
             {"axes outside the set are not followed", 50, AxisSet::X, {1, 5, 7}, {}, 3, {1, 0, 0}, 1, false},
             {"two axes move along the diagonal", 1.5f, AxisSet::XY, {3, 4, 7}, {}, 1, {0.018f, 0.024f, 0}, 0, true},
             {"a point past the limit: stops at the limit and arrives (y, outside the set, is not limited)", 1.5f,
              AxisSet::X, {3, 0, 0}, 0.5f, 40,
              {0.5f, 0, 0}, 1, false},
         }) {
        TearDown();
        SetUp();
        SCOPED_TRACE(c.rule);
        PointClickManager* m = Mover();
        m->moveSpeed = c.speed;
        m->curtTrackAxis = c.axes;
        if (c.maxX) {
            m->ClampLocation = true;
            m->MinPosClamp = {-10, -1, -10};   // y is limited too, but not in the X set
            // The y range is the single value -1 while the walker stands at 0, so a limit wrongly
            // applied to y would show as a move.
            m->MaxPosClamp = {*c.maxX, -1, 10};
        }
        m->SetTarget(c.target);
        Steps(c.steps);
        const Vector3 at = walker->transform()->position();
        EXPECT_NEAR(at.x, c.at.x, 1e-4f);
        EXPECT_NEAR(at.y, c.at.y, 1e-4f);
        EXPECT_NEAR(at.z, c.at.z, 1e-4f);
        EXPECT_EQ(reached, c.reached);
        EXPECT_EQ(m->isTracking, c.moving);
    }
}

TEST_F(PointClickManagerTest, TurningHoldsSignedLimits) {
    struct Case { const char* rule; Vector3 target; float min, max, yaw; };
    // The heading is measured from +z toward +x. The third target lies at atan(5 / 13.74), or 20
    // degrees, to the left. The fourth would need about 79 degrees, and the nearest end of -120 to
    // -60 is -60.
    for (const Case& c : std::vector<Case>{
             {"toward +x, held at 30", {5, 0, 0}, -30, 30, 30},
             {"toward -x, held at -30", {-5, 0, 0}, -30, 30, -30},
             {"within the range, as it goes", {-5, 0, 5 * 2.7474774f}, -30, 30, -20},
             {"a range below zero", {5, 0, 1}, -120, -60, -60},
             {"wide limits: faces the way it walked, also after arriving", {-1, 0, 0}, -180, 180, -90},
         }) {
        TearDown();
        SetUp();
        SCOPED_TRACE(c.rule);
        PointClickManager* m = Mover();
        m->moveSpeed = 3;
        m->curtTrackAxis = AxisSet::XZ;
        m->RotatePlayerWhileMoving = true;
        m->RotSpeed = 50;   // a whole turn each step
        m->RotationAxis = AxisSet::Y;
        m->ClampRotation = true;
        m->MinRotationClamp = {0, c.min, 0};
        m->MaxRotationClamp = {0, c.max, 0};
        m->SetTarget(c.target);
        // The near target takes about 15 steps at 0.06 a step, so 40 go well past arrival. The far
        // ones are checked after three steps, while still moving.
        Steps(c.target.magnitude() < 2 ? 40 : 3);
        EXPECT_NEAR(Yaw(), c.yaw, 0.05f);
    }
}

TEST_F(PointClickManagerTest, ASeparateBodyTurnsOrTheMoverDoesWithAWarning) {
    engine::LogCapture log;
    PointClickManager* m = Mover();
    m->moveSpeed = 3;
    m->curtTrackAxis = AxisSet::XZ;
    m->RotatePlayerWhileMoving = true;
    m->RotSpeed = 50;
    m->RotationAxis = AxisSet::Y;
    m->SeprateRotBody = true;
    m->SetTarget({5, 0, 0});
    Steps(2);
    // One warning comes with each of the two steps, as the turn falls back to the mover.
    EXPECT_EQ(log.Count("No rotation body assigned for Walker Point Click Manager! Using self as target."), 2);
    EXPECT_NEAR(Yaw(), 90, 0.05f);

    engine::Entity* body = engine::Entity::Create("Body");
    m->RotObj = body;
    // The mover is still on its way to +x here, so this relies on a moving mover accepting a new
    // point by default.
    m->SetTarget({-5, 0, 0});
    Steps(2);
    EXPECT_EQ(log.Count("No rotation body assigned"), 2);
    // Read straight from the body, so the heading toward -x appears as 270 rather than -90.
    EXPECT_NEAR(body->transform()->eulerAngles().y, 270, 0.05f);
    EXPECT_NEAR(Yaw(), 90, 0.05f) << "the mover itself keeps its heading";
}

TEST_F(PointClickManagerTest, SetTargetRules) {
    struct Case { bool moving, overrideWhileMoving, takesNewPoint; };
    // Refusal needs both conditions: already moving and override off. The other three combinations
    // take the new point.
    for (const Case& c :
         std::vector<Case>{{false, false, true}, {false, true, true}, {true, true, true}, {true, false, false}}) {
        TearDown();
        SetUp();
        SCOPED_TRACE(testing::Message() << "moving " << c.moving << ", override " << c.overrideWhileMoving);
        PointClickManager* m = Mover();
        m->overrideTargetWhileMoving = c.overrideWhileMoving;
        if (c.moving) m->SetTarget({5, 0, 0});
        m->SetTarget({-5, 0, 0});
        EXPECT_EQ(m->curtTarget, c.takesNewPoint ? Vector3(-5, 0, 0) : Vector3(5, 0, 0));
        EXPECT_TRUE(m->isTracking);
    }
}

TEST_F(PointClickManagerTest, ATapOnTheFloorSetsTheTarget) {
    camera->tag = "MainCamera";
    // With parallel projection the ray through a pixel runs along z, so a hit keeps the x and y of
    // the tapped point.
    camera->AddComponent<engine::Camera>()->orthographic = true;
    engine::Entity::Create("Input")->AddComponent<Inputs::Mobile::MobileInputManager>();
    engine::Entity* floor = engine::Entity::Create("Floor");
    // Centred on the origin, the box covers -2 to 2 in x and y, so (3, 3) misses it. Its face
    // toward the camera lies at z = -0.5.
    floor->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 1});
    auto* input = engine::Entity::Create("Tap")->AddComponent<PointClickInput>();
    // Press and release get a frame each, so the tap is complete before the checks that follow.
    auto tap = [](Vector3 world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        engine::InputInjector::TouchBegin(0, s.x, s.y);
        Frames(1);
        engine::InputInjector::TouchEnd(0, s.x, s.y);
        Frames(1);
    };
    engine::LogCapture log;
    // Lets the tap input bind to the input manager before the first touch.
    Frames(1);
    tap({1, 1, 0});
    EXPECT_EQ(log.Count("Can't find Point Click Manager!"), 1) << "a hit without a manager";
    tap({3, 3, 0});
    EXPECT_EQ(log.Count("Can't find Point Click Manager!"), 1) << "a miss says nothing";

    PointClickManager* m = Mover();
    input->pointClickManager = m;
    tap({1, -1.5f, 0});
    EXPECT_TRUE(m->isTracking);
    EXPECT_NEAR(m->curtTarget.x, 1, 1e-3f);
    EXPECT_NEAR(m->curtTarget.y, -1.5f, 1e-3f);
    EXPECT_NEAR(m->curtTarget.z, -0.5f, 1e-3f) << "the point on the floor's face";
}

}  // namespace
}  // namespace Tervane::Controllers::PointClick
