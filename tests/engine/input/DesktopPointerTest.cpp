/*
 * Checks how desktop input and touches stand in for each other: mouse buttons and the wheel show
 * up as touches, and the first touch-screen finger drives mouse button 0. Each test queues events
 * through InputInjector, calls Frame to make them current and then reads Input. Began, Ended and
 * Canceled last a single frame, so they have to be read before the next Frame call. What the right
 * button does depends on whether the left one was already down.
 */
#include <cmath>
#include "engine/input/DesktopPointer.h"
#include "InputTestSupport.h"

using namespace engine;
using engine::testing::InputCase;

using Desktop = InputCase;

namespace {
float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
}  // namespace

// An ended touch stays listed for the frame that reports Ended, so the count drops to zero only
// one Frame later.
TEST_F(Desktop, LeftButtonIsFingerZero) {
    InputInjector::MouseMove(10, 20);
    InputInjector::MouseButton(0, true);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    InputInjector::MouseMove(15, 20);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    InputInjector::MouseButton(0, false);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Moving without the button is no touch.
    InputInjector::MouseMove(30, 30);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// The pointer belongs to the finger that came first. A second finger may come and go without
// moving the pointer or releasing the button.
TEST_F(Desktop, FirstTouchScreenFingerIsMouseButtonZero) {
    InputInjector::TouchBegin(7, 50, 60);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    EXPECT_EQ(Input::touchCount(), 1);  // the mouse button it drives is no second touch
    InputInjector::TouchBegin(8, 300, 300);
    InputInjector::TouchMove(7, 55, 60);
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector3(55, 60, 0));  // the second finger does not steer
    // The finger moved 5 pixels and the axis scales by 0.1, which gives 0.5.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.5f);
    InputInjector::TouchEnd(8, 300, 300);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputInjector::TouchEnd(7, 56, 61);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The position given with the lift counts too, so the pointer ends where the finger left the
    // screen.
    EXPECT_EQ(Input::mousePosition(), Vector3(56, 61, 0));
}

// Each notch multiplies the finger distance by 1.1: two notches give 1.1 * 1.1 = 1.21, and one
// notch back gives 1 / 1.1. The pair is reported as Moved straight away and is gone on the next
// frame, with no Began or Ended.
TEST_F(Desktop, WheelIsOneFramePinchAboutThePointer) {
    struct Case { float notches; float ratio; };  // current / previous finger distance
    for (const Case& c : {Case{1, 1.1f}, Case{2, 1.21f}, Case{-1, 1 / 1.1f}}) {
        SCOPED_TRACE(c.notches);
        // All cases share one fixture, so the state left by the previous one is dropped here.
        InputInjector::Reset();
        InputInjector::MouseMove(500, 400);
        InputInjector::Wheel(c.notches);
        Frame();
        ASSERT_EQ(Input::touchCount(), 2);
        Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        EXPECT_EQ(a.phase, TouchPhase::Moved);
        EXPECT_EQ(b.phase, TouchPhase::Moved);
        EXPECT_EQ((a.position + b.position) * 0.5f, Vector2(500, 400));
        float now = Distance(a.position, b.position);
        // Position minus delta is where a finger was on the frame before, so the zoom can be
        // worked out from a single frame.
        float before = Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        EXPECT_NEAR(now / before, c.ratio, 1e-4f);
        // The two made-up fingers must not press the mouse button the way a real first finger
        // does.
        EXPECT_FALSE(Input::GetMouseButton(0));
        Frame();
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

// While the button holds a finger down, the wheel adds no pinch fingers, but the scroll delta is
// still reported.
TEST_F(Desktop, WheelWhileAFingerIsDownOnlyScrolls) {
    InputInjector::MouseButton(0, true);
    Frame();
    InputInjector::Wheel(1);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 1.0f);
}

// The point where the right button went down stays the centre. Finger 1 follows the pointer and
// finger 0 mirrors it, so a drag can both spread and turn the pair.
TEST_F(Desktop, RightDragAloneIsTwoMirroredFingers) {
    const float half = DesktopPointer::PinchSpan / 2;
    InputInjector::MouseMove(300, 300);
    InputInjector::MouseButton(1, true);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Finger(0).position, Vector2(300 - half, 300));
    EXPECT_EQ(Finger(1).position, Vector2(300 + half, 300));
    EXPECT_EQ(Finger(1).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButton(0));
    InputInjector::MouseMove(350, 320);
    Frame();
    // The pointer moved by (50, 20) from (300, 300). Finger 1 moves by the same amount, and finger
    // 0 by (-50, -20), to (250 - half, 280).
    EXPECT_EQ(Finger(1).position, Vector2(350 + half, 320));
    EXPECT_EQ(Finger(0).position, Vector2(250 - half, 280));
    EXPECT_EQ(Finger(0).phase, TouchPhase::Moved);
    InputInjector::MouseButton(1, false);
    Frame();
    EXPECT_EQ(Finger(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Finger(1).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// With the left button already down, the right button adds one finger instead of a pair. The
// pointer then steers finger 1 and finger 0 stays where it was.
TEST_F(Desktop, RightDragWithLeftDownIsASecondFinger) {
    const float span = DesktopPointer::PinchSpan;
    InputInjector::MouseMove(100, 100);
    InputInjector::MouseButton(0, true);
    Frame();
    InputInjector::MouseButton(1, true);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Finger(1).phase, TouchPhase::Began);
    // The new finger starts a full span to the right of the pointer, so the two fingers never
    // start on the same spot.
    EXPECT_EQ(Finger(1).position, Vector2(100 + span, 100));
    InputInjector::MouseMove(100, 150);
    Frame();
    EXPECT_EQ(Finger(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Finger(0).position, Vector2(100, 100));
    EXPECT_EQ(Finger(1).position, Vector2(100 + span, 150));
    // Giving up the second finger hands the pointer back to finger 0, which jumps from (100, 100)
    // to (100, 150) in that frame.
    InputInjector::MouseButton(1, false);
    Frame();
    EXPECT_EQ(Finger(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Finger(0).position, Vector2(100, 150));  // back under the pointer
    InputInjector::MouseButton(0, false);
    Frame();
    EXPECT_EQ(Finger(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A left press during a two-finger drag is held back, as finger id 0 is already in use by the
// pair.
TEST_F(Desktop, LeftPressedDuringAloneRightDragBecomesFingerZeroAfter) {
    InputInjector::MouseMove(300, 300);
    InputInjector::MouseButton(1, true);
    Frame();
    InputInjector::MouseButton(0, true);
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    InputInjector::MouseButton(1, false);
    Frame();
    // This frame still belongs to the old finger 0. The held left button gets its own Began on the
    // next one, so the id never shows two phases at once.
    EXPECT_EQ(Finger(0).phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Finger(0).phase, TouchPhase::Began);
    EXPECT_EQ(Finger(0).position, Vector2(300, 300));
}

// Keys and mouse buttons are released as usual, so the mouse finger reports Ended. The
// touch-screen finger reports Canceled instead, which lets a game tell an interrupted touch from a
// finished one.
TEST_F(Desktop, ReleaseAllLetsGoOfEverything) {
    InputInjector::Key(KeyCode::A, true);
    InputInjector::MouseButton(0, true);
    InputInjector::TouchBegin(9, 5, 5);
    Frame();
    InputInjector::ReleaseAll();
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Finger(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Finger(9).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKey());
}
