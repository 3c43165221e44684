/*
 * Checks the grid of sample points that measures how much of a part is painted, and the rounding
 * and polygon helpers beside it. The grid tests give the fixture's part a collider, call
 * GenerateGrid to lay the points, mark some with CheckProgress and then read the grid or the
 * painted share. The last test leaves the collider out to show what an empty grid reports.
 */
#include "SpriteColoringFixture.h"
#include "coloring/sprite_coloring/PaintableProgress.h"
#include "engine/physics/PolygonCollider2D.h"

namespace sprite_coloring_test {
namespace {

using PaintableProgressTest = SpriteColoringTest;

// A 50 by 50 division gives 51 x 51 candidate points. The top row goes entirely, and each of the
// other 50 rows loses one end point, which leaves 50 x 50 = 2500.
TEST_F(PaintableProgressTest, RectangleOutlineKeepsTheGridPointsTheCrossingRuleCounts) {
    // The part is 4 x 2 units at (2, 1): bounds (0, 0) to (4, 2), outline equal to them.
    auto* poly = part->entity()->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{-2, -1}, {2, -1}, {2, 1}, {-2, 1}});
    PaintableProgress& progress = *part->Progress();
    progress.GenerateGrid();
    EXPECT_EQ(progress.grid().size(), 2500u);
    // Here i is the row, 0.04 units apart, and j the column, 0.08 apart, so kept(10, 50) looks up
    // the point (4, 0.4).
    auto kept = [&](int i, int j) {
        return progress.grid().count(Vector3{static_cast<float>(j) * 4 / 50, static_cast<float>(i) * 2 / 50, 0}) == 1;
    };
    EXPECT_FALSE(kept(50, 20)) << "the top row goes";
    EXPECT_FALSE(kept(10, 0)) << "left-most point of a middle row goes";
    EXPECT_TRUE(kept(0, 0)) << "but not on the bottom row";
    EXPECT_FALSE(kept(0, 50)) << "right-most point of the bottom row goes";
    EXPECT_TRUE(kept(10, 50)) << "right edge above the bottom row stays";
    EXPECT_EQ(progress.bl(), Vector3(0, 0, 0));
    EXPECT_EQ(progress.tr(), Vector3(4, 2, 0));

    // Brush scale 1 marks points strictly closer than 0.5.
    progress.CheckProgress({2, 1, 0}, 1);
    // From the brush centre (2, 1) these three points are 0, 0.4 and 0.52 away, so only the last
    // is out of reach.
    EXPECT_TRUE(progress.grid().at(Vector3{2, 1, 0}));
    EXPECT_TRUE(progress.grid().at(Vector3{2.4f, 1, 0}));
    EXPECT_FALSE(progress.grid().at(Vector3{2, 1.52f, 0}));
    int painted = 0;
    for (auto& [k, v] : progress.grid()) painted += v;
    EXPECT_FLOAT_EQ(progress.GetProgress(), PaintableProgress::Fraction(static_cast<size_t>(painted), 2500));
    EXPECT_TRUE(progress.measured());
    EXPECT_GT(progress.progress(), 0);
    progress.GenerateGrid();
    for (auto& [k, v] : progress.grid()) EXPECT_FALSE(v) << "a new grid starts unpainted";
}

TEST_F(PaintableProgressTest, ExactlyHalfABrushAwayStaysUnpainted) {
    auto* poly = part->entity()->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{-2, -1}, {2, -1}, {2, 1}, {-2, 1}});
    PaintableProgress& progress = *part->Progress();
    progress.GenerateGrid();
    // Along the row y = 1 the distances from x = 2.5 are 0.5 to 2, 0.42 to 2.08, 0.38 to 2.88 and
    // 0.54 to 3.04.
    progress.CheckProgress({2.5f, 1, 0}, 1);
    EXPECT_FALSE(progress.grid().at(Vector3{2, 1, 0})) << "0.5 away is not below 0.5";
    EXPECT_TRUE(progress.grid().at(Vector3{2.08f, 1, 0}));
    EXPECT_TRUE(progress.grid().at(Vector3{2.88f, 1, 0}));
    EXPECT_FALSE(progress.grid().at(Vector3{3.04f, 1, 0}));
}

TEST(PaintableProgressRounding, TwoDecimalsHalvesToEven) {
    struct Case { size_t painted, total; float want; };
    // 1/8 is 12.5 hundredths and goes down to the even 12, while 7/8 is 87.5 and goes up to 88;
    // rounding halves up would give 0.13 for the first. A total of zero yields 0 instead of a
    // division.
    for (const Case& c : std::vector<Case>{{1, 8, 0.12f}, {7, 8, 0.88f}, {3, 8, 0.38f}, {0, 5, 0}, {5, 5, 1},
                                           {1, 3, 0.33f}, {0, 0, 0}})
        EXPECT_FLOAT_EQ(PaintableProgress::Fraction(c.painted, c.total), c.want) << c.painted << "/" << c.total;
}

TEST(Extensions, IsBetweenAndPolygonCorners) {
    EXPECT_TRUE(Extensions::IsBetween(2, 3, 1));
    EXPECT_FALSE(Extensions::IsBetween(3, 3, 1));
    EXPECT_TRUE(Extensions::IsBetween(2, 1, 3));
    std::vector<Vector3> tri{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    EXPECT_TRUE(Extensions::IsInPolygon({1, 1, 0}, tri));
    // This point lies within the triangle's bounding box but beyond its slanted edge x + y = 4, so
    // a bounds test alone would not pass here.
    EXPECT_FALSE(Extensions::IsInPolygon({3, 3, 0}, tri));
    EXPECT_FALSE(Extensions::IsInPolygon({1, 1, 0}, {{0, 0, 0}, {4, 0, 0}})) << "fewer than three vertices";
}

TEST_F(PaintableProgressTest, AnEmptyGridIsUnmeasuredAndHoldsNoCompletion) {
    // No polygon collider: no grid point is kept.
    PaintableProgress& progress = *part->Progress();
    progress.GenerateGrid();
    EXPECT_TRUE(progress.grid().empty());
    // Scale 10 reaches 5 units from the part's centre, enough to cover the whole part, so nothing
    // is marked only because there are no points.
    progress.CheckProgress({2, 1, 0}, 10);
    EXPECT_EQ(progress.GetProgress(), 0.0f) << "0, not 0 / 0";
    EXPECT_FALSE(progress.measured());
    part->CheckProgress();
    EXPECT_EQ(lesson->completedSteps(), 1) << "completion goes by the border points alone";
}

}  // namespace
}  // namespace sprite_coloring_test
