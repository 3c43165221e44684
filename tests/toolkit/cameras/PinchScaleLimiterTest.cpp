/*
 * Drives the pinch, limiter and touch components through injected touches, mouse moves and wheel
 * notches, then reads back the sticker's scale or the handler's flag. Input only takes effect when
 * a frame is stepped, so each injection is followed by a frame before anything is checked. The
 * stickers stand at the world origin, which is pixel (400, 300), so x 400 lies on them and x 700
 * well to the right.
 */
#include "toolkit/cameras/PinchScaleLimiter.h"

#include "engine/input/DesktopPointer.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/toolkit/cameras/CameraScene.h"
#include "toolkit/cameras/TouchHandler.h"

namespace {

using engine::InputInjector;
using engine::Vector3;

class TouchComponents : public cameras_test::CameraScene {
protected:
    // A 2 x 2 unit sticker at the origin: pixels 300..500 across, 200..400 up.
    static engine::Entity* Sticker() {
        engine::Entity* e = engine::Entity::Create("Sticker");
        // The odd z of 0.7 is a marker: a pinch that scaled all three axes would change it, and
        // the table below checks that it stays.
        e->transform()->SetLocalScale({1, 1, 0.7f});
        e->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        return e;
    }
    // Two fingers about (midX, 300), from `from` to `to` pixels apart over 10 frames.
    static void Pinch(float midX, float from, float to) {
        InputInjector::TouchBegin(0, midX - from / 2, 300);
        InputInjector::TouchBegin(1, midX + from / 2, 300);
        Frames();
        for (int i = 1; i <= 10; ++i) {
            // Runs from just past `from` to exactly `to`: for 40 to 120 the gaps are 48, 56 and so
            // on up to 120.
            const float d = from + (to - from) * float(i) / 10;
            InputInjector::TouchMove(0, midX - d / 2, 300);
            InputInjector::TouchMove(1, midX + d / 2, 300);
            Frames();
        }
        // Lifted where the last move left them, so the release adds no spread, and both go up so
        // that the next case begins with no finger down.
        InputInjector::TouchEnd(0, midX - to / 2, 300);
        InputInjector::TouchEnd(1, midX + to / 2, 300);
        Frames();
    }
};

// The pinch scales first, the limiter then holds the size between half and twice, x and y alike.
TEST_F(TouchComponents, PinchScalesWithinHalfAndTwice) {
    // `expect` is to / from held to 0.5..2: 120 / 40 is 3 and gives 2, 90 / 60 gives 1.5, 40 / 160
    // is 0.25 and gives 0.5. Beside the sticker it stays 1.
    struct Case { const char* what; float midX, from, to, expect; };
    for (const Case& c : {Case{"a spread to three times", 400, 40, 120, 2},
                          Case{"a spread by half", 400, 60, 90, 1.5f},
                          Case{"a pinch to a quarter", 400, 160, 40, 0.5f},
                          Case{"a pinch beside the sticker", 700, 40, 120, 1},
                          Case{"a pinch that starts on it and wanders off", 480, 40, 400, 2}}) {
        SCOPED_TRACE(c.what);
        engine::Entity* sticker = Sticker();
        sticker->AddComponent<Tervane::PinchScaleLimiter>();
        Frames();
        Pinch(c.midX, c.from, c.to);
        const Vector3 s = sticker->transform()->localScale();
        EXPECT_NEAR(s.x, c.expect, 1e-3f);
        EXPECT_FLOAT_EQ(s.y, s.x);
        EXPECT_FLOAT_EQ(s.z, 0.7f);
        // The cases share one world, so a sticker left behind would lie under the next one and
        // could take its pinch.
        engine::DestroyImmediate(sticker);
    }
}

// The desktop's wheel is a one-frame pinch about the pointer: a notch is one step of the pinch.
TEST_F(TouchComponents, TheWheelScalesWhatIsUnderThePointer) {
    engine::Entity* sticker = Sticker();
    sticker->AddComponent<Tervane::PinchScaleLimiter>();
    InputInjector::MouseMove(420, 320);
    Frames();
    InputInjector::Wheel(1);
    // The second frame would show a pinch that went on after the notch; the scale must still be a
    // single step.
    Frames(2);
    EXPECT_NEAR(sticker->transform()->localScale().x, engine::DesktopPointer::PinchStepPerNotch, 1e-3f);
    // x 700 is past the sticker's right edge at 500, so this notch must leave the scale as the
    // first one set it.
    InputInjector::MouseMove(700, 320);
    InputInjector::Wheel(1);
    Frames();
    EXPECT_NEAR(sticker->transform()->localScale().x, engine::DesktopPointer::PinchStepPerNotch, 1e-3f);
}

TEST_F(TouchComponents, TouchHandlerFlagsWhilePressedOnItsCollider) {
    auto* handler = Sticker()->AddComponent<Tervane::TouchHandler>();
    Frames();
    EXPECT_EQ(Tervane::TouchHandler::instance.get(), handler);
    // The steps run in order on one handler and each starts from the button state the last one
    // left, so they can't be reordered freely.
    struct Step { const char* what; float x; bool down; bool flag; };
    for (const Step& s : {Step{"pressed beside it", 700, true, false}, Step{"released", 700, false, false},
                          Step{"pressed on it", 400, true, true}, Step{"released", 400, false, false}}) {
        InputInjector::MouseMove(s.x, 300);
        InputInjector::MouseButton(0, s.down);
        Frames();
        EXPECT_EQ(handler->flag(), s.flag) << s.what;
    }
}

}  // namespace
