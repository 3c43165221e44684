/*
 * Tests 3D ray casting at three levels: single colliders placed by a matrix, the triangle mesh
 * behind mesh colliders, and the world that holds many colliders and picks among them. The quad
 * and cube built here have known windings and texture coordinates, so the triangle index, uv,
 * normal and distance of a hit can be worked out by hand. Faces are one-sided unless back faces
 * are asked for, and this decides what rays from inside or behind a mesh find. The large grid
 * takes the mesh through its tree instead of a short triangle list.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Physics3DWorld.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// A unit quad in the xy plane facing -z, uv 0..1 across it.
std::shared_ptr<TriangleMesh> Quad() {
    // The triangles share the diagonal from corner 0 to corner 3: triangle 0 is the lower right
    // half, triangle 1 the upper left.
    return std::make_shared<TriangleMesh>(
        std::vector<Vector3>{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}},
        std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, std::vector<int>{0, 3, 1, 3, 0, 2});
}

// A unit cube, four corners per face so each face has uv 0..1 of its own; faces face out.
struct Face { Vector3 n, u, v; };
// In each row u x v equals n, which makes the winding used by Cube face outward. A new or
// reordered row must keep this, or its face is met only as a back face.
const Face CubeFaces[6] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                           {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                           {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
std::shared_ptr<TriangleMesh> Cube() {
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<int> tris;
    for (const Face& f : CubeFaces) {
        int base = static_cast<int>(v.size());
        for (Vector2 c : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            // Shifts c from 0..1 to -0.5..0.5 along u and v, so uv (0, 0) is the corner at n/2 -
            // u/2 - v/2.
            v.push_back(f.n * 0.5f + f.u * (c.x - 0.5f) + f.v * (c.y - 0.5f));
            uv.push_back(c);
        }
        // Face k gives triangles 2k and 2k + 1. The first holds the part where uv.x > uv.y, the
        // second the part where uv.x < uv.y.
        for (int i : {0, 1, 2, 0, 2, 3}) tris.push_back(base + i);
    }
    return std::make_shared<TriangleMesh>(v, uv, tris);
}

// The collider takes the matrix together with its inverse, and the two must belong together; the
// helper derives one from the other.
bool Cast(const Collider3D& c, const Matrix4x4& m, Ray ray, RaycastHit& hit, bool backfaces = false, float max = 100) {
    return c.Raycast(m, m.inverse(), ray, max, hit, backfaces);
}
}  // namespace

TEST(Collider3D, RotatedAndScaledBoxes) {
    RaycastHit hit;
    // Turned 45 degrees about y, the box meets a ray along x at a slanted face.
    Matrix4x4 turned = Matrix4x4::TRS({}, Quaternion::Euler(0, 45, 0), Vector3::one());
    ASSERT_TRUE(Cast(Collider3D::Box({}, {2, 2, 2}), turned, Ray({-5, 0, 0.5f}, {1, 0, 0}), hit));
    // Turned by 45 degrees, the box of half size 1 has its corner at sqrt(2) on the x axis. At z =
    // 0.5 the slanted face is 0.5 further back, so the distance is 5 - (sqrt(2) - 0.5).
    EXPECT_NEAR(hit.distance, 5.5f - std::sqrt(2.0f), 1e-4f);
    ExpectNear(hit.normal, Vector3(-1, 0, 1).normalized(), "slanted normal");
    // A box has no triangles, which a hit reports as index -1.
    EXPECT_EQ(hit.triangleIndex, -1);
    // Stretched four times along x, with an offset centre.
    Matrix4x4 stretched = Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), {4, 1, 1});
    ASSERT_TRUE(Cast(Collider3D::Box({0.25f, 0, 0}, {1, 1, 1}), stretched, Ray({-10, 0, 0}, {1, 0, 0}), hit));
    // The scale acts on the centre as well: 0.25 * 4 = 1, with half width 2, so the near face is
    // at -1, 9 from the start.
    EXPECT_NEAR(hit.distance, 9, 1e-4f);
    ExpectNear(hit.point, {-1, 0, 0}, "stretched point");
    ExpectNear(hit.normal, {-1, 0, 0}, "stretched normal");
    struct Miss { const char* name; Ray ray; float max; };
    // This box has no offset, so its near face is at -2, 8 from the start: a limit of 7.9 just
    // fails to reach it. A ray from inside and a ray without direction are misses too.
    for (const Miss& m : std::vector<Miss>{{"inside", Ray({0, 0, 0}, {1, 0, 0}), 100},
                                           {"past", Ray({-10, 3, 0}, {1, 0, 0}), 100},
                                           {"short", Ray({-10, 0, 0}, {1, 0, 0}), 7.9f},
                                           {"away", Ray({-10, 0, 0}, {-1, 0, 0}), 100},
                                           {"no direction", Ray({-10, 0, 0}, {0, 0, 0}), 100}}) {
        EXPECT_FALSE(Cast(Collider3D::Box({}, {1, 1, 1}), stretched, m.ray, hit, false, m.max)) << m.name;
    }
}

TEST(Collider3D, Spheres) {
    RaycastHit hit;
    Collider3D s = Collider3D::Sphere({0, 0, 5}, 1);
    ASSERT_TRUE(Cast(s, Matrix4x4::identity(), Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_FLOAT_EQ(hit.distance, 4);
    ExpectNear(hit.normal, {0, 0, -1}, "sphere normal");
    EXPECT_FALSE(Cast(s, Matrix4x4::identity(), Ray({0, 0, 5}, {0, 0, 1}), hit));   // from inside
    // The radius follows the largest scale; the centre moves with the matrix.
    ASSERT_TRUE(Cast(Collider3D::Sphere({}, 1), Matrix4x4::TRS({0, 0, 5}, Quaternion::identity(), {1, 2, 1}),
                     Ray({0, 0, 0}, {0, 0, 1}), hit));
    // The largest scale is 2, so the radius is 2 and the surface is at 5 - 2 = 3, even though the
    // ray runs along z, where the scale is 1.
    EXPECT_FLOAT_EQ(hit.distance, 3);
}

TEST(Collider3D, QuadMeshTextureCoordinates) {
    Collider3D quad = Collider3D::Mesh(Quad());
    // A triangle of -2 turns the index check off, as for the centre, which lies on the diagonal
    // both triangles share.
    struct Case { Vector2 at; Vector2 uv; int triangle; };
    for (const Case& c : std::vector<Case>{{{0, 0}, {0.5f, 0.5f}, -2},
                                           {{0.3f, -0.3f}, {0.8f, 0.2f}, 0},
                                           {{-0.3f, 0.3f}, {0.2f, 0.8f}, 1},
                                           {{-0.45f, -0.45f}, {0.05f, 0.05f}, 1},
                                           {{0.5f, 0.5f}, {1, 1}, -2}}) {
        RaycastHit hit;
        ASSERT_TRUE(Cast(quad, Matrix4x4::identity(), Ray({c.at.x, c.at.y, -5}, {0, 0, 1}), hit)) << c.at.x;
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(hit.distance, 5);
        ExpectNear(hit.normal, {0, 0, -1}, "quad normal");
        Vector3 w = hit.barycentricCoordinate;
        // The weights of the three corners add up to 1 wherever the hit is, on a shared edge as
        // well.
        EXPECT_NEAR(w.x + w.y + w.z, 1, 1e-5f);
        if (c.triangle >= 0) {
            EXPECT_EQ(hit.triangleIndex, c.triangle);
        }
    }
    RaycastHit hit;
    EXPECT_FALSE(Cast(quad, Matrix4x4::identity(), Ray({0.6f, 0, -5}, {0, 0, 1}), hit));   // beside it
    EXPECT_FALSE(Cast(quad, Matrix4x4::identity(), Ray({0, 0, 5}, {0, 0, -1}), hit));      // its back
    ASSERT_TRUE(Cast(quad, Matrix4x4::identity(), Ray({0, 0, 5}, {0, 0, -1}), hit, true));
    ExpectNear(hit.normal, {0, 0, 1}, "back face normal faces the ray");
    // Moved and scaled: the texture coordinate is still where the ray lands on it.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {2, 2, 1});
    ASSERT_TRUE(Cast(quad, m, Ray({1.5f, 1.5f, -5}, {0, 0, 1}), hit));
    // The matrix is undone first: (1.5 - 1) / 2 = 0.25 and (1.5 - 2) / 2 = -0.25 on the quad, and
    // adding 0.5 gives uv (0.75, 0.25).
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(hit.distance, 8);
    ExpectNear(hit.point, {1.5f, 1.5f, 3}, "moved point");
}

TEST(Collider3D, CubeMeshFaces) {
    Collider3D cube = Collider3D::Mesh(Cube());
    struct Case { Ray ray; Vector3 normal; Vector2 uv; int triangle; };
    // The first ray meets face 1 (-x), where u is z and v is y: uv is (0.2 + 0.5, 0.1 + 0.5) =
    // (0.7, 0.6). As uv.x is the larger, it is that face's first triangle, 2 * 1 = 2.
    for (const Case& c : std::vector<Case>{
             {Ray({-5, 0.1f, 0.2f}, {1, 0, 0}), {-1, 0, 0}, {0.7f, 0.6f}, 2},
             {Ray({5, 0.1f, 0.2f}, {-1, 0, 0}), {1, 0, 0}, {0.6f, 0.7f}, 1},
             {Ray({0.3f, 5, -0.1f}, {0, -1, 0}), {0, 1, 0}, {0.4f, 0.8f}, 5},
             {Ray({0.3f, -0.1f, -5}, {0, 0, 1}), {0, 0, -1}, {0.4f, 0.8f}, 11},
         }) {
        RaycastHit hit;
        ASSERT_TRUE(Cast(cube, Matrix4x4::identity(), c.ray, hit));
        ExpectNear(hit.normal, c.normal, "cube normal");
        EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f);
        EXPECT_EQ(hit.triangleIndex, c.triangle);
    }
    RaycastHit hit;
    EXPECT_FALSE(Cast(cube, Matrix4x4::identity(), Ray({0, 0, 0}, {1, 0, 0}), hit));   // inside: back faces only
    ASSERT_TRUE(Cast(cube, Matrix4x4::identity(), Ray({0, 0, 0}, {1, 0, 0}), hit, true));
    EXPECT_FLOAT_EQ(hit.distance, 0.5f);
    ExpectNear(hit.normal, {-1, 0, 0}, "inside normal faces the ray");
}

TEST(TriangleMesh, LargeMeshesUseATreeAndFindTheNearestLayer) {
    // Two 40 x 40 grids (6400 triangles) at z = 0 and z = 1, both facing -z, uv 0..1 across each.
    const int n = 40;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<int> tris;
    for (int layer = 0; layer < 2; ++layer) {
        int base = static_cast<int>(v.size());
        for (int y = 0; y <= n; ++y)
            for (int x = 0; x <= n; ++x) {
                v.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(layer)});
                // The second layer's uv.y is raised by 1, so a hit tells from its uv which layer
                // it is on.
                uv.push_back({static_cast<float>(x) / n, static_cast<float>(y) / n + static_cast<float>(layer)});
            }
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // i is the cell's lower left corner. A row holds n + 1 vertices, so i + n + 1 is
                // the one above it and i + n + 2 the upper right.
                int i = base + y * (n + 1) + x;
                for (int k : {i, i + n + 2, i + 1, i + n + 2, i, i + n + 1}) tris.push_back(k);
            }
    }
    TriangleMesh mesh(v, uv, tris);
    // Fails if this mesh was kept as a plain list, in which case the casts below would no longer
    // test the tree.
    EXPECT_TRUE(mesh.hasTree());
    EXPECT_EQ(mesh.triangleCount(), 2 * n * n * 2);
    for (int i = 0; i < 50; ++i) {
        // The integer division is meant: i gives 10 columns and 5 rows of start points, up to
        // about (35.5, 29.8) and so within the 40 x 40 grid.
        float x = 0.37f + static_cast<float>(i % 10) * 3.9f, y = 0.61f + static_cast<float>(i / 10) * 7.3f;
        TriangleHit hit;
        ASSERT_TRUE(mesh.Raycast({x, y, -5}, {0, 0, 1}, 100, false, hit)) << i;
        EXPECT_NEAR(hit.distance, 5, 1e-4f);
        EXPECT_NEAR(hit.uv.x, x / n, 1e-5f);
        EXPECT_NEAR(hit.uv.y, y / n, 1e-5f);
        // From above, through the back faces: the z = 1 layer comes first.
        ASSERT_TRUE(mesh.Raycast({x, y, 5}, {0, 0, -1}, 100, true, hit)) << i;
        EXPECT_NEAR(hit.distance, 4, 1e-4f);
        EXPECT_NEAR(hit.uv.y, y / n + 1, 1e-5f);
        // Both layers face -z, so from above, without back faces, neither can be hit.
        EXPECT_FALSE(mesh.Raycast({x, y, 5}, {0, 0, -1}, 100, false, hit));
    }
    TriangleHit hit;
    EXPECT_FALSE(mesh.Raycast({-1, -1, -5}, {0, 0, 1}, 100, false, hit));
    // A slanted ray along the grid.
    ASSERT_TRUE(mesh.Raycast({-10, 20.5f, -10}, Vector3(1, 0, 1), 100, false, hit));
    // From (-10, 20.5, -10) the ray goes up one in z for each one in x, so it reaches z = 0 at x =
    // 0, the very edge of the grid. Its direction is not of unit length.
    EXPECT_NEAR(hit.uv.x, 0, 1e-4f);
}

TEST(TriangleMesh, BadIndicesAreDroppedWithAnError) {
    LogCapture log;
    // Of the eight indices, (0, 2, 1) is a good triangle, (0, 1, 99) points past the three
    // vertices, and the last two do not fill a triangle. The latter two groups give one error
    // each.
    TriangleMesh mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {0, 2, 1, 0, 1, 99, 0, 1});
    EXPECT_EQ(mesh.triangleCount(), 1);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
    TriangleHit hit;
    ASSERT_TRUE(mesh.Raycast({0.2f, 0.2f, -1}, {0, 0, 1}, 10, false, hit));
    EXPECT_EQ(hit.uv, Vector2());   // no uvs given
}

TEST(Physics3DWorld, RaycastOrderMasksAndDisabled) {
    Physics3DWorld world;
    int a = world.Add(Collider3D::Box({}, {1, 1, 1}), Matrix4x4::Translate({0, 0, 10}), nullptr, 0);
    int b = world.Add(Collider3D::Sphere({}, 0.5f), Matrix4x4::Translate({0, 0, 4}), nullptr, 5);
    int c = world.Add(Collider3D::Mesh(Quad()), Matrix4x4::Translate({0, 0, 7}), nullptr, 9, true);
    auto hits = world.RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].id, b);
    EXPECT_EQ(hits[1].id, c);
    EXPECT_EQ(hits[2].id, a);
    // The ray goes through the quad's centre, and RaycastAll passes the mesh's texture coordinate
    // on.
    EXPECT_FLOAT_EQ(hits[1].textureCoord.x, 0.5f);
    RaycastHit hit;
    // The mask leaves out the sphere on layer 5, so the quad at z = 7 is the nearest hit; it is a
    // trigger, and drops out too when the setting below is switched off.
    ASSERT_TRUE(world.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100, hit, (1 << 0) | (1 << 9)));
    EXPECT_EQ(hit.id, c);
    world.queriesHitTriggers = false;
    ASSERT_TRUE(world.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100, hit, (1 << 0) | (1 << 9)));
    EXPECT_EQ(hit.id, a);
    world.SetEnabled(a, false);
    EXPECT_FALSE(world.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100, hit, (1 << 0) | (1 << 9)));
    // The sphere's surface is at 4 - 0.5 = 3.5, beyond the limit of 3. Moved to z = 2 it is met at
    // 1.5.
    EXPECT_FALSE(world.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 3, hit));
    world.SetTransform(b, Matrix4x4::Translate({0, 0, 2}));
    ASSERT_TRUE(world.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 3, hit));
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
}
