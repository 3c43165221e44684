/*
 * Exercises the 3D colliders as components, through Physics::Raycast and RaycastAll. The first
 * test lines up three colliders along +z and takes them out of play one after another, by mask,
 * disabling, deactivation and destruction, so each step relies on the state left by the one
 * before. The second gives a mesh collider a two-triangle quad and checks which triangle a ray
 * meets and the texture coordinate at that spot.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "PhysicsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using physics_test::ComponentTest;

namespace {

template <class C>
C* Make(const char* name, Vector3 position, int layer = 0) {
    Entity* e = Entity::Create(name);
    e->layer = layer;
    e->transform()->SetPosition(position);
    return e->AddComponent<C>();
}

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider ? h.collider->name() : "?");
    return out;
}

// A quad of side 2 in the xy plane facing -z, uv 0..1 across it; the shape a render mesh gives.
struct QuadMesh {
    // Corners go round from the lower left. Triangle 0 (0, 2, 1) is the lower right half and
    // triangle 1 (0, 3, 2) the upper left one; reversing an index order would turn that half to
    // face +z.
    std::vector<Vector3> vertices() const { return {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}; }
    std::vector<Vector2> uv() const { return {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; }
    std::vector<int> triangles() const { return {0, 2, 1, 0, 3, 2}; }
};

}  // namespace

TEST_F(ComponentTest, Raycast3DOrderMasksAndDisabled) {
    auto* near = Make<BoxCollider>("Near", {0, 0, 3});
    auto* mid = Make<SphereCollider>("Mid", {0, 0, 6}, 4);
    auto* far = Make<BoxCollider>("Far", {0, 0, 9}, 2);
    (void)far;
    Ray ray({0, 0, 0}, {0, 0, 1});
    struct Case { int32_t mask; std::vector<std::string> want; };
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, {"Near", "Mid"}},
        {Physics::AllLayers, {"Near", "Mid", "Far"}},
        {1 << 4, {"Mid"}},
        {0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(Physics::RaycastAll(ray, 100, c.mask)), c.want) << c.mask;

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, near);
    // Near is a unit box centred at z = 3, so its face is at 2.5. That is also why the ray of
    // length 2 below finds nothing.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(ray, 2.0f));

    near->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, mid);
    // With Near disabled, the next surface is Mid's at 6 - 0.5 = 5.5.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    mid->SetRadius(1);
    mid->transform()->SetLocalScale({2, 2, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Radius 1 times scale 2 is 2, so the sphere's surface comes forward to 6 - 2 = 4.
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    near->SetEnabled(true);
    near->entity()->SetActive(false);
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"Mid"}));
    Destroy(mid->entity());
    Frames(1);
    // Near is inactive, Mid is destroyed and Far is on a layer outside the default mask, so
    // nothing is left to hit.
    EXPECT_FALSE(Physics::Raycast(ray));
    // The one collider counted is Far: an inactive collider is not counted, while a masked one is.
    EXPECT_EQ(Physics::colliderCount(), 1);
}

TEST_F(ComponentTest, MeshColliderGivesTriangleAndTextureCoordinate) {
    auto* quad = Make<MeshCollider>("Quad", {0, 0, 5});
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1})));   // no mesh yet
    quad->SetMeshFrom(QuadMesh{});
    quad->transform()->SetLocalScale({2, 2, 2});
    struct Case { Vector2 at; int triangle; Vector2 uv; };
    const Case cases[] = {
        {{1, -1}, 0, {0.75f, 0.25f}},
        {{-1, 1}, 1, {0.25f, 0.75f}},
        {{-1.9f, -1.5f}, 1, {0.025f, 0.125f}},
    };
    // Scale 2 makes the quad span -2 to 2, so uv is the world position / 4 + 0.5. For (1, -1) that
    // gives (0.75, 0.25), which is below the diagonal and so in triangle 0.
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray({c.at.x, c.at.y, 0}, {0, 0, 1}), hit)) << c.at.x << "," << c.at.y;
        EXPECT_EQ(hit.collider, quad);
        EXPECT_EQ(hit.triangleIndex, c.triangle);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4f);
        EXPECT_NEAR(hit.distance, 5, 1e-4f);
        EXPECT_NEAR(hit.point.x, c.at.x, 1e-4f);
    }
    EXPECT_FALSE(Physics::Raycast(Ray({2.5f, 0, 0}, {0, 0, 1})));   // off the scaled quad
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 10}, {0, 0, -1})));    // its back face
}
