/*
 * Draws lines and trails with the 10 pixels per unit camera and measures them in the window, by
 * counting covered rows in a column or by reading single pixels. Settings are changed on a live
 * component and take effect in the picture after the next Step. For the trail, Step is also the
 * clock that makes points age.
 */
#include <vector>

#include "SceneTestUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/scene/LineRenderer.h"
#include "engine/gfx/scene/TrailRenderer.h"

namespace scenetest {
namespace {

using LineRendererTest = SceneTest;

// Rows of column x that are not background.
int CoveredRows(const RenderTexture& rt, int x) {
    // Counts each pixel that is not black, gaps included, so the result is a line's width only
    // where a single shape crosses the column.
    int n = 0;
    for (int y = 0; y < rt.height(); ++y)
        if (rt.colorBuffer8()[y * rt.width() + x] != Black) ++n;
    return n;
}

TEST_F(LineRendererTest, WidthAndColourAlongTheLine) {
    MakeCamera();
    auto* line = Entity::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, 0, 0}, {3, 0, 0}});
    struct Case { float start, end, multiplier; int rowsLeft, rowsMiddle, rowsRight; };
    // Expected rows are width times multiplier times 10: 0.4 * 2 gives 8. In the last case the
    // width grows from 0.2 to 1.8 over 6 units, so near x = -2.5 it is about 0.35 units, or 3 to 4
    // rows.
    for (const Case& c : std::vector<Case>{{1, 1, 1, 10, 10, 10},
                                           {0.4f, 0.4f, 2, 8, 8, 8},
                                           {0.2f, 1.8f, 1, 4, 10, 16}}) {
        line->startWidth = c.start;
        line->endWidth = c.end;
        line->widthMultiplier = c.multiplier;
        Step();
        // Columns near x = -2.5, 0 and 2.5 units.
        EXPECT_NEAR(CoveredRows(*window, 7), c.rowsLeft, 1) << c.start << " " << c.end;
        EXPECT_NEAR(CoveredRows(*window, 32), c.rowsMiddle, 1) << c.start << " " << c.end;
        EXPECT_NEAR(CoveredRows(*window, 57), c.rowsRight, 1) << c.start << " " << c.end;
    }
    // The widths of the last case still apply; at column 3 the line is about two rows thick and
    // still covers row 24. Both columns lie slightly inside the ends, so a little of the other
    // colour is mixed in and the limits leave room for it.
    line->SetColors(Color::red(), Color::blue());
    Step();
    Color32 left = Px(3, 24), right = Px(60, 24);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 50);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 50);
}

TEST_F(LineRendererTest, LocalSpaceCapsAndBadIndices) {
    MakeCamera();
    Entity* e = Entity::Create("Line");
    e->transform()->SetPosition({0, 1, 0});
    auto* line = e->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    // The count makes room for the two points set next, and it is also what makes index 5 out of
    // range further down.
    line->SetPositionCount(2);
    line->SetPosition(0, {-1, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->startWidth = line->endWidth = 0.6f;
    Step();
    EXPECT_EQ(Px(32, 34), White) << "drawn one unit up, with its transform";
    EXPECT_EQ(Px(32, 24), Black);
    EXPECT_EQ(Px(12, 34), Black) << "no cap: the line stops at its end";
    // The line begins at x = -1, which is column 22. A round cap has half the width as its radius,
    // 0.3 units or 3 pixels, so it reaches column 21.
    line->numCapVertices = 6;
    Step();
    EXPECT_EQ(Px(21, 34), White) << "a round cap reaches past the end";
    LogCapture logs;
    line->SetPosition(5, {});
    EXPECT_TRUE(logs.Contains("out of range"));
    // Point 0 holds (-1, 0, 0), so a zero vector shows that a bad index is not clamped to the
    // first point.
    EXPECT_EQ(line->GetPosition(-1), Vector3());
}

TEST_F(LineRendererTest, TrailFollowsAndFades) {
    MakeCamera();
    Entity* e = Entity::Create("Comet");
    e->transform()->SetPosition({-2, 0, 0});
    auto* trail = e->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    // Less than the 0.2 units moved per frame below, so each move lays a point: one from the first
    // Step and 20 from the loop.
    trail->minVertexDistance = 0.1f;
    trail->startWidth = trail->endWidth = 0.4f;
    Step();
    // The head ends at x = 2, column 52, so column 58 is still ahead of it.
    for (int i = 0; i < 20; ++i) {
        e->transform()->SetPosition({-2.0f + 0.2f * static_cast<float>(i + 1), 0, 0});
        Step();
    }
    // 21 frames at 1/60 s: every point is still younger than half a second.
    EXPECT_EQ(trail->positionCount(), 21);
    EXPECT_EQ(Px(15, 24), White) << "behind the head";
    EXPECT_EQ(Px(58, 24), Black) << "ahead of it";
    // Standing still: points age out, the trail shrinks to nothing.
    Step(40);
    EXPECT_LE(trail->positionCount(), 1);
    EXPECT_EQ(Px(15, 24), Black);
    // Not emitting: no new points, and the last one ages out too.
    trail->emitting = false;
    // 31 frames are 0.517 s, just over the trail's half second, so even a point laid in the last
    // emitting frame has expired.
    Step(31);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    Step();
    // Checked without a Step in between: clearing takes effect at once and does not wait for
    // points to age.
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace scenetest
