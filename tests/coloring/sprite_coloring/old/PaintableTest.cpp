/*
 * Follows a paintable part through its setup, its destruction and its response to a press. Setup
 * runs when the component becomes active and makes the collider, the companion components, the
 * buffer and the material. Tests that change a field used by setup therefore build the entity
 * inactive, set the field and then activate it.
 */
#include "OldPaintFixture.h"
#include "coloring/sprite_coloring/old/LayerHandler.h"
#include "coloring/sprite_coloring/old/SaveLoad.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/PointerEventData.h"

namespace old_paint_test {
namespace {

using PaintableTest = OldPaintTest;

TEST_F(PaintableTest, SetupKeepsAHandMadeColliderElseFitsOneToTheSprite) {
    Entity* e = Entity::Create("Hand");
    e->AddComponent<SpriteRenderer>()->sprite = SolidSprite(40, 20, {255, 255, 255, 255}, 10, "hand");
    // The collider has to exist before Paintable is added, because setup runs inside that
    // AddComponent call and would otherwise fit one of its own.
    auto* own = e->AddComponent<PolygonCollider2D>();
    own->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    auto* hand = e->AddComponent<Paintable>();
    EXPECT_EQ(hand->PolyCollider().get(), own);
    EXPECT_EQ(e->GetComponents<PolygonCollider2D>().size(), 1u);

    ASSERT_TRUE(a->PolyCollider());
    const std::vector<Vector2> fitted = a->PolyCollider()->points();
    // A 40 x 20 sprite at 10 pixels per unit is 4 x 2 units, so the four corners lie at x = ±2 and
    // y = ±1 around the centre.
    ASSERT_EQ(fitted.size(), 4u);
    for (Vector2 p : fitted) {
        EXPECT_NEAR(std::abs(p.x), 2, 1e-4f);
        EXPECT_NEAR(std::abs(p.y), 1, 1e-4f);
    }
    EXPECT_NE(a->GetSaveLoad(), nullptr);
    EXPECT_NE(a->GetComponent<LayerHandler>(), nullptr);
    EXPECT_EQ(a->Buffer()->width(), 40);
    EXPECT_EQ(a->Mat()->GetTexture("_OverlayTex"), a->Buffer());
}

// Ownership rule: the part's buffer and material copy go with it, while the sprite's texture and
// the initial texture belong to content and may be shared with other parts.
TEST_F(PaintableTest, DestroyedItReleasesOnlyWhatItMade) {
    const TexturePtr shared = SolidTexture(40, 20, {0, 0, 255, 255});
    auto makeWithTexture = [&](const char* name) {
        Entity* e = Entity::Create(name);
        // Kept inactive until useTexture and initTexture are set, since activation is what reads
        // them.
        e->SetActive(false);
        e->AddComponent<SpriteRenderer>()->sprite = SolidSprite(40, 20, {255, 255, 255, 255}, 10, name);
        auto* p = e->AddComponent<Paintable>();
        p->useTexture = true;
        p->initTexture = shared;
        e->SetActive(true);
        return p;
    };
    Paintable* first = makeWithTexture("First");
    Paintable* second = makeWithTexture("Second");
    const TexturePtr spriteTexture = first->Sprite()->texture();
    // A strong reference, so the object can still be asked whether it was released. The material
    // is held weakly instead, because there the test is that nobody owns it any more.
    const RenderTexturePtr buffer = first->Buffer();
    const std::weak_ptr<Material> mat = first->Mat();
    SpriteRenderer* otherRenderer = second->Renderer();

    DestroyImmediate(first);
    StepFrames(1);
    EXPECT_TRUE(buffer->wasReleased()) << "its buffer is released";
    EXPECT_TRUE(mat.expired()) << "its material copy is gone";
    EXPECT_EQ(shared->GetPixel32(3, 3), Color32(0, 0, 255, 255)) << "the content texture it was given stays";
    EXPECT_EQ(spriteTexture->GetPixel32(3, 3), Color32(255, 255, 255, 255));

    // Clearing redraws the initial texture, so blue pixels here prove that the shared texture
    // still works.
    second->ClearBuffer();  // another part showing the same texture goes on using it
    EXPECT_EQ(Pixel(*second->Buffer(), 3, 3), Color32(0, 0, 255, 255));
    EXPECT_EQ(otherRenderer->sharedMaterial(), second->Mat());
}

// The size is the sprite texture's scaled by texScale, so without a texture or with a scale of 0
// or -2 there is no valid size.
TEST_F(PaintableTest, NothingToSizeTheBufferByLeavesThePartWithoutOne) {
    // No sprite texture, or a texScale that is not positive: logged, and no buffer or material.
    struct Case {
        const char* name;
        bool sprite;
        int texScale;
    } cases[] = {{"NoSprite", false, 1}, {"ZeroScale", true, 0}, {"NegativeScale", true, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity* e = Entity::Create(c.name);
        e->SetActive(false);
        auto* r = e->AddComponent<SpriteRenderer>();
        if (c.sprite) r->sprite = SolidSprite(40, 20, {255, 255, 255, 255}, 10, c.name);
        auto* p = e->AddComponent<Paintable>();
        p->texScale = c.texScale;
        // Starts before activation, because the message is logged during setup.
        LogCapture log;
        e->SetActive(true);
        EXPECT_EQ(log.Count("has no sprite texture to size its buffer"), 1);
        EXPECT_EQ(p->Buffer(), nullptr);
        EXPECT_EQ(p->Mat(), nullptr);
        EXPECT_NE(p->PolyCollider(), nullptr) << "the collider and companions are still made";
        EXPECT_NE(p->GetSaveLoad(), nullptr);
    }
}

// Calls the handlers directly. A press sets z to -1 and a release sets it to 0, leaving x and y
// alone; the starting z of 3 shows that the old value is not restored.
TEST_F(PaintableTest, APressedPartComesForwardAndGoesBackToZero) {
    a->transform()->SetPosition({2, 1, 3});
    auto* layer = a->GetComponent<LayerHandler>();
    PointerEventData e;
    layer->OnPointerDown(e);
    EXPECT_EQ(a->transform()->position(), Vector3(2, 1, -1));
    layer->OnPointerUp(e);
    EXPECT_EQ(a->transform()->position(), Vector3(2, 1, 0)) << "0, whatever its z was before";
}

}  // namespace
}  // namespace old_paint_test
