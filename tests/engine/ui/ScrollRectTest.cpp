/*
 * Drives a ScrollRect with injected touches, a mouse wheel, direct position setters and a linked
 * Scrollbar, and checks where the content ends up. Each test starts from the scene built in SetUp,
 * with the content at its top and y() at 0. Input is played one frame at a time, and the results
 * are read from y(), velocity() and the recorded change events. The content can travel 1200 - 400
 * = 800 units, so a normalized position p corresponds to y = 800 * (1 - p).
 */
#include "engine/ui/ScrollRect.h"
#include "UiTestSupport.h"
#include "engine/ui/RectMask2D.h"

namespace engine::testing {
namespace {

// A 400 x 400 viewport at (100, 100) over content 400 wide and 1200 tall, its top at the
// viewport's top: 800 units of content are hidden below.
class ScrollRectTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage(canvas->transform(), "View", {100, 100, 400, 400});
        view->entity()->AddComponent<RectMask2D>();
        content = MakeBox(view->transform(), "Content", {0, 0, 400, 1200});
        // With anchor and pivot both at the top-left corner, an anchored y of 0 puts the content's
        // top on the view's top, and y grows as the content moves up. The position is set last
        // because it is measured from the anchor to the pivot.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = view->entity()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.Add([this](Vector2 p) { changes.push_back(p); });
        Step();
    }
    float y() const { return content->anchoredPosition().y; }
    /// Down at from, past the drag threshold, then to `to` in steps, without lifting. The drag
    /// starts where the threshold is crossed, so the content moves 10 less than the finger.
    void DragTo(float fromY, float toY, int steps) {
        TouchDown(300, fromY);
        float dir = toY > fromY ? 1.0f : -1.0f;
        TouchMove(300, fromY + 10 * dir);  // the drag begins here
        // DragTo(100, 410, 3) moves the finger to 110, then to 210, 310 and 410: three equal
        // moves, one per frame, that add up to 300.
        for (int i = 1; i <= steps; ++i) TouchMove(300, fromY + 10 * dir + (toY - fromY - 10 * dir) * i / steps);
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionReadsAndMovesTheContent) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f) << "content no wider than the view";
    struct Case {
        float set, contentY;
    };
    // Each value differs from the one before it, starting from 1, so each set must raise exactly
    // one event, looked for after a frame. For 0.25, y is 800 * 0.75 = 600.
    for (Case c : {Case{0, 800}, Case{0.5f, 400}, Case{0.25f, 600}, Case{1, 0}}) {
        changes.clear();
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(y(), c.contentY, 1e-3f) << c.set;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.set, 1e-4f);
        Step();
        ASSERT_EQ(changes.size(), 1u) << c.set;
        EXPECT_NEAR(changes[0].y, c.set, 1e-4f);
    }
    Step();
    EXPECT_EQ(changes.size(), 1u) << "no change, no event";
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    DragTo(200, 100, 2);  // finger down: content would go below its top
    EXPECT_NEAR(y(), 0, 1e-3f);
    TouchUp(300, 100);
    DragTo(100, 410, 3);  // up 300
    EXPECT_NEAR(y(), 300, 1e-3f);
    // The finger rises another 1090, which would put the content at 300 + 1090 = 1390; the clamp
    // cuts that to 800.
    TouchMove(300, 1500);
    EXPECT_NEAR(y(), 800, 1e-3f);
    TouchUp(300, 1500);
    Step(30);
    EXPECT_NEAR(y(), 800, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticStretchesAndSpringsBack) {
    scroll->inertia = false;
    DragTo(400, 190, 2);  // 200 past the top
    // RubberDelta gets the overshoot and the view's height. The sign is negative because the
    // content is pulled below its top.
    float expected = -ScrollRect::RubberDelta(200, 400);
    EXPECT_NEAR(y(), expected, 1e-2f);
    EXPECT_GT(y(), -200.0f) << "resists the pull";
    TouchUp(300, 190);
    Step(5);
    EXPECT_GT(y(), expected) << "on its way back";
    EXPECT_LT(y(), 0.0f);
    Step(60);
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndSlowsDown) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // After the threshold, the remaining 140 units are split over three frames, about 46.7 each,
    // which leaves a velocity at release.
    DragTo(100, 250, 3);  // 50 units a frame
    float atRelease = y();
    TouchUp(300, 250);
    float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 1000.0f);
    Step();
    float v1 = scroll->velocity().y;
    EXPECT_GT(y(), atRelease);
    EXPECT_LT(v1, v0);
    // The velocity has to reach exactly 0 rather than merely become small.
    Step(300);
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(y(), 800.0f + 1e-3f);

    // Back to the top, so that the second drag has its full 140 units of room.
    scroll->SetVerticalNormalizedPosition(1);
    scroll->inertia = false;
    DragTo(100, 250, 3);
    float still = y();
    TouchUp(300, 250);
    Step(5);
    EXPECT_NEAR(y(), still, 1e-3f) << "without inertia the content stops with the finger";
}

TEST_F(ScrollRectTest, ScrollbarFollowsAndDrives) {
    // A vertical bar at x 520..540 beside the view, as tall as it.
    Image* track = MakeImage(scroll->transform()->parent(), "Bar", {520, 100, 20, 400});
    RectTransform* area = MakeBox(track->transform(), "Sliding Area", {0, 0, 20, 400});
    RectTransform* handle = MakeImage(area, "Handle", {0, 0, 0, 0})->rectTransform();
    // Stretched anchors and a zero size delta leave the handle's place and length to its anchors
    // alone.
    handle->SetAnchors({0, 0}, {1, 1});
    handle->SetSizeDelta({0, 0});
    auto* bar = track->entity()->AddComponent<Scrollbar>();
    bar->handleRect = handle;
    bar->direction = Scrollbar::Direction::BottomToTop;
    scroll->verticalScrollbar = bar;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Step();
    EXPECT_NEAR(bar->size(), 400.0f / 1200.0f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1, 1e-4f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    Step();
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    Vector3 c[4];
    handle->GetWorldCorners(c);
    EXPECT_NEAR((c[0].y + c[1].y) * 0.5f, 300, 1e-2f) << "the handle sits in the middle of the track";

    // Drag the handle down by a quarter of the track's free length.
    float free = 400 * (1 - bar->size());
    // The handle covers a third of the track, so 400 * 2/3 = 266.7 units are free and a quarter of
    // that is 66.7. The press lands on the handle's centre; the move takes the value from 0.5 to
    // 0.25 and the content to 800 * 0.75 = 600.
    TouchDown(530, 300);
    TouchMove(530, 300 - free * 0.25f);
    TouchUp(530, 300 - free * 0.25f);
    EXPECT_NEAR(bar->value(), 0.25f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-3f);
    EXPECT_NEAR(y(), 600, 0.5f);
}

TEST_F(ScrollRectTest, WheelScrolls) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 20;
    // The mouse is placed inside the view first. Three notches at a sensitivity of 20 give 60
    // units.
    InputInjector::MouseMove(300, 300);
    InputInjector::Wheel(-3);  // towards the user: further down the content
    Step();
    EXPECT_NEAR(y(), 60, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
