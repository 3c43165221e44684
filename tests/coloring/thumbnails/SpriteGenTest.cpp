/*
 * Checks how SpriteGen makes shadows: GenerateMask goes through Obj, hangs a darkened copy under
 * each object that has a sprite renderer, and picks the copy's sprite from sprites by name. The
 * copies are kept in GeneratedSprite, which ClearPrev empties along with the children in the
 * scene.
 */
#include "coloring/thumbnails/SpriteGen.h"
#include "ThumbnailsFixture.h"
#include "engine/core/World.h"
#include "engine/paint/PaintManager.h"

namespace thumbnails_test {
namespace {

using ColoringGames::SpriteGen;

class SpriteGenTest : public ThumbnailsTest {};

TEST_F(SpriteGenTest, EachSourceGetsOneDarkCopyBelowItAndAgainReplacesThem) {
    auto* gen = engine::Entity::Create("SpriteGen")->AddComponent<SpriteGen>();
    gen->sprites = {SolidSprite({0, 0, 0, 255}, 8, "leaf"), SolidSprite({0, 0, 0, 255}, 8, "sun")};
    engine::SpriteRenderer* leaf = Square({20, 200, 20, 255}, 1, 0);
    // The source is matched by its sprite's name, so this one gets sprites[1], neither the first
    // in the list nor the one called "leaf".
    leaf->sprite->name = "sun";
    leaf->sortingOrder = 4;
    // A scale other than one shows that the copy keeps local scale one and takes its size from the
    // parent.
    leaf->transform()->SetLocalScale({2, 2, 1});
    leaf->entity()->AddComponent<engine::PaintManager>();
    engine::SpriteRenderer* stone = Square({90, 90, 90, 255}, -1, 0);
    stone->sprite->name = "stone";  // no shadow sprite of that name
    // The entity without a renderer is passed over, so three objects give two copies.
    gen->Obj = {leaf->entity(), stone->entity(), engine::Entity::Create("NoRenderer")};

    // No frame is stepped between the rounds, so the old copies have to be detached at once and
    // not at the end of a frame.
    for (int round = 0; round < 2; ++round) {
        gen->GenerateMask();
        ASSERT_EQ(gen->GeneratedSprite.size(), 2u);
        ASSERT_EQ(leaf->transform()->childCount(), 1) << "the copies of the round before are gone";
        engine::Entity* shadow = gen->GeneratedSprite[0].get();
        EXPECT_EQ(shadow->transform()->parent(), leaf->transform());
        EXPECT_EQ(shadow->transform()->localPosition(), engine::Vector3(-0.05f, -0.05f, 0));
        EXPECT_EQ(shadow->transform()->localScale(), engine::Vector3::one());
        auto* r = shadow->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(r->sprite, gen->sprites[1]);
        // One below the source's 4, which puts the shadow behind it.
        EXPECT_EQ(r->sortingOrder, 3);
        EXPECT_EQ(engine::Color32(r->color), engine::Color32(0, 0, 0, 128));
        EXPECT_EQ(shadow->GetComponent<engine::PaintManager>(), nullptr);
        EXPECT_NE(leaf->entity()->GetComponent<engine::PaintManager>(), nullptr);
        // An unmatched name still yields a copy, with no sprite to draw, so the list stays in step
        // with the sources that have renderers.
        EXPECT_EQ(gen->GeneratedSprite[1]->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
    }
    gen->ClearPrev();
    EXPECT_TRUE(gen->GeneratedSprite.empty());
    EXPECT_EQ(leaf->transform()->childCount(), 0);
}

}  // namespace
}  // namespace thumbnails_test
