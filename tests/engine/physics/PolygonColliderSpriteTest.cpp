// Polygon colliders shaped from their sprite's alpha: taps reach only the part under them.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "PhysicsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;
using physics_test::ComponentTest;

namespace {

// The page: 'A' and 'B' are two parts, 'x' the line between them, '.' outside. Each part's sprite
// is the page with only its own pixels opaque, as the coloring template cuts them.
const std::vector<std::string> Page = {
    "AAAAAAA",
    "Axxxxx.",
    "AxBBBx.",
    "Axxxxx.",
    "AAAAAAA",
};

SpritePtr PartSprite(char part, float ppu = 1) {
    const int w = static_cast<int>(Page[0].size()), h = static_cast<int>(Page.size());
    auto t = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
            t->SetPixel32(x, h - 1 - r, Color32(255, 255, 255, Page[static_cast<size_t>(r)][static_cast<size_t>(x)] == part ? 255 : 0));
    return Sprite::Create(t, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f}, ppu);
}

PolygonCollider2D* MakePart(const std::string& name, SpritePtr sprite) {
    Entity* e = Entity::Create(name);
    e->AddComponent<SpriteRenderer>()->sprite = std::move(sprite);
    return e->AddComponent<PolygonCollider2D>();
}

std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (auto* c : found) out.push_back(c->name());
    return out;
}

}  // namespace

TEST_F(ComponentTest, SpriteShapedCollidersKeepNeighbouringPartsApart) {
    MakePart("A", PartSprite('A'));
    MakePart("B", PartSprite('B'));
    Frames(1);
    // The page is 7 x 5 units around the origin: pixel (x, y) has its centre at (x - 3, y - 2).
    struct Case { Vector2 p; std::vector<std::string> hits; };
    for (const Case& c : std::vector<Case>{
             {{0, 0}, {"B"}},            // inside the C's mouth, within A's hull
             {{-3, 0}, {"A"}},
             {{0, 2}, {"A"}},
             {{-2, 0}, {}},              // the line
             {{0, 1}, {}},
             {{3, 0}, {}},               // outside, where a hull of A would reach
             {{-1.45f, 0.45f}, {"B"}},   // just inside B's edge at x = -1.5
             {{-1.55f, 0.45f}, {}},
         })
        EXPECT_EQ(Names(Physics2D::OverlapPointAll(c.p)), c.hits) << c.p.x << "," << c.p.y;
}

TEST_F(ComponentTest, SpriteShapedColliderFollowsPivotUnitsAndHoles) {
    auto t = Texture2D::Create(6, 6, TextureFormat::RGBA32, false);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool ring = x >= 1 && x <= 4 && y >= 1 && y <= 4 && !(x >= 2 && x <= 3 && y >= 2 && y <= 3);
            t->SetPixel32(x, y, Color32(0, 0, 0, ring ? 255 : 0));
        }
    // The sprite is the rect (1, 1, 4, 4) of the texture, pivot at its bottom-left, 2 pixels a unit.
    auto* ring = MakePart("Ring", Sprite::Create(t, Rect(1, 1, 4, 4), {0, 0}, 2));
    ASSERT_EQ(ring->pathCount(), 2);
    EXPECT_EQ(ring->GetPath(0), (std::vector<Vector2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    EXPECT_EQ(ring->GetPath(1), (std::vector<Vector2>{{0.5f, 0.5f}, {0.5f, 1.5f}, {1.5f, 1.5f}, {1.5f, 0.5f}}));
    ring->transform()->SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_TRUE(ring->OverlapPoint({10.25f, 1}));
    EXPECT_FALSE(ring->OverlapPoint({11, 1})) << "the hole";
    EXPECT_FALSE(ring->OverlapPoint({12.25f, 1}));

    // Without a sprite it stays the unit square; a clone keeps the paths it was given.
    auto* plain = Entity::Create("Plain")->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(plain->GetPath(0), (std::vector<Vector2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}));
    ring->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    Entity* copy = Instantiate(ring->entity());
    auto* copied = copy->GetComponent<PolygonCollider2D>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->pathCount(), 1);
    EXPECT_EQ(copied->GetPath(0), ring->GetPath(0));
}
