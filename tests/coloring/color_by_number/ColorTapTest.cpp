/*
 * Taps the parts of small number pictures and checks when a press counts as a click, whether the
 * picked number lets the part be colored, and what a correct tap changes. NumberTapFixture.h
 * supplies the picture builder, the frame stepping and the host that holds the picked number.
 * Tests that tap a part first call GetMatchingListFor, which hides the uncolored parts, so a
 * part's alpha rising from 0 to 1 shows that it was colored. Pictures built inside a loop are
 * destroyed at the end of each round.
 */
#include "coloring/color_by_number/ColorTap.h"

#include <gtest/gtest.h>
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/PointerEventData.h"
#include "tests/coloring/color_by_number/NumberTapFixture.h"

namespace cbn_test {
namespace {

using CopyandColor::Scripts::ClickHandler;

// These three helpers read a part without null checks: it needs a SpriteRenderer, a Collider2D and
// its number label as child 0.
float Alpha(const ColorTap* part) { return part->GetComponent<engine::SpriteRenderer>()->color.a; }
bool Tappable(const ColorTap* part) { return part->GetComponent<engine::Collider2D>()->enabled(); }
bool LabelShown(const ColorTap* part) { return part->transform()->GetChild(0)->entity()->activeSelf(); }

TEST_F(NumberTapTest, APressRaisesOneClickAtTheNextFrameStepUnlessReleasedBeforeIt) {
    // Holding for 1 frame or for 5 gives one click, so a long press does not repeat. With
    // framesHeld 0 the release comes before any step and cancels the click.
    struct Case { int framesHeld; bool releasedBeforeStep; int clicks; };
    for (const Case& c : {Case{1, false, 1}, Case{5, false, 1}, Case{0, true, 0}}) {
        SCOPED_TRACE(c.framesHeld);
        auto* click = engine::Entity::Create("Tap")->AddComponent<ClickHandler>();
        StepFrames(1);
        int clicks = 0;
        engine::Entity* clicked = nullptr;
        click->OnClick.Add([&](engine::Entity* e) { ++clicks, clicked = e; });
        engine::PointerEventData e;
        click->OnPointerDown(e);
        if (c.releasedBeforeStep) click->OnPointerUp(e);
        StepFrames(c.framesHeld);
        // In the third case this is a second release with no press open, and it must not raise a
        // click either.
        click->OnPointerUp(e);
        // Two more frames would expose a late or doubled click before the count is read.
        StepFrames(2);
        EXPECT_EQ(clicks, c.clicks);
        if (c.clicks) {
            EXPECT_EQ(clicked, click->entity());
        }
    }
}

TEST_F(NumberTapTest, ATapIsJudgedByThePickedNumber) {
    struct Case { ColorNames picked; bool colors; };
    // FOUR is in the palette but is not the part's number, None stands for no pick, and only TWO
    // matches.
    for (const Case& c : {Case{ColorNames::FOUR, false}, Case{ColorNames::None, false}, Case{ColorNames::TWO, true}}) {
        SCOPED_TRACE(ColorNameText(c.picked));
        // The first list numbers the parts and the second the palette pencils, so this picture has
        // one part and two pencils.
        ColoringCharacterHandler* h = MakePicture({ColorNames::TWO}, {ColorNames::TWO, ColorNames::FOUR}, {});
        ColorTap* part = Part(h, 0);
        std::vector<std::string> named;
        std::vector<ColorNames> counted;
        auto s1 = ColorTap::coloredPartName.Add([&](const std::string& n) { named.push_back(n); });
        auto s2 = ColorTap::paletteCounter.Add([&](ColorNames n) { counted.push_back(n); });
        GetMatchingListFor(h);
        host->selected = c.picked;
        TapPart(part);
        // The fade takes about a second, so 1.1 seconds lets alpha reach exactly 1 before it is
        // compared.
        RunSeconds(1.1f);
        EXPECT_EQ(part->isColored, c.colors);
        EXPECT_EQ(Tappable(part), !c.colors);
        EXPECT_EQ(LabelShown(part), !c.colors);
        EXPECT_FLOAT_EQ(Alpha(part), c.colors ? 1.0f : 0.0f);
        EXPECT_EQ(host->counter, c.colors ? 1 : 0);
        EXPECT_EQ(host->colorTaps, c.colors ? 1 : 0);
        EXPECT_EQ(named, c.colors ? std::vector<std::string>{"Part0"} : std::vector<std::string>{});
        EXPECT_EQ(counted, c.colors ? std::vector<ColorNames>{ColorNames::TWO} : std::vector<ColorNames>{});
        // Count falls as parts are colored: the only TWO goes from 1 to 0, while a wrong pick
        // leaves it at 1.
        EXPECT_EQ(h->Count(ColorNames::TWO), c.colors ? 0 : 1);
        // Both events are static and the handlers capture this round's vectors by reference, so
        // they must be removed before those vectors go out of scope.
        s1.Remove();
        s2.Remove();
        engine::Destroy(h->entity());
        StepFrames(1);
    }
}

// The fade drives the renderer's own colour, so it ends fully coloured whether or not the part
// has an overlay, and the overlay's material is the renderer's own instance, not a copy beside it.
TEST_F(NumberTapTest, TheFadeEndsFullyColouredOnTheRenderersOwnMaterial) {
    for (bool overlays : {true, false}) {
        SCOPED_TRACE(overlays);
        Options o;
        o.overlays = overlays;
        ColoringCharacterHandler* h = MakePicture({ColorNames::ONE}, {ColorNames::ONE}, o);
        ColorTap* part = Part(h, 0);
        GetMatchingListFor(h);
        ColorPart(h, 0);
        // Right after the tap the fade has started but is still under 0.3, which rules out a jump
        // straight to full colour.
        EXPECT_GT(Alpha(part), 0.0f);
        EXPECT_LT(Alpha(part), 0.3f);
        RunSeconds(0.45f);
        // Halfway through, at about 0.45 seconds, alpha is near 0.5; the next 0.6 seconds carry it
        // past the end.
        EXPECT_NEAR(Alpha(part), 0.5f, 0.1f);
        RunSeconds(0.6f);
        EXPECT_FLOAT_EQ(Alpha(part), 1.0f);
        auto* renderer = part->GetComponent<engine::SpriteRenderer>();
        if (overlays) {
            auto* overlay = part->GetComponent<TapPaintable>();
            // Compares pointers, so an equal copy of the material would fail.
            EXPECT_EQ(renderer->material(), overlay->Mat().get());
            EXPECT_FALSE(overlay->Pending()) << "the brush texture is set at the next frame step";
        }
        engine::Destroy(h->entity());
        StepFrames(1);
    }
}

TEST_F(NumberTapTest, OnlyTheFirstCorrectTapEverWritesTheTutorialFlag) {
    ColoringCharacterHandler* h = MakePicture({ColorNames::ONE, ColorNames::ONE, ColorNames::TWO}, {ColorNames::ONE}, {});
    GetMatchingListFor(h);
    host->selected = ColorNames::TWO;
    TapPart(Part(h, 0));  // wrong
    EXPECT_FALSE(engine::Prefs::HasKey(ColorTap::TutorialKey));
    ColorPart(h, 0);
    EXPECT_EQ(engine::Prefs::GetInt(ColorTap::TutorialKey), 1);
    // The 7 differs from the 1 the first correct tap writes, so a second write would show as 1.
    engine::Prefs::SetInt(ColorTap::TutorialKey, 7);  // what a later visit finds is left alone
    ColorPart(h, 1);
    EXPECT_EQ(engine::Prefs::GetInt(ColorTap::TutorialKey), 7);
}

// A part the progress record restores as colored stays shown when the host hides the parts to
// color; the rest are hidden, and the pencils and every part are listed.
TEST_F(NumberTapTest, MatchingHidesOnlyThePartsStillToColor) {
    ColoringCharacterHandler* h =
        MakePicture({ColorNames::ONE, ColorNames::TWO, ColorNames::TWO}, {ColorNames::ONE, ColorNames::TWO}, {});
    // Must come before GetMatchingList, which decides by the colored state which parts to hide.
    Part(h, 1)->RestoreColored();
    std::vector<engine::Ref<engine::Entity>> match2;
    std::vector<engine::Ref<ColorPaletteTap>> pensils;
    // The result is 3, the number of parts, colored one included; it is neither the 2 still to
    // color nor the 5 entries of both lists.
    EXPECT_EQ(ColorTap::GetMatchingList(*host->entity(), match2, pensils), 3);
    EXPECT_EQ(match2.size(), 3u);
    EXPECT_EQ(pensils.size(), 2u);
    EXPECT_FLOAT_EQ(Alpha(Part(h, 0)), 0.0f);
    // No frame is stepped after the restore, so the restored part is at full alpha without a fade.
    EXPECT_FLOAT_EQ(Alpha(Part(h, 1)), 1.0f);
    EXPECT_FALSE(LabelShown(Part(h, 1)));
    EXPECT_FLOAT_EQ(Alpha(Part(h, 2)), 0.0f);

    // A pencil pick makes only the uncolored parts tappable again.
    for (auto& e : match2) e->GetComponent<engine::Collider2D>()->SetEnabled(false);
    // Every collider was just switched off, so a part that is tappable afterwards was enabled by
    // this call.
    ColorTap::EnableUncoloredParts(match2);
    EXPECT_TRUE(Tappable(Part(h, 0)));
    EXPECT_FALSE(Tappable(Part(h, 1)));
    EXPECT_TRUE(Tappable(Part(h, 2)));
}

TEST(ColorTapText, StringToColor) {
    // Hex 80 is 128, so green becomes 128/255, about 0.502; alpha is 1 although the text holds
    // none.
    EXPECT_EQ(ColorTap::StringToColor("FF8000"), engine::Color(1, 128 / 255.0f, 0, 1));
    // Text that is too short, too long or not hexadecimal gives opaque black instead of a partly
    // read colour.
    for (const char* bad : {"", "FF80", "GG0000", "FF80001"}) EXPECT_EQ(ColorTap::StringToColor(bad), engine::Color(0, 0, 0, 1)) << bad;
}

}  // namespace
}  // namespace cbn_test
