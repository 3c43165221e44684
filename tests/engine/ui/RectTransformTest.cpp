/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rect and a place, and
 * how the setters work back from a wanted result to those values. Most tests hang a child on a 400
 * x 200 parent at the world's origin, so local and world numbers agree and can be worked out by
 * hand. Results are read straight after each write, with no frame between; only the change of
 * window size at the end needs one.
 */
#include "engine/ui/RectTransform.h"
#include "UiTestSupport.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::testing {
namespace {

// A root without a parent keeps its centre at the origin, so {400, 200} runs from (-200, -100) to
// (200, 100).
RectTransform* Root(Vector2 size) {
    auto* rt = static_cast<RectTransform*>(Entity::Create<RectTransform>("Parent")->transform());
    rt->SetSizeDelta(size);
    return rt;
}

RectTransform* Child(RectTransform* parent, const char* name = "Child") {
    return static_cast<RectTransform*>(Entity::Create<RectTransform>(name, parent)->transform());
}

void ExpectRect(const Rect& r, Rect want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(r.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(r.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(r.height, want.height, 1e-3f) << what;
}

using RectTransformTest = UiCase;

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRect) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;
        Vector2 local;
    };
    // The parent is 400 x 200 around its centre: its rect runs from (-200, -100) to (200, 100).
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
        {"lower-left pinned", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {0, 0}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {-50, -50, 50, 50}, {195, 95}},
        {"stretched across, pivot left", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 10}, {0, 30}, {0, -15, 400, 30}, {-200, 10}},
        {"middle half, pivot bottom", {0.25f, 0}, {0.75f, 1}, {0.5f, 0}, {0, 0}, {0, -20}, {-100, 0, 200, 180}, {0, -100}},
    };
    RectTransform* parent = Root({400, 200});
    for (const Case& c : cases) {
        RectTransform* rt = Child(parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        ExpectRect(rt->rect(), c.rect, c.what);
        EXPECT_NEAR(rt->localPosition().x, c.local.x, 1e-3f) << c.what;
        EXPECT_NEAR(rt->localPosition().y, c.local.y, 1e-3f) << c.what;
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform* parent = Root({400, 200});
    RectTransform* rt = Child(parent);
    rt->SetAnchors({0, 0}, {1, 1});
    // Each offset runs from an anchor to its corner: the lower left is (-200 + 10, -100 + 20), the
    // upper right (200 - 30, 100 - 40).
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    Vector3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, -190, 1e-3f);  // bottom-left
    EXPECT_NEAR(c[0].y, -80, 1e-3f);
    EXPECT_NEAR(c[2].x, 170, 1e-3f);   // top-right
    EXPECT_NEAR(c[2].y, 60, 1e-3f);
    EXPECT_NEAR(rt->offsetMin().x, 10, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().y, -40, 1e-3f);

    // To hold the other corner, the setter must change the size and the anchored position
    // together: sizeDelta goes from (-40, -60) to (-30, -40).
    rt->SetOffsetMin({0, 0});  // the top-right corner stays
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, -200, 1e-3f);
    EXPECT_NEAR(c[2].x, 170, 1e-3f);
    EXPECT_NEAR(c[2].y, 60, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenFollowTheParentsRectAtOnce) {
    RectTransform* parent = Root({400, 200});
    RectTransform* stretched = Child(parent, "Stretched");
    stretched->StretchToParent();
    RectTransform* corner = Child(parent, "Corner");
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({20, 20});
    // Two levels below the parent, so the new size has to pass through the stretched rect to reach
    // it.
    RectTransform* grandchild = Child(stretched, "Grandchild");
    grandchild->SetAnchors({1, 0}, {1, 0});

    // The parent's edges move to 300 and 150 from the centre, and the children are read with no
    // frame run.
    parent->SetSizeDelta({600, 300});
    ExpectRect(stretched->rect(), {-300, -150, 600, 300}, "stretched child");
    EXPECT_NEAR(corner->localPosition().x, 300, 1e-3f);
    EXPECT_NEAR(corner->localPosition().y, 150, 1e-3f);
    EXPECT_NEAR(grandchild->position().x, 300, 1e-3f);
    EXPECT_NEAR(grandchild->position().y, -150, 1e-3f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndParentEdge) {
    RectTransform* parent = Root({400, 200});
    RectTransform* rt = Child(parent);
    rt->SetAnchors({0, 0}, {0.5f, 1});
    // The anchors stay, so sizeDelta takes up the difference: they span 200 across, and 300 needs
    // +100; they span 200 in height, and 50 needs -150.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_NEAR(rt->rect().width, 300, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 50, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta().x, 100, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta().y, -150, 1e-3f);

    // The top edge comes 10 below the parent's 100, at 90, and a height of 40 puts the bottom at
    // 50.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    Vector3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[1].y, 90, 1e-3f);  // 10 below the parent's top
    EXPECT_NEAR(c[0].y, 50, 1e-3f);
}

TEST_F(RectTransformTest, WritingThePositionMovesTheAnchoredPosition) {
    RectTransform* parent = Root({400, 200});
    RectTransform* rt = Child(parent);
    rt->SetAnchors({0, 0}, {0, 0});
    // The anchor is the parent's lower-left corner, (-200, -100), so a local (-150, -50) is an
    // anchored (50, 50); z passes through unchanged.
    rt->SetLocalPosition({-150, -50, 3});
    EXPECT_NEAR(rt->anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 50, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition3D().z, 3, 1e-3f);

    // The world's origin is the parent's centre, 200 to the right of the anchor.
    rt->SetPosition({0, 0, 3});
    EXPECT_NEAR(rt->anchoredPosition().x, 200, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheLayoutOrTheWorldPlace) {
    RectTransform* a = Root({400, 200});
    RectTransform* b = Root({100, 100});
    b->SetAnchoredPosition({1000, 0});
    RectTransform* rt = Child(a);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({10, 10});

    // The new parent is 100 wide around x = 1000, so its left edge is at 950 and the child's 10
    // from there gives 960.
    rt->SetParent(b, false);  // same layout against the new parent
    EXPECT_NEAR(rt->anchoredPosition().x, 10, 1e-3f);
    EXPECT_NEAR(rt->position().x, 1000 - 50 + 10, 1e-3f);

    Vector3 before = rt->position();
    // Now the world x of 960 is kept, and the anchored x is worked out again from the old parent's
    // left edge at -200: 1160.
    rt->SetParent(a, true);  // same place in the world
    EXPECT_NEAR(rt->position().x, before.x, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().x, before.x + 200, 1e-3f);
}

TEST_F(RectTransformTest, CanvasCornersAreScreenPixels) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->entity()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Applies the scaler right away: a window 1024 wide against 2048 reference units gives 0.5.
    canvas->UpdateRect();
    EXPECT_NEAR(canvas->scaleFactor, 0.5f, 1e-5f);
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 2048, 1e-2f);

    // A box of 2048 x 200 reference units at the canvas bottom covers the window's width.
    RectTransform* box = MakeBox(canvas->transform(), "Box", {0, 0, 2048, 200});
    Vector3 c[4];
    box->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 0, 1e-2f);
    // The corners come out in window pixels: 200 units high at a scale of 0.5 is 100.
    EXPECT_NEAR(c[0].y, 0, 1e-2f);
    EXPECT_NEAR(c[2].x, 1024, 1e-2f);
    EXPECT_NEAR(c[2].y, 100, 1e-2f);

    // Twice the window doubles the scale to 1, so the same box covers 2048 pixels; this time the
    // next frame updates the canvas.
    Screen::width = 2048;
    Screen::height = 1536;
    Step();
    box->GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 2048, 1e-2f);
}

}  // namespace
}  // namespace engine::testing
