/*
 * Checks how InputInjector spreads queued gestures over frames, and how these mix with raw events.
 * A gesture advances by one step per Frame call, and Idle stays false until its last step has been
 * played.
 */
#include "InputTestSupport.h"

using namespace engine;
using engine::testing::InputCase;

using Injector = InputCase;

TEST_F(Injector, TapIsDownThenUpOnTheNextFrame) {
    InputInjector::Tap(40, 50);
    EXPECT_FALSE(InputInjector::Idle());
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(40, 50));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(InputInjector::Idle());
}

// Three steps from (0, 0) to (30, 60) move (10, 20) each. With the press before them and the
// release after, the drag takes five frames, and the release repeats the end position.
TEST_F(Injector, DragMovesInEvenStepsThenReleases) {
    InputInjector::Drag({0, 0}, {30, 60}, 3);
    std::vector<TouchPhase> phases;
    std::vector<Vector2> positions;
    while (!InputInjector::Idle()) {
        Frame();
        phases.push_back(Input::GetTouch(0).phase);
        positions.push_back(Input::GetTouch(0).position);
    }
    using P = TouchPhase;
    EXPECT_EQ(phases, (std::vector<P>{P::Began, P::Moved, P::Moved, P::Moved, P::Ended}));
    EXPECT_EQ(positions, (std::vector<Vector2>{{0, 0}, {10, 20}, {20, 40}, {30, 60}, {30, 60}}));
}

TEST_F(Injector, GesturesPlayOneAfterAnotherAndRawEventsGoNext) {
    InputInjector::Tap(1, 1);
    InputInjector::Press(KeyCode::Return);
    InputInjector::Key(KeyCode::B, true);  // raw: the very next frame, alongside the tap
    std::vector<int> frames;
    for (int frame = 1; frame <= 4; ++frame) {
        Frame();
        // Each entry is the frame number times ten plus a digit for the event. The tap fills
        // frames 1 and 2, so Return goes down on frame 3 (32), while the raw B arrives with the
        // tap on frame 1 (13).
        if (Input::GetMouseButtonDown(0)) frames.push_back(frame * 10 + 1);
        if (Input::GetKeyDown(KeyCode::Return)) frames.push_back(frame * 10 + 2);
        if (Input::GetKeyDown(KeyCode::B)) frames.push_back(frame * 10 + 3);
    }
    EXPECT_EQ(frames, (std::vector<int>{11, 13, 32}));
    EXPECT_TRUE(InputInjector::Idle());
}

// Reset has to clear both what is held and what is still queued; otherwise the drag would start on
// the next frame.
TEST_F(Injector, ResetDropsQueuedGesturesAndState) {
    InputInjector::Key(KeyCode::A, true);
    Frame();
    InputInjector::Drag({0, 0}, {10, 10}, 5);
    InputInjector::Reset();
    EXPECT_TRUE(InputInjector::Idle());
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::touchCount(), 0);
}
