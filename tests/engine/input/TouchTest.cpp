/*
 * Checks the life of touch-screen fingers as Input lists them: their phases, positions, tap counts
 * and the switch for multi-touch. A finger shows one phase per frame, so events that would need
 * two phases at once are spread over following frames. A finger that is lifted or cancelled is
 * listed for one last frame and then disappears.
 */
#include "engine/core/Log.h"
#include "InputTestSupport.h"

using namespace engine;
using engine::testing::InputCase;

using Touches = InputCase;

// Walks one finger through each phase. The lift carries its own position, so the last one reported
// is (15, 17) and not that of the last move.
TEST_F(Touches, PhasesFollowTheFinger) {
    InputInjector::TouchBegin(5, 10, 20);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 5);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(10, 20));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputInjector::TouchMove(5, 14, 17);
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, Vector2(4, -3));
    InputInjector::TouchEnd(5, 15, 17);
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, Vector2(15, 17));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(Touches, ChangesInsideOneFrameKeepEveryPhase) {
    // Down and up in one frame: Began, then Ended on the next frame.
    InputInjector::TouchBegin(1, 10, 10);
    InputInjector::TouchMove(1, 12, 10);
    InputInjector::TouchEnd(1, 13, 10);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 10));
    // The move to (12, 10) is folded into the first report. A finger that has just begun has no
    // earlier frame to differ from, so its delta is zero.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2());
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(13, 10));
    // Up and down again in one frame: Ended, then a new Began.
    InputInjector::TouchBegin(1, 50, 50);
    Frame();
    // The lift is shown first and the new press waits a frame, even though both use finger id 1.
    // Merging them would hide the second press.
    InputInjector::TouchEnd(1, 50, 50);
    InputInjector::TouchBegin(1, 60, 60);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(60, 60));
}

TEST_F(Touches, MultiTouchOffReportsOnlyTheFirstFinger) {
    InputInjector::TouchBegin(3, 10, 10);
    InputInjector::TouchBegin(4, 90, 90);
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    // The switch works on what is read, not on the events: the count changes at once, without a
    // new frame.
    Input::multiTouchEnabled = false;
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // The second finger stays unreported after the first lifts: it never began as a first finger.
    InputInjector::TouchEnd(3, 10, 10);
    // The first of these frames lists finger 3 as Ended, and the second drops it.
    Frame();
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // With finger 4 gone as well, a new finger counts as first again and is reported.
    InputInjector::TouchEnd(4, 90, 90);
    InputInjector::TouchBegin(6, 40, 40);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 6);
}

// A second tap counts up only when it is both soon and close: 0.3 s and 2 pixels gives 2, but a
// gap of 0.8 s or a distance of 100 pixels starts again at 1.
TEST_F(Touches, QuickTapsNearbyCountUp) {
    struct Case { float gapSeconds; Vector2 second; int tapCount; };
    for (const Case& c : {Case{0.3f, {102, 100}, 2}, Case{0.8f, {100, 100}, 1}, Case{0.2f, {200, 100}, 1}}) {
        InputInjector::Reset();
        // The clock is set by hand, which makes the gap exact. It is the unscaled time, so tap
        // counting doesn't depend on the game's time scale.
        Time::unscaledTime = 1;
        InputInjector::TouchBegin(0, 100, 100);
        Frame();
        InputInjector::TouchEnd(0, 100, 100);
        Frame();
        Time::unscaledTime += c.gapSeconds;
        InputInjector::TouchBegin(0, c.second.x, c.second.y);
        Frame();
        EXPECT_EQ(Input::GetTouch(0).tapCount, c.tapCount) << c.gapSeconds;
    }
}

// With no touches even index 0 is out of range. The caller gets a touch it can recognise by its id
// of -1, and the mistake is logged.
TEST_F(Touches, OutOfRangeIndexLogsAndReturnsCanceled) {
    LogCapture log;
    Frame();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_TRUE(log.Contains("out of range"));
}

// A cancelled finger leaves the list just like a lifted one, after one frame, but with its own
// phase.
TEST_F(Touches, CancelEndsWithCanceled) {
    InputInjector::TouchBegin(2, 10, 10);
    Frame();
    InputInjector::TouchCancel(2);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}
