// "Camera Pan" end to end on the headless host: reached by taps from the home screen, the valley
// held by Zorbel, dragged to its edges, zoomed by the buttons and the wheel, looked round with the orbit camera
// after the mode switch, a balloon popped by a tap, and left by the back button.
#include <gtest/gtest.h>
#include <string>
#include "content/scenes/LabScenes.h"
#include "content/scenes/lab/CameraPanPanel.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "tests/content/scenes/lab/LabFlowFixture.h"

namespace {

using content::lab::CameraPanPanel;
using engine::InputInjector;
using engine::Vector3;

class CameraPanFlow : public LabFlowFixture {
protected:
    static engine::Camera* Cam() { return engine::Camera::main(); }
    static Vector3 At() { return Cam()->transform()->position(); }
    static float Size() { return Cam()->orthographicSize; }
    // The valley is 36 x 24 units about the origin; the window is 4:3.
    static void ExpectInsideTheValley() {
        const float halfW = Size() * 4 / 3.f, halfH = Size();
        EXPECT_GE(At().x - halfW, -18 - 1e-3f);
        EXPECT_LE(At().x + halfW, 18 + 1e-3f);
        EXPECT_GE(At().y - halfH, -12 - 1e-3f);
        EXPECT_LE(At().y + halfH, 12 + 1e-3f);
    }
    // A drag of (dx, dy) window pixels (each at most 700) over the valley, clear of the controls
    // down the right side.
    void DragBy(float dx, float dy) {
        const engine::Vector2 from{dx < 0 ? 760.f : 60.f, dy < 0 ? 700.f : 60.f};
        InputInjector::Drag(from, {from.x + dx, from.y + dy}, 20);
        host.RunFrames(24);
    }
    void Wheel(float notches) {
        InputInjector::MouseMove(WindowW / 2.f, WindowH / 2.f);
        InputInjector::Wheel(notches);
        host.RunFrames(3);
    }
};

TEST_F(CameraPanFlow, DragZoomOrbitPopAndBack) {
    OpenLabGame(content::scenes::CameraPanScene);
    if (HasFatalFailure()) return;
    engine::LogCapture log;
    auto* panel = engine::FindFirst<CameraPanPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Cam(), nullptr);
    Shot("camera-pan-start");
    EXPECT_EQ(panel->mode(), CameraPanPanel::Mode::Drag);
    EXPECT_NEAR(Size(), 8.5f, 1e-3f);

    // Held, Zorbel puffs up; let go, he shrinks back.
    engine::Entity* zorbel = engine::FindEntity("ZorbelHolder");
    ASSERT_NE(zorbel, nullptr);
    const Vector3 z = Cam()->WorldToScreenPoint(zorbel->transform()->position());
    InputInjector::MouseMove(z.x, z.y);
    InputInjector::MouseButton(0, true);
    host.RunFrames(30);
    EXPECT_GT(zorbel->transform()->localScale().x, 1.1f) << "holding Zorbel does nothing";
    InputInjector::MouseButton(0, false);
    host.RunFrames(60);
    EXPECT_LT(zorbel->transform()->localScale().x, 1.01f);

    // The valley follows the finger (a window pixel is 17 / 768 units at this size), up to its edge.
    const Vector3 start = At();
    DragBy(-192, 96);
    EXPECT_NEAR(At().x, start.x + 4.25f, 0.05f);
    EXPECT_NEAR(At().y, start.y - 2.125f, 0.05f);
    DragBy(-700, 0);
    DragBy(-700, 0);
    EXPECT_NEAR(At().x + Size() * 4 / 3.f, 18, 1e-3f) << "not held at the right edge";
    ExpectInsideTheValley();
    DragBy(700, 600);
    DragBy(700, 0);
    DragBy(700, 0);
    EXPECT_NEAR(At().x - Size() * 4 / 3.f, -18, 1e-3f) << "not held at the left edge";
    EXPECT_NEAR(At().y - Size(), -12, 1e-3f) << "not held at the bottom";
    Shot("camera-pan-bottom-left");

    // The zoom buttons step by one between 4 and 11 and keep the view inside; pressing them never
    // drags the valley.
    const float sizes[] = {7.5f, 6.5f, 5.5f, 4.5f, 4, 4};
    for (float expect : sizes) {
        const Vector3 before = At();
        Tap("ZoomIn");
        EXPECT_NEAR(Size(), expect, 1e-3f);
        EXPECT_NEAR(At().x, before.x, 1.5f);
    }
    for (int i = 0; i < 8; ++i) Tap("ZoomOut");
    EXPECT_NEAR(Size(), 11, 1e-3f);
    ExpectInsideTheValley();
    // The wheel forward comes one step closer, back goes one out.
    Wheel(1);
    EXPECT_NEAR(Size(), 10, 1e-3f);
    Wheel(-1);
    EXPECT_NEAR(Size(), 11, 1e-3f);
    Tap("ZoomIn");
    Tap("ZoomIn");
    Tap("ZoomIn");

    // The orbit camera takes over where the drag camera was, within its own limits.
    Tap("ModeSwitch");
    EXPECT_EQ(panel->mode(), CameraPanPanel::Mode::Orbit);
    EXPECT_FALSE(engine::FindEntity("ZoomButtons") && engine::FindEntity("ZoomButtons")->activeInHierarchy())
        << "the zoom buttons stay in orbit mode";
    EXPECT_NEAR(Size(), 8, 1e-3f);
    const Vector3 orbitStart = At();
    EXPECT_GE(orbitStart.x, -6 - 1e-3f);
    EXPECT_LE(orbitStart.y, 3 + 1e-3f);
    DragBy(-200, 0);
    EXPECT_GT(At().x, orbitStart.x + 1) << "the orbit camera does not pan with the drag";
    for (int i = 0; i < 4; ++i) DragBy(-700, -600);
    EXPECT_NEAR(At().x, 6, 1e-3f);
    EXPECT_NEAR(At().y, 3, 1e-3f);
    Wheel(1);
    EXPECT_LT(Size(), 8) << "the wheel does not bring the orbit camera closer";
    Shot("camera-pan-orbit");

    // A tap on the blue balloon pops it; a while later it floats back.
    engine::Entity* balloon = engine::FindEntity("BalloonBlue");
    ASSERT_NE(balloon, nullptr);
    const Vector3 body = balloon->transform()->position() + Vector3(0, 1.3f, 0);
    const Vector3 screen = Cam()->WorldToScreenPoint(body);
    ASSERT_TRUE(screen.x > 0 && screen.x < WindowW && screen.y > 0 && screen.y < WindowH) << screen.x << "," << screen.y;
    const Vector3 camBefore = At();
    Tap(engine::Vector2{screen.x, screen.y});
    host.RunSeconds(0.5f);
    EXPECT_LT(balloon->transform()->localScale().x, 0.05f) << "the balloon did not pop";
    EXPECT_NEAR(At().x, camBefore.x, 1e-3f) << "a tap moved the camera";
    Shot("camera-pan-popped");
    host.RunSeconds(3);
    EXPECT_NEAR(balloon->transform()->localScale().x, 1.4f, 1e-3f) << "the balloon did not come back";

    // Back to drag mode, then out.
    Tap("ModeSwitch");
    EXPECT_EQ(panel->mode(), CameraPanPanel::Mode::Drag);
    ExpectInsideTheValley();
    EXPECT_EQ(AppErrors(log), 0u);
    EXPECT_TRUE(engine::Input::multiTouchEnabled) << "pinches need the second finger";
    Back();
    EXPECT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    EXPECT_FALSE(engine::Input::multiTouchEnabled) << "the app's one-finger input is not given back";
}

}  // namespace
