/*
 * Plays small color-by-number pictures on the headless host and checks how the number of parts
 * left to color drives the pencils. Tests that color parts build a picture with MakePicture, run
 * GetMatchingListFor, then call ColorPart, which sets the host's selected number and sends a touch
 * to the part. Results are read from Count, from each pencil's active state and from the names
 * published through the static paletteButtonName event. Other tests cover counts taken from a
 * store, the scaling of picked pencils, and the entry and exit animations.
 */
#include "coloring/color_by_number/ColoringCharacterHandler.h"

#include <gtest/gtest.h>
#include "engine/core/World.h"
#include "tests/coloring/color_by_number/NumberTapFixture.h"

namespace cbn_test {
namespace {

using N = ColorNames;

TEST_F(NumberTapTest, ThreePartsOfOneNumberHideItsPencilAtTheThirdAndRecordItOnce) {
    ColoringCharacterHandler* h = MakePicture({N::TWO, N::ONE, N::TWO, N::TWO}, {N::ONE, N::TWO}, {});
    EXPECT_EQ(h->Count(N::TWO), 3);
    EXPECT_EQ(h->Count(N::ONE), 1);
    std::vector<std::string> used;
    auto s = ColoringCharacterHandler::paletteButtonName.Add([&](const std::string& n) { used.push_back(n); });
    GetMatchingListFor(h);
    // Parts 0 and 2 both carry TWO, so its count goes from 3 to 1 and the pencil stays; part 3 is
    // the last TWO and takes it to 0.
    for (size_t i : {0u, 2u}) ColorPart(h, i);
    EXPECT_EQ(h->Count(N::TWO), 1);
    EXPECT_TRUE(Pencil(h, N::TWO)->activeSelf());
    ColorPart(h, 3);
    EXPECT_EQ(h->Count(N::TWO), 0);
    EXPECT_FALSE(Pencil(h, N::TWO)->activeSelf());
    EXPECT_TRUE(Pencil(h, N::ONE)->activeSelf());
    // Comparing the whole list also fails on a name published twice or for a number still in use.
    EXPECT_EQ(used, std::vector<std::string>{"PencilTWO"});
    // The event is static and the handler writes to a local vector by reference, so it is removed
    // before that vector goes out of scope.
    s.Remove();
}

// Pencils are found by their number: a palette that lacks a number or lists pencils out of order
// hides the right one, and a number without a pencil hides none.
TEST_F(NumberTapTest, PencilsAreFoundByTheirNumberNotTheirPlace) {
    struct Case { std::vector<N> pencils; size_t part; const char* hidden; };
    // Part 1 is TWO. In {TWO, THREE} its pencil is at index 0, where a lookup by place would hide
    // THREE; in {THREE, ONE, TWO} it is at index 2, where that lookup would hide ONE. Part 0 is
    // ONE, which the last palette lacks.
    for (const Case& c : {Case{{N::TWO, N::THREE}, 1, "TWO"}, Case{{N::THREE, N::ONE, N::TWO}, 1, "TWO"},
                          Case{{N::TWO, N::THREE}, 0, nullptr}}) {
        SCOPED_TRACE(c.part);
        ColoringCharacterHandler* h = MakePicture({N::ONE, N::TWO, N::THREE}, c.pencils, {});
        std::vector<std::string> used;
        auto s = ColoringCharacterHandler::paletteButtonName.Add([&](const std::string& n) { used.push_back(n); });
        GetMatchingListFor(h);
        ColorPart(h, c.part);
        for (N n : c.pencils) {
            const std::string name(ColorNameText(n));
            // c.hidden is tested first because a std::string must not be compared with a null
            // pointer.
            EXPECT_EQ(Pencil(h, n)->activeSelf(), !(c.hidden && name == c.hidden)) << name;
        }
        EXPECT_EQ(used, c.hidden ? std::vector<std::string>{std::string("Pencil") + c.hidden} : std::vector<std::string>{});
        s.Remove();
        engine::Destroy(h->entity());
        StepFrames(1);
    }
}

TEST_F(NumberTapTest, CountsComeFromTheRecordOrFromTheParts) {
    // The record (ONE 0, TWO 2) differs from what the parts give (ONE 2, TWO 1), so each expected
    // count shows its source. Index 0 belongs to ONE and index 1 to TWO.
    CharacterProgressStore::Counts done;
    done.paletteTapCounter[0] = 0;
    done.paletteTapCounter[1] = 2;
    done.colorCompleted = true;
    struct Case { std::optional<CharacterProgressStore::Counts> record; int one, two; bool over; };
    for (const Case& c : {Case{std::nullopt, 2, 1, false}, Case{done, 0, 2, true}}) {
        SCOPED_TRACE(c.over);
        Options o;
        o.store = true;
        o.record = c.record;
        ColoringCharacterHandler* h = MakePicture({N::ONE, N::TWO, N::ONE, N::None}, {N::ONE, N::TWO}, o);
        EXPECT_EQ(h->Count(N::ONE), c.one);
        EXPECT_EQ(h->Count(N::TWO), c.two);
        EXPECT_EQ(h->isGameOver, c.over);
        if (!c.record) {
            EXPECT_EQ(store->written.paletteTapCounter[0], 2);
            EXPECT_EQ(store->written.paletteTapCounter[1], 1);
        }
        h->InIt();  // again, as a delete does: the counts are not added to what they were
        EXPECT_EQ(h->Count(N::ONE), c.one);
        RunSeconds(0.3f);
        auto* palette = static_cast<engine::RectTransform*>(engine::FindEntity("Palette")->transform());
        EXPECT_EQ(palette->anchoredPosition(),
                  c.over ? ColoringCharacterHandler::PaletteOutPosition : engine::Vector2(0, 0));
        // The palette is looked up by name above, so this picture has to be gone before the next
        // case makes another "Palette".
        engine::Destroy(h->entity());
        StepFrames(1);
    }
}

TEST_F(NumberTapTest, PickingASecondPencilReturnsTheFirstWhileTheNewOneGrows) {
    ColoringCharacterHandler* h = MakePicture({N::ONE, N::TWO}, {N::ONE, N::TWO, N::THREE}, {});
    auto* one = Pencil(h, N::ONE)->GetComponent<ColorPaletteTap>();
    auto* two = Pencil(h, N::TWO)->GetComponent<ColorPaletteTap>();
    one->SelectCurrentColor();
    RunSeconds(1.5f);
    EXPECT_EQ(host->selected, N::ONE);
    EXPECT_NEAR(one->transform()->localScale().x, ColorPaletteTap::SelectedScale, 1e-4);
    two->SelectCurrentColor();
    RunSeconds(1.5f);
    EXPECT_EQ(host->selected, N::TWO);
    EXPECT_EQ(host->selectButtons, 2);
    EXPECT_NEAR(one->transform()->localScale().x, 1, 1e-4);
    EXPECT_NEAR(two->transform()->localScale().x, ColorPaletteTap::SelectedScale, 1e-4);
    EXPECT_NEAR(Pencil(h, N::THREE)->transform()->localScale().x, 1, 1e-4);
    EXPECT_FALSE(one->isSelected);
    EXPECT_TRUE(two->isSelected);
}

TEST_F(NumberTapTest, EntryGrowsInFromTheSideAndExitShrinksAwayAndDestroys) {
    ColoringCharacterHandler* h = MakePicture({N::ONE}, {N::ONE}, {});
    engine::Transform* t = h->transform();
    EXPECT_FLOAT_EQ(h->PlayEntryAnimation(-15.36f), 0.5f);
    EXPECT_EQ(t->position(), engine::Vector3(-15.36f, 0, 0));
    EXPECT_EQ(t->localScale(), engine::Vector3(0.01f, 0.01f, 0));
    RunSeconds(0.55f);
    EXPECT_NEAR(t->position().x, 0, 1e-4);
    EXPECT_NEAR(t->localScale().x, 1, 1e-4);
    // The Ref turns false once the entity is destroyed, so it can still be tested then; the raw
    // pointer t is read only while the picture lives.
    engine::Ref<engine::Entity> root = h->entity();
    EXPECT_FLOAT_EQ(h->PlayExitAnimation(15.36f), 0.5f);
    // 0.3 s falls inside the 0.5 s exit, so the picture is on its way but alive; the next 0.3 s
    // passes the end.
    RunSeconds(0.3f);
    ASSERT_TRUE(root);
    EXPECT_GT(t->position().x, 0);
    RunSeconds(0.3f);
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace cbn_test
