#include <vector>

#include "SceneTestUtil.h"
#include "engine/core/Log.h"
#include "engine/gfx/scene/SortingGroup.h"
#include "engine/gfx/scene/SpriteMask.h"

namespace scenetest {
namespace {

using SpriteRendererTest = SceneTest;

TEST_F(SpriteRendererTest, DrawsAtItsPlaceTintedByColor) {
    MakeCamera();
    SpriteRenderer* sr = MakeSprite({1, -1, 0}, White, 8, 4);
    sr->color = Color(1, 0.5f, 0, 1);
    Step();
    // Centre at pixel (42, 14); 8 x 4 pixels: x 38..45, y 12..15.
    const Color32 tinted{255, 128, 0, 255};
    EXPECT_EQ(Px(38, 12), tinted);
    EXPECT_EQ(Px(45, 15), tinted);
    EXPECT_EQ(Px(37, 12), Black);
    EXPECT_EQ(Px(46, 15), Black);
    EXPECT_EQ(Px(40, 11), Black);
    EXPECT_EQ(Px(40, 16), Black);
    EXPECT_EQ(sr->bounds().size(), Vector3(0.8f, 0.4f, 0));
}

TEST_F(SpriteRendererTest, FlipMirrorsAboutThePivot) {
    MakeCamera();
    // Left half red, right half green; the pivot is the left edge, so a flip swings it over.
    auto tex = Texture2D::Create(8, 4, TextureFormat::RGBA32, false);
    tex->filterMode = FilterMode::Point;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) tex->SetPixel32(x, y, x < 4 ? Red : Green);
    tex->Apply();
    Entity* e = Entity::Create("Flip");
    auto* sr = e->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(tex, Rect(0, 0, 8, 4), {0, 0}, 10);
    struct Case { bool flipX, flipY; int redX, greenX, y; };
    for (const Case& c : std::vector<Case>{{false, false, 33, 38, 25},
                                           {true, false, 30, 25, 25},
                                           {false, true, 33, 38, 22},
                                           {true, true, 30, 25, 22}}) {
        sr->flipX = c.flipX;
        sr->flipY = c.flipY;
        Step();
        EXPECT_EQ(Px(c.redX, c.y), Red) << c.flipX << c.flipY;
        EXPECT_EQ(Px(c.greenX, c.y), Green) << c.flipX << c.flipY;
    }
}

TEST_F(SpriteRendererTest, OverlapsSortByLayerThenOrderThenDistance) {
    MakeCamera();
    SortingLayer::Define("Front");
    SpriteRenderer* a = MakeSprite({0, 0, 0}, Red);
    SpriteRenderer* b = MakeSprite({0, 0, 0}, Green);
    struct Case { int orderA, orderB; const char* layerA; float zA; Color32 seen; };
    for (const Case& c : std::vector<Case>{
             {1, 0, "Default", 0, Red},      // higher order on top
             {0, 1, "Default", 0, Green},
             {0, 5, "Front", 0, Red},        // a later layer beats any order
             {0, 0, "Default", 1, Green},    // same layer and order: the nearer one on top
             {0, 0, "Default", -1, Red}}) {
        a->sortingOrder = c.orderA;
        b->sortingOrder = c.orderB;
        a->SetSortingLayerName(c.layerA);
        a->transform()->SetPosition({0, 0, c.zA});
        Step();
        EXPECT_EQ(Px(32, 24), c.seen) << c.orderA << " " << c.orderB << " " << c.layerA << " " << c.zA;
    }
    EXPECT_EQ(a->sortingLayerName(), "Default");
    LogCapture logs;
    a->SetSortingLayerName("Nope");
    EXPECT_TRUE(logs.Contains("unknown sorting layer"));
    EXPECT_EQ(a->sortingLayerID(), SortingLayer::DefaultID);
}

TEST_F(SpriteRendererTest, ASortingGroupDrawsItsRenderersAsOneUnit) {
    MakeCamera();
    const Color32 Yellow{255, 255, 0, 255};
    // Two characters over each other: a of a red body with a yellow spot on it, b of one green
    // body whose own order alone would put it over all of a.
    auto character = [&](const char* name, std::vector<std::pair<Color32, int>> parts, int size) {
        Entity* root = Entity::Create(name);
        auto* group = root->AddComponent<SortingGroup>();
        for (auto [colour, order] : parts) {
            SpriteRenderer* sr = MakeSprite({0, 0, 0}, colour, size, size);
            sr->sortingOrder = order;
            sr->transform()->SetParent(root->transform());
            size = 2;
        }
        return group;
    };
    SortingGroup* a = character("A", {{Red, 10}, {Yellow, 11}}, 8);
    SortingGroup* b = character("B", {{Green, 50}}, 8);
    struct Case { int orderA, orderB; bool grouped; Color32 spot, body; };
    for (const Case& c : std::vector<Case>{{1, 0, true, Yellow, Red},     // a over b, its spot over its body
                                           {0, 1, true, Green, Green},    // b over all of a
                                           {1, 0, false, Green, Green}})  // no groups: by the parts' own orders
    {
        a->sortingOrder = c.orderA;
        b->sortingOrder = c.orderB;
        a->SetEnabled(c.grouped);
        b->SetEnabled(c.grouped);
        Step();
        EXPECT_EQ(Px(32, 24), c.spot) << c.orderA << " " << c.orderB << " " << c.grouped;
        EXPECT_EQ(Px(29, 24), c.body) << c.orderA << " " << c.orderB << " " << c.grouped;
    }
}

TEST_F(SpriteRendererTest, SpritesSharingATextureKeepTheirOrder) {
    // a, c and d share a sprite; b, between a and c in order, has its own. c and d are neighbours
    // in order, so they draw in one call.
    MakeCamera();
    SpritePtr shared = SolidSprite(White);
    auto make = [&](SpritePtr sp, Color tint, int order, float x) {
        SpriteRenderer* sr = MakeSprite({x, 0, 0}, White);
        sr->sprite = std::move(sp);
        sr->color = tint;
        sr->sortingOrder = order;
        return sr;
    };
    make(shared, Color::red(), 0, 0);
    make(SolidSprite(Green), Color::white(), 1, 0.4f);
    make(shared, Color::blue(), 2, 0.8f);
    make(shared, Color(1, 1, 0, 1), 3, 1.2f);
    Step();
    EXPECT_EQ(Px(30, 24), Red);
    EXPECT_EQ(Px(34, 24), Green) << "b covers a";
    EXPECT_EQ(Px(38, 24), Blue) << "c covers b";
    EXPECT_EQ(Px(42, 24), Color32(255, 255, 0, 255)) << "d covers c";
}

TEST_F(SpriteRendererTest, SortingLayersCanBeReordered) {
    int bg = SortingLayer::Define("Background");
    SortingLayer::SetOrder({"Background", "Default"});
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(bg), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(SortingLayer::DefaultID), 1);
    EXPECT_EQ(SortingLayer::Define("Background"), bg);
    EXPECT_EQ(SortingLayer::NameToID("Missing"), -1);
}

TEST_F(SpriteRendererTest, MaskedSpritesShowInsideOrOutsideTheMask) {
    MakeCamera();
    // A 2 x 2 unit red square under a mask covering its left half.
    SpriteRenderer* sr = MakeSprite({0, 0, 0}, Red, 20, 20);
    Entity* m = Entity::Create("Mask");
    m->transform()->SetPosition({-0.5f, 0, 0});
    auto* mask = m->AddComponent<SpriteMask>();
    mask->sprite = SolidSprite(White, 10, 20);
    struct Case { SpriteMaskInteraction mode; bool left, right; };
    raster::ResetCounters();
    for (const Case& c : std::vector<Case>{{SpriteMaskInteraction::None, true, true},
                                           {SpriteMaskInteraction::VisibleInsideMask, true, false},
                                           {SpriteMaskInteraction::VisibleOutsideMask, false, true}}) {
        sr->maskInteraction = c.mode;
        Step();
        EXPECT_EQ(Px(25, 24) == Red, c.left) << static_cast<int>(c.mode);
        EXPECT_EQ(Px(38, 24) == Red, c.right) << static_cast<int>(c.mode);
        EXPECT_EQ(Px(50, 24), Black) << "the mask itself draws nothing";
    }
    // Three frames of the two-triangle sprite, all on the fast spans; only the mask's own shape
    // (two triangles, for the two masked frames) takes the per-pixel path.
    EXPECT_EQ(raster::GetCounters().fastTriangles, 6);
    EXPECT_EQ(raster::GetCounters().genericTriangles, 4);
    // A custom range that leaves the sprite's order out: no mask applies, so inside shows nothing.
    sr->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = 5;
    mask->frontSortingOrder = 10;
    Step();
    EXPECT_EQ(Px(25, 24), Black);
    sr->sortingOrder = 7;
    Step();
    EXPECT_EQ(Px(25, 24), Red);
    EXPECT_EQ(Px(38, 24), Black);
}

TEST_F(SpriteRendererTest, MaskCutsAtAlphaCutoff) {
    MakeCamera();
    SpriteRenderer* sr = MakeSprite({0, 0, 0}, Green, 20, 20);
    sr->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto* mask = Entity::Create("Mask")->AddComponent<SpriteMask>();
    mask->sprite = SolidSprite({255, 255, 255, 100}, 20, 20);  // alpha 0.39
    struct Case { float cutoff; bool shown; };
    for (const Case& c : std::vector<Case>{{0.2f, true}, {0.5f, false}}) {
        mask->alphaCutoff = c.cutoff;
        Step();
        EXPECT_EQ(Px(32, 24) == Green, c.shown) << c.cutoff;
    }
}

TEST_F(SpriteRendererTest, MaterialInstanceLeavesTheSharedOneAlone) {
    MakeCamera();
    SpriteRenderer* a = MakeSprite({-1.5f, 0, 0}, White);
    SpriteRenderer* b = MakeSprite({1.5f, 0, 0}, White);
    a->material()->SetColor(Color::blue());
    Step();
    EXPECT_EQ(Px(17, 24), Blue);
    EXPECT_EQ(Px(47, 24), White);
    EXPECT_EQ(b->sharedMaterial(), SpriteRenderer::defaultMaterial());
    EXPECT_NE(a->sharedMaterial(), SpriteRenderer::defaultMaterial());
}

TEST_F(SpriteRendererTest, InstantiatedSpriteDrawsLikeTheOriginal) {
    MakeCamera();
    SpriteRenderer* sr = MakeSprite({-1.5f, 0, 0}, Red);
    sr->sortingOrder = 3;
    Entity* copy = Instantiate(sr->entity());
    copy->transform()->SetPosition({1.5f, 0, 0});
    auto* c = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sortingOrder, 3);
    Step();
    EXPECT_EQ(Px(17, 24), Red);
    EXPECT_EQ(Px(47, 24), Red);
}

}  // namespace
}  // namespace scenetest
