/*
 * Runs a zoom controller on a camera through a table of cases, with injected touches and mouse
 * moves and one frame of the world at a time. A case acts on the fixture through button calls,
 * drags or direct writes to the controller's fields, and the loop then compares the level and the
 * two buttons' states before the case's own check looks at the camera. CameraPosition is where the
 * controller wants the camera and at() is where the camera stands, so the gap between them shows
 * the easing still to come.
 */
#include "toolkit/controllers/Magnifier.h"

#include <functional>
#include <string>
#include "tests/toolkit/ToolkitTestSupport.h"

namespace Tervane {
namespace {

using engine::InputInjector;
using engine::Vector3;

class MagnifierTest : public toolkit_test::CameraRig {
public:
    // The buttons and the limits are wired before the first step, so no frame runs without them.
    // The two limit entries serve levels 2 and 3, since level 1 does not drag.
    void SetUp() override {
        CameraRig::SetUp();
        magnifier = camera->AddComponent<Magnifier>();
        magnifier->ZoomIn = engine::Entity::Create("ZoomIn")->AddComponent<engine::Button>();
        magnifier->ZoomOut = engine::Entity::Create("ZoomOut")->AddComponent<engine::Button>();
        magnifier->_moveLimit = {{20, 20}, {40, 40}};
        Frames();   // the first frame takes the home position
    }
    // A finger (or mouse) drag of dx pixels; the first movement only takes the finger's place.
    void Drag(float dx, bool mouse = false) {
        // The height stays at 300 throughout, so a drag is purely horizontal.
        auto move = [&](float x) { mouse ? InputInjector::MouseMove(x, 300) : InputInjector::TouchMove(0, x, 300); };
        if (mouse) {
            // The pointer goes to the start point before the button goes down, so the press lands
            // where the touch version begins.
            InputInjector::MouseMove(300, 300);
            InputInjector::MouseButton(0, true);
        } else {
            InputInjector::TouchBegin(0, 300, 300);
        }
        Frames();
        // This one-pixel move uses up the movement that just sets the reference point. The next
        // one then measures exactly dx: for dx = -10 the finger goes from 301 to 291.
        move(301);
        Frames();
        move(301 + dx);
        Frames();
    }
    Magnifier* magnifier = nullptr;
};

TEST_F(MagnifierTest, ZoomAndDragRules) {
    const Vector3 home(0, 0, -10);
    // A case is what to do, the state expected from the shared checks (level, zoom-in button,
    // zoom-out button) and a further check of its own.
    struct Case {
        const char* rule;
        std::function<void(MagnifierTest&)> act;
        int level;
        bool zoomIn, zoomOut;
        std::function<void(MagnifierTest&)> check;
    };
    // Stands in for an act or a check that a case does not need; calling an empty std::function
    // would throw.
    auto none = [](MagnifierTest&) {};
    for (const Case& c : std::vector<Case>{
             {"at home the zoom-out button is off", none, 1, true, false,
              [&](MagnifierTest& t) { EXPECT_EQ(t.at(), home); EXPECT_FALSE(t.magnifier->MoveCamera); }},
             {"in twice and out once is level 2, both buttons on",
              [](MagnifierTest& t) {
                  // The level goes 1, 2, 3, 2 within the calls themselves, and the frame that
                  // follows brings the buttons in line with it.
                  t.magnifier->ZoomInButton();
                  t.magnifier->ZoomInButton();
                  t.magnifier->ZoomOutButton();
                  t.Frames();
              },
              2, true, true, none},
             {"zooming in stops the animation, pans and eases 5 units forward",
              [](MagnifierTest& t) {
                  t.magnifier->ZoomInButton();
                  t.Frames();
              },
              2, true, true,
              [&](MagnifierTest& t) {
                  EXPECT_FALSE(t.animator->enabled());
                  EXPECT_TRUE(t.magnifier->MoveCamera);
                  EXPECT_EQ(t.magnifier->CameraPosition, Vector3(0, 0, -5));
                  // The way is 5 units, of which one frame covers 2 * Dt, or a thirtieth: 5 / 30
                  // is about 0.167, so z is about -9.833.
                  EXPECT_NEAR(t.at().z, -10 + 5 * 2 * Dt, 1e-4f);
              }},
             {"level 3 turns the zoom-in button off",
              [](MagnifierTest& t) {
                  t.magnifier->ZoomInButton();
                  t.magnifier->ZoomInButton();
                  t.Frames();
              },
              3, false, true, none},
             {"zooming out to level 1 snaps home instead of easing",
              [](MagnifierTest& t) {
                  t.magnifier->ZoomInButton();
                  // Half a second takes the camera off its home position. The exact comparison one
                  // frame after zooming out then tells a snap from an ease, which would still be
                  // short of home.
                  t.Frames(30);
                  t.magnifier->ZoomOutButton();
                  t.Frames();
              },
              1, true, false, [&](MagnifierTest& t) { EXPECT_EQ(t.at(), home); }},
             {"a level set past 3 is taken as 3, and a zoom-in there does nothing",
              [](MagnifierTest& t) {
                  // Writing the level directly changes no wanted position, so CameraPosition is
                  // still home after the level has been cut to 3 and the press ignored.
                  t.magnifier->ZoomLevel = 7;
                  t.Frames();
                  t.magnifier->ZoomInButton();
                  t.Frames();
              },
              3, false, true, [&](MagnifierTest& t) { EXPECT_EQ(t.magnifier->CameraPosition, home); }},
             {"a level set below 1 is taken as 1", [](MagnifierTest& t) { t.magnifier->ZoomLevel = -2; t.Frames(); },
              1, true, false, none},
             {"a drag of 10 pixels left at level 2 wants the camera 10 units right",
              [](MagnifierTest& t) {
                  t.magnifier->ZoomInButton();
                  // Over three seconds of frames let the zoom's ease die down, so the drag is
                  // measured on a camera that hardly moves by itself.
                  t.Frames(200);
                  t.Drag(-10);
              },
              2, true, true,
              [&](MagnifierTest& t) {
                  // One pixel counts as one unit, and the sign is reversed: the finger goes left
                  // and the camera goes right. The distance is taken from where the camera stands
                  // now, not from home.
                  EXPECT_NEAR(t.magnifier->CameraPosition.x - t.at().x, 10, 1e-4f);
                  EXPECT_EQ(t.magnifier->CameraPosition.z, t.at().z);
              }},
             {"the desktop's mouse drags as the first finger",
              [](MagnifierTest& t) {
                  t.magnifier->ZoomInButton();
                  t.Frames(200);
                  t.Drag(-10, true);
              },
              2, true, true, [&](MagnifierTest& t) { EXPECT_NEAR(t.magnifier->CameraPosition.x - t.at().x, 10, 1e-4f); }},
             {"no drag further out once right of the limit",
              [](MagnifierTest& t) {
                  t.magnifier->ZoomInButton();
                  t.Frames(200);
                  // Level 2 has a limit of 20, so x = 25 is already beyond it. Camera and wanted
                  // position are set together, which leaves no easing to disturb the check;
                  // without the limit the drag would ask for x = 35.
                  t.camera->transform()->SetPosition({25, 0, -5});
                  t.magnifier->CameraPosition = {25, 0, -5};
                  t.Drag(-10);
              },
              2, true, true, [&](MagnifierTest& t) { EXPECT_EQ(t.magnifier->CameraPosition, Vector3(25, 0, -5)); }},
             {"a drag at level 1 changes nothing",
              [](MagnifierTest& t) {
                  // The pan is unlocked by hand, so it is the level and not the lock that stops
                  // this drag.
                  t.magnifier->UnLockCamera(true);
                  t.Drag(-10);
              },
              1, true, false, [&](MagnifierTest& t) { EXPECT_EQ(t.at(), home); EXPECT_EQ(t.magnifier->CameraPosition, home); }},
             {"a level without a limit entry does not drag",
              [](MagnifierTest& t) {
                  // One entry is left, which covers level 2, and level 3 has none. Both presses
                  // come before a frame, and the wanted position ends 5 units ahead of home, not
                  // 10.
                  t.magnifier->_moveLimit.resize(1);
                  t.magnifier->ZoomInButton();
                  t.magnifier->ZoomInButton();
                  t.Frames(200);
                  t.Drag(-10);
              },
              3, false, true, [&](MagnifierTest& t) { EXPECT_EQ(t.magnifier->CameraPosition, Vector3(0, 0, -5)); }},
             {"the lifted finger is forgotten",
              [](MagnifierTest& t) {
                  t.magnifier->ZoomInButton();
                  t.Drag(-10);
                  // The lift is at 291, where the drag left the finger (301 - 10), so it adds no
                  // movement of its own.
                  InputInjector::TouchEnd(0, 291, 300);
                  t.Frames();
              },
              2, true, true, [&](MagnifierTest& t) { EXPECT_FALSE(t.magnifier->lastTouchPosition); }},
             {"reset goes home, locks the pan and plays the animation again",
              [](MagnifierTest& t) {
                  t.magnifier->ZoomInButton();
                  t.magnifier->ZoomInButton();
                  // Ten frames move the camera away from home, so the reset has something to undo.
                  t.Frames(10);
                  t.magnifier->ResetZoom();
                  t.Frames();
              },
              1, true, false,
              [&](MagnifierTest& t) {
                  EXPECT_EQ(t.at(), home);
                  EXPECT_EQ(t.magnifier->CameraPosition, home);
                  EXPECT_FALSE(t.magnifier->MoveCamera);
                  EXPECT_TRUE(t.animator->enabled());
              }},
         }) {
        // The framework has run SetUp once before the body, so that world is cleared first and the
        // case gets a new one. The pointers in the fixture are replaced here too, which is why the
        // cases reach them through the fixture and keep no copies.
        TearDown();
        SetUp();
        SCOPED_TRACE(c.rule);
        c.act(*this);
        EXPECT_EQ(magnifier->ZoomLevel, c.level);
        EXPECT_EQ(magnifier->ZoomIn->interactable(), c.zoomIn);
        EXPECT_EQ(magnifier->ZoomOut->interactable(), c.zoomOut);
        c.check(*this);
    }
}

}  // namespace
}  // namespace Tervane
