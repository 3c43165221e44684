/*
 * Feeds injected touches to the input controller and checks the stamps it queues, the part it
 * holds active and the checks it starts on release. A touch goes from screen to world to the part
 * and ends as a point in the render view, where the part fills the view. Touches take effect when
 * frames are stepped, and the checks after a release need time to run.
 */
#include "SpriteColoringFixture.h"

namespace sprite_coloring_test {
namespace {

class InputControllerTest : public SpriteColoringTest {
protected:
    void SetUp() override {
        SpriteColoringTest::SetUp();
        // Set after the base SetUp, which creates the renderer.
        renderer->SetEnabled(false);  // keeps the queue for the test to read
    }
    std::vector<Vector3>& Points() { return input->Points(); }
};

// The view's size divided by the part's gives the scale: 13.33 / 4 = 3.33 across and 10 / 2 = 5
// up. A touch 1 right and 0.5 up of the centre lands at (3.33, 2.5), and the same two scales are
// kept as the stamp's offsets.
TEST_F(InputControllerTest, TapQueuesOneStampOfThePartsMapping) {
    int found = 0;
    Subscription sub = InputController::OnFoundPaintable.Add([&] {
        ++found;
        EXPECT_EQ(input->ActivePaintable(), part) << "set before the event";
    });
    Vector2 s = ScreenOf({3, 1.5f, 0});
    InputInjector::TouchBegin(0, s.x, s.y);
    StepFrames(1);
    ASSERT_EQ(Points().size(), 1u);
    // One unit right and half a unit up of a 4 x 2 part, in a 13.33 x 10 render view.
    EXPECT_NEAR(Points()[0].x, 10.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(Points()[0].y, 2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Points()[0].z, 5);
    EXPECT_NEAR(input->lastStamp().offsetX, 10.0f / 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(input->lastStamp().offsetY, 5);
    EXPECT_EQ(found, 1);
    StepFrames(3);
    EXPECT_EQ(Points().size(), 1u) << "a resting finger adds nothing";
    InputInjector::TouchEnd(0, s.x, s.y);
    StepFrames(2);
    EXPECT_EQ(input->ActivePaintable(), nullptr);
    // The handler captures the local counter by reference, so it is taken off the event before the
    // test returns.
    sub.Remove();
}

// A move is cut into equal steps no longer than the spacing, and each step stamps its start, not
// its end: 25 px at 10 gives three steps of 8.33, with stamps at 0, 8.33 and 16.67 px.
TEST_F(InputControllerTest, MovesQueueStampsEveryStepsPixels) {
    Vector2 s = ScreenOf({2, 1, 0});
    InputInjector::TouchBegin(0, s.x, s.y);
    StepFrames(1);
    InputInjector::TouchMove(0, s.x + 25, s.y);
    StepFrames(1);
    ASSERT_EQ(Points().size(), 4u) << "the touch-down stamp and three for 25 px at 10";
    // About 0.0130 * 3.33 = 0.0434 view units for a pixel, so the three stamps lie near x = 0,
    // 0.36 and 0.72.
    const float perPixel = (10.0f / 768.0f) * (10.0f / 3.0f);  // screen px -> world -> render view
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(Points()[static_cast<size_t>(i)].x, (i - 1) * 25.0f / 3 * perPixel, 1e-3f);
    EXPECT_TRUE(part->IsEditing());
    InputInjector::TouchMove(0, s.x + 25, s.y + 5);
    StepFrames(1);
    ASSERT_EQ(Points().size(), 5u) << "the next move starts at the last position";
    // The end of the first move, 25 px or about 1.09 units, gets its stamp only now, as the start
    // of the second.
    EXPECT_NEAR(Points()[4].x, 25 * perPixel, 1e-3f);
    InputInjector::TouchEnd(0, s.x + 25, s.y + 5);
    StepFrames(2);
    EXPECT_FALSE(part->IsEditing());
}

TEST_F(InputControllerTest, NonContinuousStrokeLeavesOneStampAndNoBorderPoints) {
    input->isContinuous = false;
    // The border point lies where the finger will arrive, well away from where it goes down, so
    // only the move could mark it.
    part->borderPoints = {{{2.1f, 1, 0}}};
    Vector2 s = ScreenOf({0.5f, 1, 0});
    InputInjector::TouchBegin(0, s.x, s.y);
    StepFrames(1);
    Vector2 e = ScreenOf({2.1f, 1, 0});
    InputInjector::TouchMove(0, e.x, e.y);
    StepFrames(1);
    EXPECT_EQ(Points().size(), 1u);
    EXPECT_FALSE(part->borderPoints[0].HasBeenPainted());
    input->isContinuous = true;
    // One more pixel is enough, since the finger already rests on the border point.
    InputInjector::TouchMove(0, e.x + 1, e.y);
    StepFrames(1);
    EXPECT_TRUE(part->borderPoints[0].HasBeenPainted()) << "a continuous move feeds them";
}

TEST_F(InputControllerTest, TouchPathIgnoresIsEnabledAndMissesStartNothing) {
    input->isEnabled = false;
    // A place clear of the part, so the touch finds nothing to make active.
    Vector2 off = ScreenOf({-4, -3, 0});
    InputInjector::TouchBegin(0, off.x, off.y);
    StepFrames(1);
    EXPECT_EQ(input->ActivePaintable(), nullptr) << "no part under the finger";
    EXPECT_TRUE(Points().empty());
    InputInjector::TouchEnd(0, off.x, off.y);
    StepFrames(2);
    TapAt({2, 1, 0});
    EXPECT_EQ(Points().size(), 1u) << "isEnabled gates only the mouse path";
}

TEST_F(InputControllerTest, ReleaseRunsHalfWayAndCompletionChecksOnTimers) {
    Paintable* other = MakePart("Other", {-3, -2, 0});
    int half = 0;
    Subscription sub = Paintable::HalfPaintingCompleted.Add([&] { ++half; });
    // The two points lie 0.2 units either side of the touch at x = 2.
    part->borderPoints = {{{1.8f, 1, 0}}, {{2.2f, 1, 0}}};
    Vector2 s = ScreenOf({2, 1, 0});
    InputInjector::TouchBegin(0, s.x, s.y);
    StepFrames(1);
    // Border points are fed by moves, so the touch needs this one pixel; a tap held still would
    // not reach them.
    InputInjector::TouchMove(0, s.x + 1, s.y);
    StepFrames(1);
    InputInjector::TouchEnd(0, s.x + 1, s.y);
    StepFrames(2);
    EXPECT_EQ(input->ActivePaintable(), nullptr);
    // Time adds up from the first release: about 0.4 s here, then 0.6 s, which brackets the
    // half-way check at 0.5 s.
    RunSeconds(0.4f);
    EXPECT_EQ(half, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(half, 1) << "half-way check 0.5 s after the release";

    // A second stroke, on another part, before the first completion check.
    TapAt({-3, -2, 0});
    EXPECT_EQ(input->PrevPaintable(), nullptr) << "the release cleared the active part";
    // About 1.85 s after the first release, plus the few frames of the tap; the next 0.3 s crosses
    // 2 s. The second part was released some 0.6 s later, so its own check falls within the last
    // 0.7 s.
    RunSeconds(1.25f);
    EXPECT_EQ(lesson->completedSteps(), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(lesson->completedSteps(), 1) << "the first part completes 2 s after its release";
    EXPECT_TRUE(part->IsPaintingDone());
    RunSeconds(0.7f);
    EXPECT_EQ(lesson->completedSteps(), 2) << "the other part has its own check";
    EXPECT_TRUE(other->IsPaintingDone());
    sub.Remove();
}

}  // namespace
}  // namespace sprite_coloring_test
