/*
 * Paints small pages pixel by pixel and checks how they are split into regions and which faults
 * are reported. Page keeps a line image and an ID map of equal size; TwoParts gives a faultless
 * one, which a test then spoils before CheckRegions compares the two images. Most faults come from
 * making the images disagree, by changing the line image and leaving the ID map as it was. The
 * later tests go straight to LabelPaper, IsPaper and InkSpecks with single images or colours.
 */
#include <gtest/gtest.h>

#include <functional>
#include "tools/pictures/PictureBake.h"
#include "tools/pictures/PictureSource.h"
#include "tools/pictures/RegionCheck.h"
#include "tools/pictures/RegionLabels.h"

namespace pictures {
namespace {

constexpr engine::Color32 Paper{255, 255, 255, 255}, Ink{0, 0, 0, 255}, Clear{0, 0, 0, 0};

// A line page and its ID map drawn together. Coordinates are the image's own (y from the bottom).
struct Page {
    // The line image starts as bare paper and the ID map as transparent, which stands for no part.
    Image line, ids;
    explicit Page(int w = 200, int h = 150) : line(w, h, Paper), ids(w, h, Clear) {}

    // Fills a rectangle whose end coordinates are not included: 98 to 102 inks the columns 98 to
    // 101. With onIdMapToo false the ID map knows nothing of the line, as with a stray stroke.
    void Ink(int x0, int y0, int x1, int y1, bool onIdMapToo = true) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // The qualified name is needed because this method hides the colour constant of
                // the same name.
                line.At(x, y) = pictures::Ink;
                if (onIdMapToo) ids.At(x, y) = pictures::Ink;
            }
    }
    // Gives the rectangle to a part on the ID map but leaves pixels alone that are inked on both
    // images. Areas can therefore be painted after the walls without wiping them out.
    void Area(int part, int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (line.At(x, y) == Paper || ids.At(x, y) != pictures::Ink) ids.At(x, y) = PictureSource::IdColor(part);
    }
    // A frame round the page and a wall down the middle: two parts, nothing else.
    static Page TwoParts() {
        // The areas meet at x 100 and the ink goes over them afterwards. The wall covers 98 to
        // 101, which leaves the left part 94 by 142 pixels of paper inside the frame.
        Page p;
        p.Area(0, 0, 0, 100, 150);
        p.Area(1, 100, 0, 200, 150);
        p.Ink(0, 0, 200, 4);
        p.Ink(0, 146, 200, 150);
        p.Ink(0, 0, 4, 150);
        p.Ink(196, 0, 200, 150);
        p.Ink(98, 0, 102, 150);
        return p;
    }
};

// Indexed by part number, so Left is part 0 and Right is part 1. Extra is there for the case that
// paints a part 2.
const std::vector<std::string> Names{"Left", "Right", "Extra"};

TEST(RegionCheck, FindsEachKindOfFault) {
    struct Case {
        const char* what;
        std::function<void(Page&)> change;
        std::vector<ViolationKind> expected;
    };
    // The closed box holds 6 x 6 = 36 pixels, more than the minimum area of 30 for this page size,
    // so area alone would not flag it. The strip holds 76 x 6 = 456 pixels and is just as narrow.
    // The stray line runs from the frame to the wall on the line image only, so the ID map still
    // shows one part above and below it.
    const std::vector<Case> cases{
        {"a clean page passes", [](Page&) {}, {}},
        {"a gap in the wall joins the two parts",
         [](Page& p) {
             for (int y = 60; y < 80; ++y)
                 for (int x = 98; x < 102; ++x) p.line.At(x, y) = Paper;  // the ID map still has the wall
         },
         {ViolationKind::Leak}},
        {"a tiny closed box is a speck",
         [](Page& p) {
             p.Ink(30, 30, 40, 32);
             p.Ink(30, 38, 40, 40);
             p.Ink(30, 30, 32, 40);
             p.Ink(38, 30, 40, 40);
         },
         {ViolationKind::Speck}},
        {"a long thin strip is a speck however big it is",
         [](Page& p) {
             p.Ink(10, 20, 90, 22);
             p.Ink(10, 28, 90, 30);
             p.Ink(10, 20, 12, 30);
             p.Ink(88, 20, 90, 30);
             p.Area(2, 12, 22, 88, 28);
         },
         {ViolationKind::Speck}},
        {"a stray line across a part cuts it in two",
         [](Page& p) { p.Ink(4, 70, 98, 73, false); },
         {ViolationKind::Split}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page p = Page::TwoParts();
        c.change(p);
        RegionReport r = CheckRegions(p.line, p.ids, Names);
        std::vector<ViolationKind> kinds;
        for (const Violation& v : r.violations) kinds.push_back(v.kind);
        // The whole list is compared, so an extra fault fails the case too: the box inside Left
        // must not also count as a split.
        EXPECT_EQ(kinds, c.expected);
        for (const Violation& v : r.violations) EXPECT_FALSE(v.message.empty());
    }
}

TEST(RegionCheck, CleanPageReportsItsRegionsAndParts) {
    Page p = Page::TwoParts();
    RegionReport r = CheckRegions(p.line, p.ids, Names);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.regionCount, 2);
    EXPECT_EQ(r.minArea, 30);  // 0.1 % of 200 x 150
    std::vector<std::string> parts = r.regionPart;
    // Sorted first, so the test does not depend on the order in which regions are numbered.
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, (std::vector<std::string>{"Left", "Right"}));
}

TEST(RegionCheck, LeakNamesBothParts) {
    Page p = Page::TwoParts();
    // Opens the wall on the line image only; the ID map still has two parts, which is how the
    // joined region comes to hold both names.
    for (int y = 60; y < 80; ++y)
        for (int x = 98; x < 102; ++x) p.line.At(x, y) = Paper;
    RegionReport r = CheckRegions(p.line, p.ids, Names);
    ASSERT_EQ(r.Count(ViolationKind::Leak), 1);
    EXPECT_NE(r.violations[0].message.find("Left"), std::string::npos);
    EXPECT_NE(r.violations[0].message.find("Right"), std::string::npos);
}

TEST(RegionCheck, TooManyRegions) {
    // An 8 x 8 grid of 20 px cells: 64 regions, each big and wide enough on its own.
    Page p(180, 180);
    // Nine lines, 22 pixels apart and 2 wide, leave cells of 20. The last one ends at 8 * 22 + 2 =
    // 178.
    for (int i = 0; i <= 8; ++i) {
        p.Ink(i * 22, 0, i * 22 + 2, 178);
        p.Ink(0, i * 22, 178, i * 22 + 2);
    }
    for (int cy = 0; cy < 8; ++cy)
        for (int cx = 0; cx < 8; ++cx) p.Area(cy * 8 + cx, cx * 22 + 2, cy * 22 + 2, cx * 22 + 22, cy * 22 + 22);
    // Inks the 2 pixels left over at the right and top, which would otherwise be paper outside the
    // grid.
    p.Ink(178, 0, 180, 180);
    p.Ink(0, 178, 180, 180);
    std::vector<std::string> names;
    for (int i = 0; i < 64; ++i) names.push_back("Cell" + std::to_string(i));
    RegionLimits limits;
    RegionReport r = CheckRegions(p.line, p.ids, names, limits);
    EXPECT_EQ(r.regionCount, 64);
    EXPECT_EQ(r.Count(ViolationKind::TooManyRegions), 1);
    // The limit is inclusive: 64 regions pass when the maximum is 64.
    limits.maxRegions = 64;
    EXPECT_TRUE(CheckRegions(p.line, p.ids, names, limits).Ok());
}

TEST(RegionCheck, MismatchedSizesAreRefused) {
    Page p = Page::TwoParts();
    Image small(100, 75, Clear);
    RegionReport r = CheckRegions(p.line, small, Names);
    EXPECT_EQ(r.Count(ViolationKind::SizeMismatch), 1);
    // Two empty images agree in size, yet they are refused in the same way.
    EXPECT_EQ(CheckRegions(Image(), Image(), Names).Count(ViolationKind::SizeMismatch), 1);
}

TEST(RegionLabels, FourConnectedAndThickness) {
    // Two paper squares touching only at a corner are two regions; a 12-wide square holds an
    // 11-square around its middle pixel, which is what the width rule accepts.
    Image img(30, 30, Ink);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) img.At(x, y) = Paper;
    for (int y = 12; y < 20; ++y)
        for (int x = 12; x < 20; ++x) img.At(x, y) = Paper;
    Labels l = LabelPaper(img, 128);
    ASSERT_EQ(l.components.size(), 2u);
    EXPECT_EQ(l.components[0].area, 144);
    // The thickness is the side of the largest square centred on a pixel, so it is odd: a width of
    // 12 gives 11, and the width of 8 below gives 7.
    EXPECT_EQ(l.components[0].thickness, 11);
    EXPECT_EQ(l.components[1].area, 64);
    EXPECT_EQ(l.components[1].thickness, 7);
    EXPECT_EQ(l.components[0].bounds.width, 12);
}

// The pixel is laid over white before it is compared with the threshold. Black at alpha 200 leaves
// 255 - 200 = 55, below 128, so it is ink.
TEST(RegionLabels, PaperThresholdCompositesOverWhite) {
    EXPECT_TRUE(IsPaper({255, 255, 255, 255}, 128));
    EXPECT_FALSE(IsPaper({0, 0, 0, 255}, 128));
    EXPECT_TRUE(IsPaper({0, 0, 0, 0}, 128));     // transparent shows the paper
    EXPECT_FALSE(IsPaper({0, 0, 0, 200}, 128));  // mostly ink
    EXPECT_TRUE(IsPaper({150, 150, 150, 255}, 128));
}

}  // namespace
}  // namespace pictures

namespace pictures {
namespace {

TEST(InkSpecks, InksDotsAndKeepsRealPockets) {
    Image page(60, 40, {255, 255, 255, 255});
    // Unlike Page::Ink, both corners are included, so a box from 2 to 5 has only 3 and 4 inside.
    auto box = [&](int x0, int y0, int x1, int y1) {  // a closed 1-px frame
        for (int x = x0; x <= x1; ++x) page.At(x, y0) = page.At(x, y1) = {0, 0, 0, 255};
        for (int y = y0; y <= y1; ++y) page.At(x0, y) = page.At(x1, y) = {0, 0, 0, 255};
    };
    box(2, 2, 5, 5);     // 2 x 2 inside: a dot
    box(10, 2, 16, 8);   // 5 x 5 = 25 inside: a pocket
    // Pockets are measured against 16 pixels: the one of 4 is filled in, the one of 25 stays. The
    // result is the number of pixels inked, and page itself is changed.
    EXPECT_EQ(InkSpecks(page, 16), 4);
    EXPECT_EQ(page.At(3, 3).r, 0);
    EXPECT_EQ(page.At(12, 4).r, 255);
    EXPECT_EQ(page.At(40, 30).r, 255);  // the open page stays paper
}

}  // namespace
}  // namespace pictures
