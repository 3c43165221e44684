/*
 * Checks a camera that pans and zooms, together with the touch reader on the same entity that
 * supplies its input. The first test injects touches, mouse moves and wheel turns and looks at
 * what the reader makes of them. The limit and zoom tests write the reader's values by hand and
 * call OrbitCamera, so the arithmetic is checked without any gestures. The last two run the whole
 * path through PanCamera and the glide at game over.
 */
#include "toolkit/cameras/CameraPan.h"

#include <functional>
#include <string>
#include <vector>
#include "engine/physics/BoxCollider2D.h"
#include "tests/toolkit/cameras/CameraScene.h"
#include "toolkit/cameras/decoration/TouchHandler.h"

namespace {

using engine::InputInjector;
using Tervane::CameraPan;

class OrbitTest : public cameras_test::CameraScene {
protected:
    void SetUp() override {
        CameraScene::SetUp();
        engine::Entity* e = Cam()->entity();
        reader = e->AddComponent<DecorationGames::TouchHandler>();
    }
    // Returns a reference to the reader's own value, which the next update overwrites; copy it to
    // keep a frame's result.
    const Tervane::CameraOrbitinputValue& Read() {
        reader->UpdateInput();
        return reader->cameraOrbitinputValue;
    }
    // The orbit camera, with the limits given before it is created.
    CameraPan* MakePan(const std::function<void(CameraPan&)>& setup = {}) {
        engine::Entity* e = Cam()->entity();
        // Adding the component to an inactive entity delays its start until the setup has run. The
        // reader sits on the same entity and goes inactive and active with it.
        e->SetActive(false);
        auto* pan = e->AddComponent<CameraPan>();
        if (setup) setup(*pan);
        e->SetActive(true);
        return pan;
    }
    DecorationGames::TouchHandler* reader = nullptr;
};

// The reader's rules, one frame at a time.
TEST_F(OrbitTest, ReaderFramesByTheRules) {
    // The expected values stand in the order zoom, horizontal pan, vertical pan.
    struct Frame { const char* what; std::function<void()> input; float scroll, h, v; };
    // Pan and wheel values are in axis units, while a pinch is reported in plain pixels.
    const float px = engine::Input::AxisScale;
    // The rows depend on each other and cannot be reordered, since fingers stay down from one to
    // the next. The first two fingers start 200 pixels apart, go to 230 (+30) and then to 220
    // (-10).
    const std::vector<Frame> frames{
        {"two fingers land together: no zoom yet", [] {
             InputInjector::TouchBegin(0, 300, 300);
             InputInjector::TouchBegin(1, 500, 300);
         }, 0, 0, 0},
        {"they spread by 30 px: the change in distance", [] {
             InputInjector::TouchMove(0, 285, 300);
             InputInjector::TouchMove(1, 515, 300);
         }, 30, 0, 0},
        {"and close by 10", [] { InputInjector::TouchMove(1, 505, 300); }, -10, 0, 0},
        {"the first lifts; the second alone never began as the pan finger", [] {
             InputInjector::TouchEnd(0, 285, 300);
         }, 0, 0, 0},
        {"it moves: still no pan", [] { InputInjector::TouchMove(1, 525, 310); }, 0, 0, 0},
        {"it lifts", [] { InputInjector::TouchEnd(1, 525, 310); }, 0, 0, 0},
        {"a finger begins: it becomes the pan finger", [] { InputInjector::TouchBegin(2, 400, 300); }, 0, 0, 0},
        {"it moves: the raw pointer axes", [] { InputInjector::TouchMove(2, 420, 290); }, 0, 20 * px, -10 * px},
        {"it lifts", [] { InputInjector::TouchEnd(2, 420, 290); }, 0, 0, 0},
        {"a mouse drag is finger 0", [] {
             InputInjector::MouseMove(400, 300);
             InputInjector::MouseButton(0, true);
         }, 0, 0, 0},
        {"dragged", [] { InputInjector::MouseMove(390, 320); }, 0, -10 * px, 20 * px},
        {"released", [] { InputInjector::MouseButton(0, false); }, 0, 0, 0},
        // The desktop's wheel is a one-frame pinch; its axis stands in for the pinch's lost first frame.
        {"the wheel forward", [] { InputInjector::Wheel(1); }, px, 0, 0},
        {"the wheel back", [] { InputInjector::Wheel(-2); }, -2 * px, 0, 0},
    };
    for (const Frame& f : frames) {
        // The input goes in before the step, so the frame that follows picks it up and the reader
        // sees it as this frame's change.
        f.input();
        Frames();
        const Tervane::CameraOrbitinputValue in = Read();
        EXPECT_NEAR(in.scrollInput, f.scroll, 1e-3f) << f.what;
        EXPECT_NEAR(in.hOrbitInput, f.h, 1e-4f) << f.what;
        EXPECT_NEAR(in.vOrbitInput, f.v, 1e-4f) << f.what;
    }
}

// Limits given either way round hold the pan inside them; the defaults (90, -90) no longer pin it.
TEST_F(OrbitTest, PanLimitsInEitherOrder) {
    // A frame adds input * 150 / 60, or 2.5 for one unit of input. From 20, an input of 60 asks
    // for 170 and is held at 90, and -60 asks for -130 and is held at -90. From 4.9, an input of
    // 0.1 asks for 5.15 and is held at 5.
    struct Case { float lo, hi, start, input, expect; };
    // One frame of input at 150 gain: 60 units a unit of input a second.
    for (const Case& c : {Case{90, -90, 20, 0, 20}, Case{-90, 90, 20, 0, 20}, Case{90, -90, 20, 60, 90},
                          Case{90, -90, 20, -60, -90}, Case{-5, 5, 0, 0.1f, 0.25f}, Case{5, -5, 4.9f, 0.1f, 5}}) {
        // The reader outlives the pan made for a case, so the last case's input is cleared before
        // a new pan starts.
        reader->cameraOrbitinputValue = {};
        CameraPan* pan = MakePan([&](CameraPan& p) {
            p.orbitSetting.minXPan = p.orbitSetting.minYPan = c.lo;
            p.orbitSetting.maxXPan = p.orbitSetting.maxYPan = c.hi;
            p.orbitSetting.xPan = p.orbitSetting.yPan = c.start;
        });
        Frames();
        reader->cameraOrbitinputValue = {0, c.input, c.input};
        pan->OrbitCamera();
        const float at = c.start + c.input * 150 * Dt;
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi << " from " << c.start << " to " << at);
        EXPECT_NEAR(pan->orbitSetting.xPan, c.expect, 1e-3f);
        EXPECT_NEAR(pan->orbitSetting.yPan, c.expect, 1e-3f);
        // The pan values are the camera's x and y directly, with no smoothing, and z keeps its
        // distance.
        EXPECT_NEAR(Cam()->transform()->position().x, c.expect, 1e-3f);
        EXPECT_FLOAT_EQ(Cam()->transform()->position().z, -10);
        // The cases share one camera entity; without this, pans from earlier cases would pile up
        // on it.
        engine::DestroyImmediate(pan);
    }
}

// Only the direction of the spread counts, and the size stays within its limits.
TEST_F(OrbitTest, ZoomBySignOnlyWithinLimits) {
    CameraPan* pan = MakePan();
    EXPECT_FLOAT_EQ(Cam()->orthographicSize, 9) << "starts at the largest size";
    pan->cameraOrbitDataHolder.distanceFromTarget = 5;
    struct Case { float scroll, expect; };
    // 20 units a second is a third of a unit a frame. Scrolls of 30 and 1 therefore both lead from
    // 5 to about 5.333, and -0.01 does as much as -500, down to about 4.667.
    const float step = 20 * Dt;
    for (const Case& c : {Case{30, 5 + step}, Case{1, 5 + step}, Case{-0.01f, 5 - step}, Case{0, 5},
                          Case{-500, 5 - step}}) {
        Frames();
        // Starts the case from 5 again, since the case before left the distance one step off.
        pan->cameraOrbitDataHolder.distanceFromTarget = 5;
        reader->cameraOrbitinputValue = {c.scroll, 0, 0};
        pan->OrbitCamera();
        EXPECT_NEAR(pan->cameraOrbitDataHolder.distanceFromTarget, c.expect, 1e-4f) << c.scroll;
        EXPECT_NEAR(Cam()->orthographicSize, c.expect, 1e-4f) << c.scroll;
    }
    // One step would give about 9.233, so this lands on the upper limit of 9.
    pan->cameraOrbitDataHolder.distanceFromTarget = 8.9f;
    reader->cameraOrbitinputValue = {1, 0, 0};
    pan->OrbitCamera();
    EXPECT_FLOAT_EQ(pan->cameraOrbitDataHolder.distanceFromTarget, 9);
    EXPECT_FLOAT_EQ(pan->GetFinalZoom(), 20);
}

// A drag pans; a touch that begins over something the event system hits (a button) does not.
TEST_F(OrbitTest, PanCameraSkipsTheFrameATouchBeginsOverAButton) {
    engine::Entity* button = engine::Entity::Create("Button");
    button->transform()->SetPosition({-3, 0, 0});
    button->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    CameraPan* pan = MakePan([](CameraPan& p) {
        // Goes back to the default settings first, then opens limits of 50 either way, wide enough
        // that no drag in this test reaches them.
        p.orbitSetting = {};
        p.orbitSetting.xPan = p.orbitSetting.yPan = 0;
        p.orbitSetting.minXPan = p.orbitSetting.minYPan = -50;
        p.orbitSetting.maxXPan = p.orbitSetting.maxYPan = 50;
    });
    // Keeps the order of a real frame: input, world step, then the camera's own update. The input
    // passes through the reader here, unlike in the tests that write its values by hand.
    auto drive = [&](std::function<void()> input) {
        input();
        Frames();
        pan->PanCamera(false);
    };
    // The button sits under pixel (100, 300) while the camera is at the origin.
    drive([] { InputInjector::TouchBegin(0, 100, 300); });
    EXPECT_EQ(Cam()->orthographicSize, 9);
    drive([] { InputInjector::TouchMove(0, 140, 300); });
    // 40 pixels are 4 units of input, which gives 4 * 2.5 = 10. The drag thus counts from its
    // first movement, with nothing lost to the button.
    EXPECT_NEAR(pan->orbitSetting.xPan, 40 * 0.1f * 150 * Dt, 1e-3f) << "a drag from a button still pans after its first frame";
    drive([] { InputInjector::TouchEnd(0, 140, 300); });
    const float x = pan->orbitSetting.xPan;
    drive([] { InputInjector::TouchBegin(0, 700, 300); });
    drive([] { InputInjector::TouchMove(0, 650, 300); });
    // 50 pixels to the left give -12.5, taking the pan from 10 to -2.5.
    EXPECT_NEAR(pan->orbitSetting.xPan, x - 50 * 0.1f * 150 * Dt, 1e-3f);
    drive([&] { InputInjector::TouchEnd(0, 650, 300); });
    // restrictPan drops the pan and keeps the zoom.
    const float before = pan->orbitSetting.xPan;
    InputInjector::TouchBegin(0, 600, 300);
    Frames();
    InputInjector::TouchMove(0, 500, 300);
    Frames();
    // The 100-pixel drag injected before this would otherwise shift the pan by 25 units.
    pan->PanCamera(true);
    EXPECT_FLOAT_EQ(pan->orbitSetting.xPan, before);
    // The finger is lifted in a frame of its own, so no touch is down when the wheel turns.
    InputInjector::TouchEnd(0, 500, 300);
    Frames();
    InputInjector::Wheel(-1);
    Frames();
    pan->PanCamera(true);
    // The size was still 9, since nothing had zoomed so far in this test, and one wheel frame
    // takes off a third of a unit.
    EXPECT_NEAR(Cam()->orthographicSize, 9 - 20 * Dt, 1e-4f);
}

TEST_F(OrbitTest, GameOverGlidesHomeAndOut) {
    CameraPan* pan = MakePan([](CameraPan& p) {
        p.orbitSetting.minXPan = p.orbitSetting.minYPan = -90;
        p.orbitSetting.maxXPan = p.orbitSetting.maxYPan = 90;
        p.orbitSetting.xPan = 6;
        p.orbitSetting.yPan = -4;
    });
    // Set after creation, because the pan starts at its largest size and would leave the glide no
    // zoom to do.
    pan->cameraOrbitDataHolder.distanceFromTarget = 3;
    // Puts the camera at (6, -4) with size 3 before the glide, so the halfway values are known: x
    // goes from 6 to 0 through 3, and the size from 3 to 9 through 6.
    pan->OrbitCamera();
    pan->TweenCameraForGameOver(1);
    Frames(30);
    // A frame moves x by 0.1, so the tolerance allows the glide to be about two frames early or
    // late.
    EXPECT_NEAR(Cam()->transform()->position().x, 3, 0.25f) << "linear: half way at half time";
    EXPECT_NEAR(Cam()->orthographicSize, 6, 0.4f);
    // Brings the total to 70 frames, past the 60 of the one-second glide, so the end values are
    // checked tightly and must also hold after the end.
    Frames(40);
    EXPECT_NEAR(Cam()->transform()->position().x, 0, 1e-4f);
    EXPECT_NEAR(Cam()->transform()->position().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(Cam()->transform()->position().z, -10);
    EXPECT_NEAR(Cam()->orthographicSize, 9, 1e-4f);
}

}  // namespace
