#include "engine/ui/ImageGeometry.h"
#include <gtest/gtest.h>
#include <cmath>

namespace engine::testing {
namespace {

float Area(const UiMesh& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector3 p = m.positions[m.indices[i]], q = m.positions[m.indices[i + 1]], r = m.positions[m.indices[i + 2]];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

Vector2 Centroid(const UiMesh& m) {
    Vector2 c;
    float total = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector3 p = m.positions[m.indices[i]], q = m.positions[m.indices[i + 1]], r = m.positions[m.indices[i + 2]];
        float a = std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        c += Vector2((p.x + q.x + r.x) / 3, (p.y + q.y + r.y) / 3) * a;
        total += a;
    }
    return total > 0 ? c / total : c;
}

TEST(ImageGeometry, RadialFillCoversItsShareFromTheOrigin) {
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        float area;        // of a 2 x 2 square around the origin
        Vector2 centroid;  // which way the pie leans
    };
    const Case cases[] = {
        {0, true, 0.125f, 0.5f, {-0.333f, -0.667f}},  // from the bottom, clockwise: towards the left
        {0, false, 0.125f, 0.5f, {0.333f, -0.667f}},
        {2, true, 0.25f, 1.0f, {0.5f, 0.5f}},       // from the top, clockwise: the upper-right quarter
        {1, true, 0.5f, 2.0f, {0, -0.5f}},          // from the right, clockwise: the lower half
        {3, false, 0.75f, 3.0f, {0.1667f, -0.1667f}},  // all but the upper-left quarter
        {0, true, 1.0f, 4.0f, {0, 0}},
        {0, true, 0.0f, 0.0f, {0, 0}},
    };
    for (const Case& c : cases) {
        UiMesh m;
        ImageGeometry::FilledRadial(m, {-1, -1, 2, 2}, {0, 0, 1, 1}, c.origin, c.clockwise, c.amount, {255, 255, 255, 255});
        EXPECT_NEAR(Area(m), c.area, 1e-4f) << c.origin << " " << c.amount;
        Vector2 g = Centroid(m);
        EXPECT_NEAR(g.x, c.centroid.x, 0.02f) << c.origin << " " << c.amount;
        EXPECT_NEAR(g.y, c.centroid.y, 0.02f) << c.origin << " " << c.amount;
    }
}

TEST(ImageGeometry, LinearFillAndBorders) {
    UiMesh m;
    ImageGeometry::FilledLinear(m, {0, 0, 100, 50}, {0, 0, 1, 1}, false, true, 0.25f, {255, 255, 255, 255});
    ASSERT_EQ(m.vertexCount(), 4);
    EXPECT_FLOAT_EQ(m.positions[0].x, 75);
    EXPECT_FLOAT_EQ(m.uvs[0].x, 0.75f);

    Vector4 b = ImageGeometry::FitBorders({30, 10, 30, 10}, {40, 100});
    EXPECT_FLOAT_EQ(b.x, 20);
    EXPECT_FLOAT_EQ(b.z, 20);
    EXPECT_FLOAT_EQ(b.y, 10);

    Rect r = ImageGeometry::PreserveAspect({0, 0, 100, 50}, {0.5f, 0.5f}, {20, 20});
    EXPECT_FLOAT_EQ(r.x, 25);
    EXPECT_FLOAT_EQ(r.width, 50);
}

// Covering keeps the content's aspect: the uv part shown, in content pixels, has the rect's shape,
// and the pivot says which side keeps its edge.
TEST(ImageGeometry, CoverCropsToTheRectsShape) {
    struct Case {
        Vector2 rect, content, pivot;
        Rect uv;
    };
    const Case cases[] = {
        {{1600, 900}, {2048, 1536}, {0.5f, 0.5f}, {0, 0.125f, 1, 0.75f}},     // a wide window: top and bottom go
        {{768, 1024}, {2048, 1536}, {0.5f, 0.5f}, {0.21875f, 0, 0.5625f, 1}},  // a tall one: the sides
        {{1600, 900}, {2048, 1536}, {0.5f, 1}, {0, 0.25f, 1, 0.75f}},          // pivot at the top: the bottom goes
        {{400, 300}, {2048, 1536}, {0.5f, 0.5f}, {0, 0, 1, 1}},                // same shape: all of it
    };
    for (const Case& c : cases) {
        Rect got = ImageGeometry::CoverUv({0, 0, 1, 1}, c.pivot, c.rect, c.content);
        EXPECT_NEAR(got.x, c.uv.x, 1e-5f) << c.rect.x << "x" << c.rect.y;
        EXPECT_NEAR(got.y, c.uv.y, 1e-5f) << c.rect.x << "x" << c.rect.y;
        EXPECT_NEAR(got.width, c.uv.width, 1e-5f) << c.rect.x << "x" << c.rect.y;
        EXPECT_NEAR(got.height, c.uv.height, 1e-5f) << c.rect.x << "x" << c.rect.y;
        EXPECT_NEAR(got.width * c.content.x / (got.height * c.content.y), c.rect.x / c.rect.y, 1e-3f);
    }
    // Inside an atlas the crop stays within the sprite's own uv rect.
    Rect atlas = ImageGeometry::CoverUv({0.5f, 0.25f, 0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {100, 100});
    EXPECT_FLOAT_EQ(atlas.x, 0.5f);
    EXPECT_FLOAT_EQ(atlas.width, 0.5f);
    EXPECT_FLOAT_EQ(atlas.y, 0.375f);
    EXPECT_FLOAT_EQ(atlas.height, 0.25f);
}

}  // namespace
}  // namespace engine::testing
