// The library's rules over many pictures: copies and near-copies by their line art, subject use,
// region counts; composed pages reported among themselves but not failed.
#include <gtest/gtest.h>

#include <cmath>
#include "tests/tools/pictures/PictureFixtures.h"
#include "tools/pictures/LibraryCheck.h"
#include "tools/pictures/LineSignature.h"
#include "tools/pictures/PictureSource.h"
#include "tools/pictures/SvgRenderer.h"

namespace pictures {
namespace {

using namespace pictures::testing;

/// The fixture's line art, its drawing wrapped in a transform, as the bake's grey.
LineSignature SignatureOf(const TempDir& dir, const std::string& fixture, const std::string& transform) {
    PictureSource src;
    EXPECT_TRUE(src.LoadFile(FixtureItem(fixture)));
    std::string svg = src.LineSvg();
    // The search for the closing bracket starts at the svg tag, so a bracket in an XML header
    // before it is not taken. open is the first character after the root tag, close the start of
    // the last end tag.
    size_t open = svg.find('>', svg.find("<svg")) + 1, close = svg.rfind("</svg>");
    // Only the content goes into the new group. The root tag keeps its viewBox and line settings,
    // so the frame stays put while the drawing moves inside it.
    svg = svg.substr(0, open) + "<g transform=\"" + transform + "\">" + svg.substr(open, close - open) + "</g></svg>";
    Image img;
    std::string err;
    // The transform's hash is part of the path, so renders of one fixture under different
    // transforms do not share a work path.
    EXPECT_TRUE(SvgRenderer().Render(svg, (dir.path / (fixture + std::to_string(std::hash<std::string>()(transform)))).string(),
                                     &img, err, "white"))
        << err;
    std::vector<uint8_t> gray(img.pixels.size());
    // One channel is enough: the line art is black on white, so red equals green and blue.
    for (size_t i = 0; i < gray.size(); ++i) gray[i] = img.pixels[i].r;
    return MakeLineSignature(gray, img.width, img.height);
}

TEST(LineSignature, CopiesAndNearCopiesAreCaughtDistinctDrawingsPass) {
    if (!HaveRasterizer()) GTEST_SKIP() << "rsvg-convert is not installed";
    TempDir dir;
    // Read from the default limits, so the cases follow the threshold when it is changed there.
    const double limit = LibraryLimits{}.maxSimilarity;
    const LineSignature fish = SignatureOf(dir, "Fish_1", "");
    struct Case { const char* what; LineSignature other; bool copy; };
    // The transforms keep the frame's content inside the frame, apart from the corners under the
    // small turn. Mirroring maps x to 1536 - x; the mirrored and shrunk case maps x to 1200 -
    // 0.7x, so 0 to 1536 lands on 1200 down to about 125.
    const std::vector<Case> cases{
        {"the same drawing", SignatureOf(dir, "Fish_1", ""), true},
        {"mirrored", SignatureOf(dir, "Fish_1", "translate(1536 0) scale(-1 1)"), true},
        {"smaller and moved", SignatureOf(dir, "Fish_1", "translate(300 200) scale(0.7)"), true},
        {"mirrored, smaller and moved", SignatureOf(dir, "Fish_1", "translate(1200 250) scale(-0.7 0.7)"), true},
        {"a little turned", SignatureOf(dir, "Fish_1", "rotate(6 768 768)"), true},
        {"another drawing", SignatureOf(dir, "Flower_1", ""), false},
    };
    for (const Case& c : cases) {
        double s = Similarity(fish, c.other);
        if (c.copy)
            EXPECT_GE(s, limit) << c.what;
        else
            EXPECT_LT(s, limit) << c.what;
        EXPECT_NEAR(s, Similarity(c.other, fish), 1e-9) << c.what << ": the measure is symmetric";
    }
    EXPECT_NEAR(Similarity(fish, fish), 1.0, 1e-5);
    // An empty signature has no cells to compare, and the result must be exactly 0 rather than an
    // error or a NaN.
    EXPECT_EQ(Similarity(fish, LineSignature{}), 0) << "a picture without ink is like nothing";
}

// Builds a library entry without rendering anything. Its signature is a sine wave chosen by
// pattern, so two entries count as copies when they are given the same pattern number.
LibraryEntry Entry(const std::string& name, bool drawn, const std::string& subject, int regions, int pattern) {
    LibraryEntry e;
    e.name = name;
    e.drawn = drawn;
    e.subject = subject;
    e.regions = regions;
    // Signatures that are alike only when their patterns are equal.
    const int n = LineSignature::Side;
    double norm = 0;
    for (int i = 0; i < n * n; ++i) {
        // The + 1 keeps the frequency above zero for pattern 0; without it that wave would be all
        // zeros and the division by its length below would fail.
        float v = float(std::sin(0.37 * (pattern + 1) * i + pattern * 1.3));
        e.signature.cells.push_back(v);
        norm += double(v) * v;
    }
    // norm holds the sum of squares, so dividing by its root gives the signature length 1,
    // whatever the pattern.
    for (float& v : e.signature.cells) v = float(v / std::sqrt(norm));
    return e;
}

// Looks for part inside each fault, so a case names only the telling words and not the whole
// message.
bool HasFault(const LibraryReport& r, const std::string& part) {
    for (const std::string& f : r.faults)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

TEST(LibraryCheck, Rules) {
    struct Case { const char* what; std::vector<LibraryEntry> entries; const char* fault; };  // "": passes
    // The region cases sit on both sides of the floor: 20, 24 and 40 have a median of 24 and fail,
    // while a single drawn item with 25 passes. In that last case the two composed pages have 10
    // regions each and would pull the median to 10 if they counted.
    const std::vector<Case> cases{
        {"distinct items", {Entry("Pets_1", true, "cat", 30, 1), Entry("Pets_2", true, "dog", 30, 2)}, ""},
        {"a copy of an item", {Entry("Pets_1", true, "cat", 30, 1), Entry("Pets_2", true, "kitten", 30, 1)},
         "Pets_1 and Pets_2 are copies or near-copies"},
        {"an item copying a composed page",
         {Entry("Pets_1", true, "cat", 30, 1), Entry("Farm_4", false, "Kitten", 17, 1)}, "near-copies"},
        {"composed pages alike among themselves",
         {Entry("Farm_1", false, "Kitten", 17, 3), Entry("Farm_2", false, "Kitten", 17, 3),
          Entry("Pets_1", true, "cat", 30, 1)},
         ""},
        {"a subject twice in a category", {Entry("Pets_1", true, "cat", 30, 1), Entry("Pets_2", true, "cat", 30, 2)},
         "subject \"cat\" twice in Pets"},
        {"a subject twice in the app",
         {Entry("Pets_1", true, "cat", 30, 1), Entry("Farm_1", true, "cat", 30, 2), Entry("Fun_1", true, "dog", 30, 3)},
         ""},
        {"a subject three times in the app",
         {Entry("Pets_1", true, "cat", 30, 1), Entry("Farm_1", true, "cat", 30, 2), Entry("Fun_1", true, "cat", 30, 3)},
         "drawn 3 times"},
        {"too few regions", {Entry("Pets_1", true, "cat", 20, 1), Entry("Pets_2", true, "dog", 24, 2),
                             Entry("Pets_3", true, "cow", 40, 3)},
         "median of 24"},
        {"composed pages bring down no median",
         {Entry("Pets_1", true, "cat", 25, 1), Entry("Farm_1", false, "Kitten", 10, 2), Entry("Farm_2", false, "Duck", 10, 3)},
         ""},
    };
    for (const Case& c : cases) {
        LibraryReport r = CheckLibrary(c.entries);
        if (!*c.fault)
            EXPECT_TRUE(r.Ok()) << c.what << ": " << (r.faults.empty() ? "" : r.faults.front());
        else
            EXPECT_TRUE(HasFault(r, c.fault)) << c.what << ": " << (r.faults.empty() ? "no fault" : r.faults.front());
    }
    // Picks the composed pages case by its position, so a case inserted before it shifts this
    // index.
    LibraryReport composed = CheckLibrary(cases[3].entries);
    // Stops the test here if the list is empty, because the next line reads its first element.
    ASSERT_EQ(composed.nearCopies.size(), 1u);
    EXPECT_EQ(composed.nearCopies[0].a, "Farm_1");
    EXPECT_EQ(composed.composedPerCategory.at("Farm"), 2);
    EXPECT_EQ(composed.drawnPerCategory.at("Pets"), 1);
}

// Traced pictures (glow) are line art to follow, not areas to fill: they keep a floor of their own
// and never pull the filled items' median down, nor lift it.
TEST(LibraryCheck, TracedCategoriesHaveTheirOwnMedian) {
    // Glow is the category named before the last underscore of Glow_1 and Glow_2, which is how the
    // entries below come to be held as traced.
    LibraryLimits limits;
    limits.tracedCategories = {"Glow"};
    const std::vector<LibraryEntry> rich{Entry("Pets_1", true, "cat", 30, 1), Entry("Glow_1", true, "dog", 16, 2),
                                         Entry("Glow_2", true, "cow", 18, 3)};
    LibraryReport r = CheckLibrary(rich, limits);
    // The message is evaluated only when the check fails, so front() is not called on the empty
    // list of a passing report.
    EXPECT_TRUE(r.Ok()) << r.faults.front();
    EXPECT_EQ(r.medianRegions, 30);
    // With two values the median is their mean: (16 + 18) / 2 = 17.
    EXPECT_EQ(r.medianTracedRegions, 17);
    // Without the traced category the three counts 16, 18 and 30 form one list, whose middle value
    // is 18.
    EXPECT_TRUE(HasFault(CheckLibrary(rich), "median of 18"));  // the same pictures, all held as filled

    const std::vector<LibraryEntry> sparse{Entry("Pets_1", true, "cat", 30, 1), Entry("Glow_1", true, "dog", 10, 2),
                                           Entry("Glow_2", true, "cow", 12, 3)};
    EXPECT_TRUE(HasFault(CheckLibrary(sparse, limits), "traced items have a median of 11"));
    // The reverse direction: taken together, 20, 40 and 40 would have a median of 40 and hide the
    // thin filled item. Apart, the filled median is 20 and is reported.
    const std::vector<LibraryEntry> thinFilled{Entry("Pets_1", true, "cat", 20, 1), Entry("Glow_1", true, "dog", 40, 2),
                                               Entry("Glow_2", true, "cow", 40, 3)};
    EXPECT_TRUE(HasFault(CheckLibrary(thinFilled, limits), "drawn items have a median of 20"));
}

// The category is what stands before the last underscore, provided a number follows it. A name
// with no underscore, with letters after it or with nothing before it gives an empty category.
TEST(LibraryCheck, CategoryOfAName) {
    EXPECT_EQ(CategoryOf("Princess_12"), "Princess");
    EXPECT_EQ(CategoryOf("Baby_Zorbel_3"), "Baby_Zorbel");
    EXPECT_EQ(CategoryOf("Cat"), "");
    EXPECT_EQ(CategoryOf("Cat_x"), "");
    EXPECT_EQ(CategoryOf("_3"), "");
}

}  // namespace
}  // namespace pictures
