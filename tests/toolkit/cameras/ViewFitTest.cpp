#include "toolkit/cameras/ViewFit.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using ColoringGames::CameraView;
using ColoringGames::FitView;
using engine::Rect;
using engine::Vector2;

// Where a world rect lands on the window, in pixels, for a camera so placed.
Rect OnWindow(const Rect& world, const CameraView& v, Vector2 window) {
    const float ppu = window.y / (2 * v.orthographicSize);
    auto px = [&](Vector2 p) { return (p - v.position) * ppu + window * 0.5f; };
    const Vector2 a = px({world.xMin(), world.yMin()}), b = px({world.xMax(), world.yMax()});
    return Rect::MinMaxRect(a.x, a.y, b.x, b.y);
}

bool Clear(const Rect& a, const Rect& b) {
    return a.xMax() <= b.xMin() + 1e-3f || b.xMax() <= a.xMin() + 1e-3f || a.yMax() <= b.yMin() + 1e-3f ||
           b.yMax() <= a.yMin() + 1e-3f;
}

// A top row and a right-hand panel, as the glow screen has them, at landscape, wide and portrait
// windows; a box off the origin; a window with no furniture; a box that fits only under the panel.
TEST(ViewFit, ShowsTheBoxWholeClearOfTheFurnitureAndAsLargeAsItFits) {
    struct Case {
        const char* name;
        Vector2 window;
        std::vector<Rect> furniture;
        Rect box;
        Rect area;  // where the box must come to fill, less the margin
    };
    const float m = 10;
    for (const Case& c : std::vector<Case>{
             {"landscape", {1024, 768}, {{137, 648, 750, 115}, {779, 4, 240, 670}}, {-3.4f, -3.3f, 6.8f, 6.6f}, {0, 0, 779, 648}},
             {"wide", {1920, 1080}, {{400, 900, 1100, 170}, {1590, 50, 320, 900}}, {-3.4f, -3.3f, 6.8f, 6.6f}, {0, 0, 1590, 900}},
             {"portrait", {768, 1024}, {{103, 934, 562, 86}, {584, 227, 180, 502}}, {-3.4f, -3.3f, 6.8f, 6.6f}, {0, 0, 584, 934}},
             {"off the origin", {800, 600}, {{0, 500, 800, 100}}, {2, 5, 4, 2}, {0, 0, 800, 500}},
             {"no furniture", {800, 600}, {}, {-1, -1, 2, 2}, {0, 0, 800, 600}},
             {"furniture off the window", {800, 600}, {{900, 0, 100, 600}, {0, 0, 0, 0}}, {-1, -1, 2, 2}, {0, 0, 800, 600}},
             {"a wide box under a tall panel", {800, 600}, {{600, 200, 200, 400}}, {-4, -0.5f, 8, 1}, {0, 0, 800, 200}}}) {
        SCOPED_TRACE(c.name);
        const CameraView v = FitView(c.box, c.window, c.furniture, m);
        ASSERT_GT(v.orthographicSize, 0);
        const Rect r = OnWindow(c.box, v, c.window);
        for (const Rect& f : c.furniture) EXPECT_TRUE(Clear(r, f)) << "over furniture at " << f.x << "," << f.y;
        EXPECT_GE(r.xMin(), c.area.xMin() + m - 0.01f);
        EXPECT_GE(r.yMin(), c.area.yMin() + m - 0.01f);
        EXPECT_LE(r.xMax(), c.area.xMax() - m + 0.01f);
        EXPECT_LE(r.yMax(), c.area.yMax() - m + 0.01f);
        // As large as it fits: it fills the area less the margin across one way, centred in it.
        const bool fillsWidth = std::abs(r.width - (c.area.width - 2 * m)) < 0.01f;
        const bool fillsHeight = std::abs(r.height - (c.area.height - 2 * m)) < 0.01f;
        EXPECT_TRUE(fillsWidth || fillsHeight) << r.width << "x" << r.height;
        EXPECT_NEAR(r.center().x, c.area.center().x, 0.01f);
        EXPECT_NEAR(r.center().y, c.area.center().y, 0.01f);
        // SeenRect agrees with the camera it describes.
        const Rect seen = ColoringGames::SeenRect(v, c.window);
        EXPECT_NEAR(seen.height, 2 * v.orthographicSize, 1e-4f);
        EXPECT_NEAR(seen.width / seen.height, c.window.x / c.window.y, 1e-4f);
    }
}

TEST(ViewFit, NoRoomShowsTheBoxInTheWholeWindowAndNoBoxGivesNoView) {
    // Furniture over the whole window: the box is still seen whole.
    const CameraView v = FitView({-1, -1, 2, 2}, {800, 600}, {{0, 0, 800, 600}}, 10);
    const Rect seen = ColoringGames::SeenRect(v, {800, 600});
    EXPECT_LE(seen.xMin(), -1);
    EXPECT_GE(seen.yMax(), 1);
    EXPECT_EQ(FitView({0, 0, 0, 2}, {800, 600}, {}, 10).orthographicSize, 0);
    EXPECT_EQ(FitView({0, 0, 2, 2}, {0, 600}, {}, 10).orthographicSize, 0);
}

}  // namespace
