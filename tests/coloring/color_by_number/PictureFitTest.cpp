#include "coloring/color_by_number/PictureFit.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include "coloring/color_by_number/NumberBadge.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"

namespace cbn_test {
namespace {

using namespace _Wombrel::ColorByNumber::Scripts;

// The world view of a window on a screen whose canvas expands its 2048 x 1536 reference screen
// and whose world is reference pixels / 100.
engine::Rect ViewOf(int w, int h) {
    const float scale = std::min(w / 2048.0f, h / 1536.0f);
    const float vw = w / scale / 100, vh = h / scale / 100;
    return {-vw / 2, -vh / 2, vw, vh};
}

engine::Rect Placed(const engine::Rect& box, const PictureFit& fit) {
    return {fit.centre.x + box.x * fit.scale, fit.centre.y + box.y * fit.scale, box.width * fit.scale, box.height * fit.scale};
}

// Inside the area less its margin, touching it on two opposite sides, with equal room left and
// right and above and below: as large as fits, and centred.
TEST(PictureFit, FillsAndCentresThePlayAreaAtEveryWindowShape) {
    const PlayInsets insets{2.6f, 2.7f, 0.3f, 3.7f};
    const float margin = 0.2f;
    struct Case { int w, h; engine::Rect box; };
    for (const Case& c : std::vector<Case>{
             {1024, 768, {-5.12f, -3.84f, 10.24f, 7.68f}},   // a composed page
             {1920, 1080, {-5.12f, -3.84f, 10.24f, 7.68f}},
             {768, 1024, {-5.12f, -3.84f, 10.24f, 7.68f}},
             {1024, 768, {-4.0f, -3.0f, 6.0f, 8.5f}},        // an item drawn off its frame's middle
             {768, 1024, {-4.0f, -3.0f, 6.0f, 8.5f}},
             {2560, 800, {-4.0f, -3.0f, 6.0f, 8.5f}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const engine::Rect area = PlayArea(ViewOf(c.w, c.h), insets);
        const engine::Rect r = Placed(c.box, FitPicture(area, c.box, margin));
        const float left = r.xMin() - area.xMin() - margin, right = area.xMax() - margin - r.xMax();
        const float below = r.yMin() - area.yMin() - margin, above = area.yMax() - margin - r.yMax();
        for (float room : {left, right, below, above}) EXPECT_GE(room, -1e-4f);
        EXPECT_NEAR(left, right, 1e-4f);
        EXPECT_NEAR(below, above, 1e-4f);
        EXPECT_NEAR(std::min(left, below), 0, 1e-4f) << "room to grow";
        EXPECT_NEAR(r.width / r.height, c.box.width / c.box.height, 1e-4f);
    }
}

// A screen of corner furniture gives more than one way round it; the picture takes the one where
// it is largest, and no room at all gives no picture.
TEST(PictureFit, TakesTheLargestOfItsPlayAreas) {
    const std::vector<PlayInsets> ways = {{2.6f, 4.3f, 0.3f, 0.3f}, {0.3f, 2.7f, 2.7f, 3.7f}};
    const engine::Rect page{-5.12f, -3.84f, 10.24f, 7.68f};
    struct Case { int w, h; size_t best; };
    for (const Case& c : {Case{1920, 1080, 0}, Case{768, 1024, 1}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const engine::Rect view = ViewOf(c.w, c.h);
        const PictureFit best = FitPicture(view, ways, page, 0.2f);
        const PictureFit other = FitPicture(PlayArea(view, ways[1 - c.best]), page, 0.2f);
        const PictureFit expected = FitPicture(PlayArea(view, ways[c.best]), page, 0.2f);
        EXPECT_GT(best.scale, other.scale);
        EXPECT_FLOAT_EQ(best.scale, expected.scale);
        EXPECT_FLOAT_EQ(best.centre.x, expected.centre.x);
        EXPECT_FLOAT_EQ(best.centre.y, expected.centre.y);
    }
    EXPECT_EQ(FitPicture(ViewOf(1024, 768), {{11, 11, 0, 0}}, page, 0.2f).scale, 0);
    EXPECT_EQ(FitPicture(ViewOf(1024, 768), ways, engine::Rect{}, 0.2f).scale, 0);
}

// A badge fills its spot between the clamps; on screen it is that many pixels across, whatever
// the scale of the part it sits on.
TEST(PictureFit, BadgeSizeFollowsItsSpotBetweenTheClamps) {
    struct Case { float spot, diameter; };
    for (const Case& c : {Case{0, MinBadgePixels}, Case{5, MinBadgePixels}, Case{20, 2 * 20 * BadgeFill},
                          Case{30, 2 * 30 * BadgeFill}, Case{200, MaxBadgePixels}}) {
        SCOPED_TRACE(c.spot);
        EXPECT_FLOAT_EQ(BadgeDiameter(c.spot), c.diameter);
        for (float partScale : {0.25f, 3.0f}) {
            engine::Entity* part = engine::Entity::Create("Part");
            part->transform()->SetLocalScale({partScale, partScale, 1});
            engine::Entity* label = engine::Entity::Create("Badge", part->transform());
            auto* badge = label->AddComponent<NumberBadge>();
            badge->side = 0.5f;
            badge->spotRadius = 0.4f;
            // The part shown at k screen pixels per unit: its spot is 0.4 k pixels.
            const float k = c.spot / 0.4f + 1e-3f, pixelsPerWorldUnit = k / partScale;
            badge->Fit(k);
            EXPECT_NEAR(badge->side * label->transform()->lossyScale().x * pixelsPerWorldUnit, BadgeDiameter(0.4f * k), 1e-3f);
            engine::DestroyImmediate(part);
        }
    }
}

}  // namespace
}  // namespace cbn_test
