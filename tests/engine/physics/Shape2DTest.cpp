/*
 * Checks Shape2D's point, ray and overlap queries against answers worked out by hand. The U and
 * the ring supply a concave outline and a hole, where a convex hull or bounds test would answer
 * wrongly. Later tests move shapes through a matrix, feed in paths too short to use, and compare
 * OverlapPoint with Geometry2D::InsidePaths on large random outlines. Each test builds its own
 * shapes and needs no world or frame stepping.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Shape2D.h"

using namespace engine;

namespace {
// Half the diagonal of a 2 x 2 box. Turned by 45 degrees, that box is the diamond |x| + |y| <=
// Sqrt2, with its tips on the axes.
constexpr float Sqrt2 = 1.41421356f;

// A U: a notch from the top between x = 1 and 2, down to y = 1.
Shape2D UShape() { return Shape2D::Polygon({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}); }
// A square ring: 0..4 with a hole 1..3.
Shape2D Ring() { return Shape2D::Polygon(std::vector<std::vector<Vector2>>{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}}); }

// Compares each axis on its own and does not stop the test, so the remaining checks still run
// after a mismatch.
void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}
}  // namespace

// A point on the boundary counts as inside, whether on an outer edge, the notch floor or a
// circle's rim. For the turned box, (0.9, 0.9) sums to 1.8, beyond 1.414, though the unturned box
// would hold it. A closed chain of edges still encloses nothing.
TEST(Shape2D, PointContainment) {
    struct Case { const char* name; Shape2D shape; Vector2 p; bool inside; };
    for (const Case& c : std::vector<Case>{
             {"u leg", UShape(), {0.5f, 2}, true},
             {"u notch", UShape(), {1.5f, 2}, false},
             {"u base", UShape(), {1.5f, 0.5f}, true},
             {"u right leg", UShape(), {2.5f, 2.5f}, true},
             {"u outside", UShape(), {4, 1}, false},
             {"u on edge", UShape(), {0, 1.5f}, true},
             {"u notch floor", UShape(), {1.5f, 1}, true},
             {"ring hole", Ring(), {2, 2}, false},
             {"ring body", Ring(), {0.5f, 0.5f}, true},
             {"rotated box corner area", Shape2D::Box({0, 0}, {2, 2}, 45), {0.9f, 0.9f}, false},
             {"rotated box tip", Shape2D::Box({0, 0}, {2, 2}, 45), {1.4f, 0}, true},
             {"circle inside", Shape2D::Circle({1, 1}, 1), {1.5f, 1.5f}, true},
             {"circle rim", Shape2D::Circle({1, 1}, 1), {2, 1}, true},
             {"circle outside", Shape2D::Circle({1, 1}, 1), {1.8f, 1.8f}, false},
             {"edges have no inside", Shape2D::Edges({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}), {1, 1}, false},
         }) {
        EXPECT_EQ(c.shape.OverlapPoint(c.p), c.inside) << c.name;
    }
}

TEST(Shape2D, RaycastHitsRotatedBoxFace) {
    // At y = 0.5 the left face lies at x = 0.5 - 1.414 = -0.914, so a ray from x = -5 travels
    // 4.086 units and the fraction of 10 is 0.4086.
    Shape2D diamond = Shape2D::Box({0, 0}, {2, 2}, 45);
    RaycastHit2D hit;
    // The direction has length 2, yet distance must come back in world units. Left unnormalized,
    // it would give half the value, 2.043.
    ASSERT_TRUE(diamond.Raycast({-5, 0.5f}, {2, 0}, 10, hit));   // any length of direction
    ExpectNear(hit.point, {0.5f - Sqrt2, 0.5f}, "point");
    ExpectNear(hit.normal, Vector2(-1, 1).normalized(), "normal");
    EXPECT_NEAR(hit.distance, 5.5f - Sqrt2, 1e-4f);
    EXPECT_NEAR(hit.fraction, (5.5f - Sqrt2) / 10, 1e-5f);
    EXPECT_FALSE(diamond.Raycast({-5, 0.5f}, {1, 0}, 3, hit));   // too short
    EXPECT_FALSE(diamond.Raycast({-5, 0.5f}, {-1, 0}, 10, hit));   // away from it
    EXPECT_FALSE(diamond.Raycast({-5, 2}, {1, 0}, 10, hit));        // passes above
    EXPECT_FALSE(diamond.Raycast({-5, 0}, {0, 0}, 10, hit));        // no direction
}

TEST(Shape2D, CircleRaycastEdgeCases) {
    Shape2D c = Shape2D::Circle({0, 0}, 1);
    RaycastHit2D hit;
    ASSERT_TRUE(c.Raycast({-5, 0}, {1, 0}, 10, hit));
    ExpectNear(hit.point, {-1, 0}, "outside point");
    ExpectNear(hit.normal, {-1, 0}, "outside normal");
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_FLOAT_EQ(hit.fraction, 0.4f);
    // Starting inside hits at once, facing back along the ray...
    ASSERT_TRUE(c.Raycast({0.2f, 0.1f}, {0, 1}, 10, hit));
    // The hit point is the origin itself, so the normal has no surface to come from and is the
    // reversed ray direction.
    EXPECT_EQ(hit.distance, 0.0f);
    ExpectNear(hit.point, {0.2f, 0.1f}, "inside point");
    ExpectNear(hit.normal, {0, -1}, "inside normal");
    // ...or, when told not to, finds the way out.
    ASSERT_TRUE(c.Raycast({0, 0}, {1, 0}, 10, hit, false));
    // The last argument turns off hits at the start. The ray then reports the rim it leaves by,
    // and the normal still faces back against the ray, here towards the centre.
    ExpectNear(hit.point, {1, 0}, "exit point");
    EXPECT_FLOAT_EQ(hit.distance, 1);
    ExpectNear(hit.normal, {-1, 0}, "exit normal");
    // A ray that only touches the rim is a hit. At y = 1.01 it is a miss, so the tolerance must
    // stay below a hundredth.
    ASSERT_TRUE(c.Raycast({-5, 1}, {1, 0}, 10, hit));   // grazing the top
    ExpectNear(hit.point, {0, 1}, "tangent");
    EXPECT_FALSE(c.Raycast({-5, 1.01f}, {1, 0}, 10, hit));
    // The circle lies behind the origin; intersections at negative distances must not count.
    EXPECT_FALSE(c.Raycast({3, 0}, {1, 0}, 10, hit));
    ASSERT_TRUE(c.Raycast({-5, 0}, {1, 0}, Mathf::Infinity, hit));
    // With an unlimited length the fraction is 4 / infinity, exactly 0. Only distance tells how
    // far such a ray went.
    EXPECT_EQ(hit.fraction, 0.0f);
}

// A camera looking straight along z casts with no direction in the plane: the point under it.
TEST(Shape2D, RaycastWithNoDirectionTestsTheOrigin) {
    // With a zero direction, the cast becomes a containment test at the origin, even with infinite
    // length. The last case is at the circle's centre but misses, because hits at the start are
    // turned off and there is no way out to find.
    struct Case { Shape2D shape; Vector2 origin; bool startInside; bool hits; };
    for (const Case& c : {Case{Shape2D::Circle({0, 0}, 1), {0.5f, 0.2f}, true, true},
                          Case{Shape2D::Circle({0, 0}, 1), {2, 0}, true, false},
                          Case{UShape(), {1.5f, 2}, true, false},    // in the notch
                          Case{UShape(), {0.5f, 2}, true, true},
                          Case{Shape2D::Circle({0, 0}, 1), {0, 0}, false, false}}) {
        RaycastHit2D hit;
        EXPECT_EQ(c.shape.Raycast(c.origin, {0, 0}, Mathf::Infinity, hit, c.startInside), c.hits)
            << c.origin.x << "," << c.origin.y;
        // The hit is read only after a success; nothing here relies on its contents after a miss.
        if (c.hits) {
            ExpectNear(hit.point, c.origin, "point");
            EXPECT_EQ(hit.distance, 0.0f);
        }
    }
}

TEST(Shape2D, RaycastConcaveAndEdges) {
    RaycastHit2D hit;
    // Down into the notch of the U, onto its floor.
    ASSERT_TRUE(UShape().Raycast({1.5f, 5}, {0, -1}, 10, hit));
    // The ray enters the U's bounds at y = 3 but must go on through the open notch to y = 1.
    ExpectNear(hit.point, {1.5f, 1}, "floor");
    ExpectNear(hit.normal, {0, 1}, "floor normal");
    // Across the hole of the ring: the near outer side first.
    ASSERT_TRUE(Ring().Raycast({-1, 2}, {1, 0}, 10, hit));
    EXPECT_FLOAT_EQ(hit.distance, 1);
    // From inside the hole: the inner wall.
    ASSERT_TRUE(Ring().Raycast({2, 2}, {1, 0}, 10, hit));
    // The origin is within the outer outline but in the hole, so it does not count as starting
    // inside. The ray runs on to the wall at x = 3.
    ExpectNear(hit.point, {3, 2}, "inner wall");
    ExpectNear(hit.normal, {-1, 0}, "inner wall normal");
    // An edge chain is hit from either side.
    Shape2D line = Shape2D::Edges({{0, -1}, {0, 1}});
    // The direction is -from, so both rays head for x = 0. The normal is chosen to face the ray's
    // origin, not by the order of the chain's points.
    for (float from : {-3.0f, 3.0f}) {
        ASSERT_TRUE(line.Raycast({from, 0}, {-from, 0}, 10, hit));
        EXPECT_FLOAT_EQ(hit.distance, 3);
        ExpectNear(hit.normal, {from > 0 ? 1.0f : -1.0f, 0}, "edge normal");
    }
}

TEST(Shape2D, Overlaps) {
    // Touching counts as overlap. Crossing edges alone cannot decide all cases: the box around the
    // ring and the circle inside the U cross no edge, yet overlap, while the box in the ring's
    // hole crosses none and does not. The box at (1.9, 1.9) has its nearest corner at (0.9, 0.9),
    // inside the diamond's bounds but outside the diamond.
    struct Case { const char* name; Shape2D a, b; bool overlap; };
    for (const Case& c : std::vector<Case>{
             {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), true},
             {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.01f, 0}, 1), false},
             {"diamond and box, bounds meet but shapes do not", Shape2D::Box({0, 0}, {2, 2}, 45),
              Shape2D::Box({1.9f, 1.9f}, {2, 2}), false},
             {"diamond and box crossing", Shape2D::Box({0, 0}, {2, 2}, 45), Shape2D::Box({1.5f, 1.5f}, {2, 2}), true},
             {"circle in the notch", UShape(), Shape2D::Circle({1.5f, 2.5f}, 0.3f), false},
             {"circle touching the notch wall", UShape(), Shape2D::Circle({1.5f, 2.5f}, 0.5f), true},
             {"box in the notch", UShape(), Shape2D::Box({1.5f, 2}, {0.8f, 1.5f}), false},
             {"box wider than the notch", UShape(), Shape2D::Box({1.5f, 2}, {1.2f, 1.5f}), true},
             {"box in the ring's hole", Ring(), Shape2D::Box({2, 2}, {1, 1}), false},
             {"box around the whole ring", Ring(), Shape2D::Box({2, 2}, {10, 10}), true},
             {"box inside the ring's body", Ring(), Shape2D::Box({0.5f, 2}, {0.5f, 0.5f}), true},
             {"circle inside a polygon", UShape(), Shape2D::Circle({0.5f, 0.5f}, 0.2f), true},
             {"edges across a box", Shape2D::Edges({{-2, 0}, {2, 0}}), Shape2D::Box({0, 0}, {1, 1}), true},
             {"edges inside a box", Shape2D::Edges({{-0.2f, 0}, {0.2f, 0}}), Shape2D::Box({0, 0}, {1, 1}), true},
             {"edges beside a box", Shape2D::Edges({{-2, 1}, {2, 1}}), Shape2D::Box({0, 0}, {1, 1}), false},
             {"edges near a circle", Shape2D::Edges({{-2, 1}, {2, 1}}), Shape2D::Circle({0, 0}, 1.05f), true},
             {"edges crossing edges", Shape2D::Edges({{-1, -1}, {1, 1}}), Shape2D::Edges({{-1, 1}, {1, -1}}), true},
         }) {
        EXPECT_EQ(Shape2D::Overlaps(c.a, c.b), c.overlap) << c.name;
        // The answer must not depend on argument order, including for pairs of different kinds.
        EXPECT_EQ(Shape2D::Overlaps(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(Shape2D, TransformedIntoTheWorld) {
    // Scale applies first, then rotation, then translation. The unit box becomes 2 x 1, turns to 1
    // x 2 and moves to (5, 0), giving x 4.5 to 5.5 and y -1 to 1.
    Matrix4x4 m = Matrix4x4::TRS({5, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 1, 1});
    Shape2D box = Shape2D::Box({0, 0}, {1, 1}).Transformed(m);
    const Rect& b = box.bounds();
    EXPECT_NEAR(b.xMin(), 4.5f, 1e-5f);
    EXPECT_NEAR(b.xMax(), 5.5f, 1e-5f);
    EXPECT_NEAR(b.yMin(), -1, 1e-5f);
    EXPECT_NEAR(b.yMax(), 1, 1e-5f);
    EXPECT_TRUE(box.OverlapPoint({5, 0.9f}));
    // This point would be inside if the rotation were lost, since the box would then reach x = 6.
    EXPECT_FALSE(box.OverlapPoint({5.9f, 0}));
    // An uneven scale does not make an ellipse: the radius takes the larger factor, 1 * 3 = 3,
    // while the centre moves by the x factor to (2, 0).
    Shape2D circle = Shape2D::Circle({1, 0}, 1).Transformed(Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), {2, 3, 1}));
    EXPECT_FLOAT_EQ(circle.radius(), 3);
    ExpectNear(circle.center(), {2, 0}, "circle centre");
}

// A polygon path needs three points, so the two-point one goes and its neighbour stays. A
// single-point chain becomes an empty shape that nothing hits, even a ray or circle that covers
// the point.
TEST(Shape2D, BadInputIsDropped) {
    Shape2D p = Shape2D::Polygon(std::vector<std::vector<Vector2>>{{{0, 0}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}}});
    EXPECT_EQ(p.paths().size(), 1u);
    Shape2D empty = Shape2D::Edges({{1, 1}});
    RaycastHit2D hit;
    EXPECT_FALSE(empty.Raycast({0, 0}, {1, 1}, 10, hit));
    EXPECT_FALSE(Shape2D::Overlaps(empty, Shape2D::Circle({1, 1}, 5)));
}

// A long outline is tested by bands of edges: the same answers as the plain even-odd pass, on
// edges, corners and points between, for shapes as made and as moved.
TEST(Shape2D, BandedPointTestsAgreeWithThePlainPass) {
    // The fixed seed gives the same shapes and probes on each run, so a reported round can be
    // repeated.
    std::mt19937 rng(5);
    for (int round = 0; round < 40; ++round) {
        // A star of many points (concave), with a smaller star inside as a hole.
        const int n = 40 + static_cast<int>(rng() % 400);
        std::vector<std::vector<Vector2>> paths(2);
        for (int k = 0; k < n; ++k) {
            const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
            // Even points lie 5.00 to 5.99 from the centre and odd ones 3.00 to 3.99, which makes
            // the spikes.
            const float r = (k % 2 ? 3.0f : 5.0f) + static_cast<float>(rng() % 100) * 0.01f;
            // Snapping to eighths, which a float holds exactly, lets different corners share the
            // same height, a delicate case for an even-odd count.
            paths[0].push_back({std::round(r * std::cos(angle) * 8) / 8, std::round(r * std::sin(angle) * 8) / 8});
            paths[1].push_back({paths[0].back().x * 0.3f, paths[0].back().y * 0.3f});
        }
        // The turn and uneven scale take the corners off the eighths grid.
        Matrix4x4 moved = Matrix4x4::TRS({3, -2, 0}, Quaternion::Euler(0, 0, 30), {2, 1, 1});
        for (const Shape2D& shape : {Shape2D::Polygon(paths), Shape2D::Polygon(paths).Transformed(moved)}) {
            std::vector<Vector2> probes;
            for (const auto& path : shape.paths())
                for (size_t i = 0; i < path.size(); ++i) {
                    // The modulo joins the last point to the first, so the closing edge is probed
                    // too.
                    const Vector2 a = path[i], b = path[(i + 1) % path.size()];
                    probes.push_back(a);
                    probes.push_back((a + b) * 0.5f);
                    probes.push_back(a + Vector2(0, 1e-3f));
                    probes.push_back(a - Vector2(1e-3f, 0));
                }
            // Random points from -12 to 11.99 in both axes add places well inside, in the hole and
            // outside.
            for (int k = 0; k < 2000; ++k)
                probes.push_back({static_cast<float>(rng() % 2400) * 0.01f - 12, static_cast<float>(rng() % 2400) * 0.01f - 12});
            // The comparison has no tolerance: both methods must agree even where rounding decides
            // an edge point. The first mismatch ends the test.
            for (Vector2 p : probes)
                ASSERT_EQ(shape.OverlapPoint(p), Geometry2D::InsidePaths(shape.paths(), p))
                    << "round " << round << " at " << p.x << "," << p.y;
        }
    }
}
