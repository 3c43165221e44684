/*
 * Plans sets of pages from generated motifs and checks the limits that the composer promises.
 * MotifSvg writes one motif as text, Library fills a MotifLibrary with subjects and backgrounds,
 * and Spec describes the set to plan. Composer::Plan then turns library and spec into page plans,
 * and Write turns a plan into SVG, which PictureSource reads back in one test. Other tests cover
 * reading set files and rejecting bad motifs. Tests mostly check limits and counts instead of
 * exact layouts, so the planner may choose differently without breaking them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include "tools/pictures/Composer.h"
#include "tools/pictures/PictureSource.h"

namespace pictures {
namespace {

// A motif of `fills` little squares in one colour, drawn at 10 px lines like every motif.
std::string MotifSvg(const std::string& kind, const std::string& tags, const std::string& slots, int w, int h,
                     int fills, const std::string& color = "#FFD23F") {
    std::string body;
    // Squares sit ten to a row, 20 units apart and 15 wide; number 13 lands at x = 60, y = 20.
    // Each has its own group and id, so it counts as a separate area.
    for (int i = 0; i < fills; ++i)
        body += "<g id=\"P" + std::to_string(i) + "\"><rect x=\"" + std::to_string(i % 10 * 20) + "\" y=\"" +
                std::to_string(i / 10 * 20) + "\" width=\"15\" height=\"15\" fill=\"" + color + "\"/></g>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "\" data-kind=\"" + kind + "\" data-tags=\"" + tags + "\" data-slots=\"" + slots +
           "\" stroke=\"#000\" stroke-width=\"10\" stroke-linejoin=\"round\" stroke-linecap=\"round\">" + body + "</svg>";
}

// Subjects carry the tag "animals" and backgrounds "outdoor", the same tags that Spec asks for;
// changing one side alone leaves the planner with nothing to pick.
MotifLibrary Library(int subjects, int backgrounds, int subjectFills = 8) {
    MotifLibrary lib;
    std::string err;
    for (int i = 0; i < subjects; ++i)
        EXPECT_TRUE(lib.Add("Subject" + std::to_string(i), MotifSvg("subject", "animals", "", 800, 900, subjectFills), err))
            << err;
    const char* slots[] = {"ground", "sky-left sky-right", "side-left side-right", "sky-left sky-right side-left"};
    // The slot lists repeat every four backgrounds, so the number of backgrounds decides how many
    // can serve as ground: one in four, starting with Back0.
    for (int i = 0; i < backgrounds; ++i)
        EXPECT_TRUE(lib.Add("Back" + std::to_string(i), MotifSvg("background", "outdoor", slots[i % 4], 400, 360, 3), err))
            << err;
    return lib;
}

// The seed has a fixed default so that a failing plan can be repeated.
SetSpec Spec(int count, uint64_t seed = 7) {
    SetSpec s;
    s.name = "Fun";
    s.count = count;
    s.subjectTags = {"animals"};
    s.backgroundTags = {"outdoor"};
    s.seed = seed;
    return s;
}

TEST(Composer, PagesOfASetAreDistinctAndWithinTheLimits) {
    MotifLibrary lib = Library(5, 6);
    Composer composer(lib);
    std::vector<PagePlan> pages;
    std::string err;
    ASSERT_TRUE(composer.Plan(Spec(51), pages, err)) << err;
    ASSERT_EQ(pages.size(), 51u);
    std::set<std::string> sets, names;
    std::map<std::string, int> subjectUse;
    for (const PagePlan& page : pages) {
        SCOPED_TRACE(page.name);
        // insert reports false for a motif set seen before, which is how a repeated page shows up.
        // The slot check below uses the same trick within one page.
        EXPECT_TRUE(sets.insert(page.MotifSet()).second) << "repeated " << page.MotifSet();
        names.insert(page.name);
        int subjects = 0, backgrounds = 0;
        std::set<std::string> slots;
        for (const Placement& p : page.placements) {
            EXPECT_TRUE(slots.insert(p.slot).second) << "two motifs in " << p.slot;
            (p.motif->kind == MotifKind::Subject ? subjects : backgrounds)++;
            if (p.motif->kind == MotifKind::Subject) ++subjectUse[p.motif->name];
            EXPECT_TRUE(p.motif->FitsSlot(p.slot));
        }
        EXPECT_EQ(subjects, 1);
        EXPECT_LE(backgrounds, Composer::MaxBackgrounds);
        EXPECT_LE(page.areaEstimate, Composer::MaxRegions);
        EXPECT_EQ(page.placements.back().slot, "subject");  // drawn last, on top
    }
    // Page numbers start at 1 and run to the count.
    EXPECT_TRUE(names.count("Fun_1") && names.count("Fun_51"));
    // Subjects take turns: none is used more than one round ahead of another.
    int lo = 1000, hi = 0;
    for (auto& [name, n] : subjectUse) {
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    }
    EXPECT_EQ(subjectUse.size(), 5u);
    // With 51 pages and five subjects a fair share is 10 or 11 each. The allowed spread of 2
    // leaves the planner a little room to pass over a subject whose next page would not fit.
    EXPECT_LE(hi - lo, 2);
}

TEST(Composer, SameSeedSamePages) {
    MotifLibrary lib = Library(3, 5);
    Composer composer(lib);
    std::vector<PagePlan> a, b, c;
    std::string err;
    ASSERT_TRUE(composer.Plan(Spec(20, 3), a, err));
    ASSERT_TRUE(composer.Plan(Spec(20, 3), b, err));
    ASSERT_TRUE(composer.Plan(Spec(20, 4), c, err));
    // Comparing the written SVG covers positions and scales as well as the choice of motifs.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(composer.Write(a[i], "#FFFFFF"), composer.Write(b[i], "#FFFFFF"));
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i) differs |= a[i].MotifSet() != c[i].MotifSet();
    // One differing page is enough, since another seed may still arrive at some of the same motif
    // sets.
    EXPECT_TRUE(differs);
}

TEST(Composer, RefusesWhatTheMotifsCannotGive) {
    std::string err;
    std::vector<PagePlan> pages;
    {
        // One subject and one background: two motif sets at most (alone, or with the background).
        MotifLibrary lib = Library(1, 1);
        EXPECT_FALSE(Composer(lib).Plan(Spec(3), pages, err));
        // Two pages can be made, so the message has to name the third as the one that failed.
        EXPECT_NE(err.find("page 3"), std::string::npos) << err;
        // A failed plan hands back no pages at all, not the two that worked.
        EXPECT_TRUE(pages.empty());
    }
    {
        // A subject that alone breaks the region limit can never be placed.
        MotifLibrary lib = Library(1, 2, 61);
        EXPECT_FALSE(Composer(lib).Plan(Spec(1), pages, err));
    }
    {
        MotifLibrary lib = Library(2, 2);
        SetSpec s = Spec(1);
        // No motif in the library carries this tag, so the search for a subject comes up empty.
        s.subjectTags = {"vehicles"};
        EXPECT_FALSE(Composer(lib).Plan(s, pages, err));
        EXPECT_NE(err.find("no subject"), std::string::npos);
    }
}

// Color by number has fifteen pencils: a set with a colour limit never gets a page over it, and
// says so when its motifs cannot give enough pages within it.
TEST(Composer, ColourLimitHoldsOnEveryPage) {
    MotifLibrary lib;
    std::string err;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(lib.Add("Subject" + std::to_string(i), MotifSvg("subject", "animals", "", 800, 900, 4), err)) << err;
    // Each background brings a colour of its own, different from the subjects' default yellow, so
    // the number of colours grows with each background added.
    const char* colors[] = {"#FF4F5E", "#5CCB5F", "#8C6CFF", "#4FC3F7"};
    const char* slots[] = {"ground", "sky-left sky-right", "side-left side-right", "sky-left"};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(lib.Add("Back" + std::to_string(i), MotifSvg("background", "outdoor", slots[i], 400, 360, 2, colors[i]), err))
            << err;
    std::vector<PagePlan> pages;
    SetSpec open = Spec(12);
    ASSERT_TRUE(Composer(lib).Plan(open, pages, err)) << err;
    int most = 0;
    for (const PagePlan& p : pages) most = std::max(most, p.colors);
    // The backdrop, the yellow and one background make three colours, so going above three proves
    // that some page holds at least two backgrounds. Without this the limited plan below would
    // prove little.
    EXPECT_GT(most, 3);  // without a limit the backgrounds pile colours up

    SetSpec limited = Spec(12);
    limited.maxColors = 3;  // the backdrop, the subject's yellow and one background
    ASSERT_TRUE(Composer(lib).Plan(limited, pages, err)) << err;
    for (const PagePlan& p : pages) EXPECT_LE(p.colors, 3) << p.name << ": " << p.MotifSet();
    // Three subjects, alone or with one of four backgrounds: fifteen pages at most.
    limited.count = 16;
    // Three subjects times five choices, alone or with one of the four, gives 15 sets, so the
    // sixteenth page cannot be found. The message has to name the colour limit as the cause.
    EXPECT_FALSE(Composer(lib).Plan(limited, pages, err));
    EXPECT_NE(err.find("3 colours"), std::string::npos) << err;
}

TEST(Composer, BackgroundsStayOutOfTheRegionBudget) {
    // A 50-area subject leaves room for only a few small backgrounds.
    MotifLibrary lib = Library(2, 6, 50);
    std::vector<PagePlan> pages;
    std::string err;
    // Each background adds 3 areas to the subject's 50, so the estimate climbs with each one that
    // is placed.
    ASSERT_TRUE(Composer(lib).Plan(Spec(12), pages, err)) << err;
    for (const PagePlan& p : pages) EXPECT_LE(p.areaEstimate, Composer::MaxRegions);
}

TEST(Composer, WrittenPagesAreCleanPicturesWithTheirLineWeight) {
    MotifLibrary lib = Library(2, 4);
    Composer composer(lib);
    std::vector<PagePlan> pages;
    std::string err;
    ASSERT_TRUE(composer.Plan(Spec(8), pages, err));
    for (const PagePlan& page : pages) {
        SCOPED_TRACE(page.name);
        // The subject is placed last, so back() is the subject. At a scale of 1 the line width
        // would come out right even if Write forgot to correct it.
        ASSERT_NE(page.placements.back().scale, 1.0);  // the lint below must see rescaled widths
        PictureSource src;
        // The message after << is evaluated when the check fails, so front() is not called on an
        // empty list of problems.
        EXPECT_TRUE(src.LoadText(composer.Write(page, "#CDEFFF"))) << src.problems().front();
        EXPECT_EQ(src.width(), Composer::PageWidth);
        // The backdrop is the first part and so lies beneath all the motifs. It takes the colour
        // handed to Write.
        EXPECT_EQ(src.parts().front().id, "Backdrop");
        EXPECT_EQ(src.parts().front().color, "#CDEFFF");
    }
}

TEST(Composer, ReadsSets) {
    std::vector<SetSpec> sets;
    std::string err;
    ASSERT_TRUE(ParseSets(R"({"sets": [{"name": "Animals", "count": 20, "subjects": ["animals"],
        "backgrounds": ["outdoor", "night"], "backdrop": "#FFF7E8", "seed": 5, "game": "cbn", "colors": 15}]})",
                          sets, err))
        << err;
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].count, 20);
    EXPECT_EQ(sets[0].backgroundTags.size(), 2u);
    EXPECT_EQ(sets[0].backdrop, "#FFF7E8");
    EXPECT_EQ(sets[0].maxColors, 15);
    // A set needs a name, a colour limit may not be negative, and cut-off JSON is refused.
    EXPECT_FALSE(ParseSets(R"({"sets": [{"count": 3}]})", sets, err));
    EXPECT_FALSE(ParseSets(R"({"sets": [{"name": "A", "count": 3, "colors": -1}]})", sets, err));
    EXPECT_FALSE(ParseSets("{", sets, err));
}

TEST(MotifLibrary, RejectsBrokenMotifs) {
    MotifLibrary lib;
    std::string err;
    // Each of these breaks one rule: an unknown kind, a background without slots, a motif without
    // tags.
    EXPECT_FALSE(lib.Add("NoKind", MotifSvg("thing", "a", "ground", 100, 100, 1), err));
    EXPECT_FALSE(lib.Add("NoSlots", MotifSvg("background", "a", "", 100, 100, 1), err));
    EXPECT_FALSE(lib.Add("NoTags", MotifSvg("subject", "", "", 100, 100, 1), err));
    std::string thick = MotifSvg("subject", "a", "", 100, 100, 1);
    // 17 is the length of the text being replaced, quotes included. The new width of 4 differs
    // from the 10 that motifs are drawn with.
    thick.replace(thick.find("stroke-width=\"10\""), 17, "stroke-width=\"4\"");
    EXPECT_FALSE(lib.Add("ThinLines", thick, err));
    // A subject may leave its slots empty, unlike the background above.
    EXPECT_TRUE(lib.Add("Fine", MotifSvg("subject", "a", "", 100, 100, 4), err)) << err;
    // The area count comes from the drawing itself: four filled squares give 4.
    EXPECT_EQ(lib.Find("Fine")->areas, 4);
}

}  // namespace
}  // namespace pictures

namespace pictures {
namespace {

TEST(Composer, StandingSubjectsGetGround) {
    // Two grounds for three subjects force the planner to reuse them. Twelve distinct pages then
    // have to differ in the subject, the ground or the other backgrounds.
    MotifLibrary lib = Library(3, 8);  // Back0 and Back4 are grounds
    std::vector<PagePlan> pages;
    std::string err;
    ASSERT_TRUE(Composer(lib).Plan(Spec(12), pages, err)) << err;
    for (const PagePlan& page : pages) {
        bool ground = false;
        // One placement in the ground slot is enough, whichever background fills it.
        for (const Placement& p : page.placements) ground |= p.slot == "ground";
        EXPECT_TRUE(ground) << page.name << ": " << page.MotifSet();
    }
}

}  // namespace
}  // namespace pictures
