// SplitTexture, ImageProcessor and FilterTexture on small drawn pictures: the fill's rules, the
// whole-picture search and its asynchronous form.
#include <gtest/gtest.h>
#include <random>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/FilterTexture.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ImageProcessor.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SplitTexture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/coloring/VoskBase/RegionFixtures.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {

using regiontest::Art;
using regiontest::Draw;
using regiontest::Sorted;

// A pixel is valid only when its alpha is above this value, so at 254 just alpha 255 counts as
// inside.
constexpr int Threshold = 254;

// As the template does it: the light opaque areas of the picture, then the opaque regions.
SplitTexture SplitOf(const Art& art) {
    // White with tolerance 200 keeps channels above 55: a black line turns transparent and so ends
    // a region. A '4' pixel passes this filter with its alpha of 254 and is dropped only by the
    // threshold in the split.
    FilterTexture filter(regiontest::ToTexture(art), engine::Color32(255, 255, 255, 255), 200);
    return SplitTexture(filter.GetTexture(), Threshold);
}

// Sorts the pixels inside each region but leaves the regions in the order they came, because that
// order is part of what the tests check.
std::vector<Region> SortedAll(const RegionList& regions) {
    std::vector<Region> out;
    for (const Region& r : regions) out.push_back(Sorted(r));
    return out;
}

TEST(SplitTexture, WholePictureSearch) {
    struct Case {
        const char* rule;
        std::vector<std::string> art;
        std::vector<Region> regions;   // each sorted; indices count from the bottom row
    };
    // An index is x + y * width with y counted up from the bottom. In the first drawing, 4 wide,
    // the block at columns 1 and 2 of rows 1 and 2 gives 5, 6, 9 and 10. In the left edge case 7
    // and 8 are consecutive indices but lie at opposite ends of two rows, so they must not join.
    for (const Case& c : std::vector<Case>{
             {"one rectangle on transparent is one region of all its pixels",
              {"....", ".##.", ".##.", "...."}, {{5, 6, 9, 10}}},
             {"a one-pixel line parts two areas", {"##x##", "##x##"}, {{0, 1, 5, 6}, {3, 4, 8, 9}}},
             {"areas meeting at a corner are two regions", {"##..", "##..", "..##", "..##"},
              {{2, 3, 6, 7}, {8, 9, 12, 13}}},
             {"a region on the left edge does not reach the right end of the row below",
              {"##..", "...#", "...#"}, {{3, 7}, {8, 9}}},
             {"the corner pixel 0 is not taken through a missing neighbour", {"...#", "#..#"}, {{3, 7}}},
             {"a lone valid pixel is dropped, two adjacent ones are kept", {"#...", "..##"}, {{2, 3}}},
             {"alpha 254 is not valid at threshold 254", {"#4#", "#4#"}, {{0, 3}, {2, 5}}},
             {"no inside pixels give no regions", {"xx..", "..xx"}, {}},
             {"regions come out by lowest index, bottom row first", {"##.##", ".....", "..##."},
              {{2, 3}, {10, 11}, {13, 14}}},
         }) {
        SplitTexture split = SplitOf(Draw(c.art));
        const RegionList regions = split.AutoSplit();
        EXPECT_EQ(SortedAll(regions), c.regions) << c.rule;
        for (const Region& r : regions)   // the start pixel, the lowest, comes first
            EXPECT_EQ(r.front(), Sorted(r).front()) << c.rule;
        EXPECT_TRUE(split.AutoSplit().empty()) << c.rule << ": a second search finds nothing left";
    }
}

// Random pictures, some with fills already run from random start points: the whole-picture
// search finds what plain fills from every pixel in index order find.
TEST(SplitTexture, WholePictureSearchMatchesPlainFills) {
    // The fixed seed draws the same pictures on each run, so the round number in a failure message
    // names one picture that can be drawn again.
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + static_cast<int>(rng() % 40), h = 1 + static_cast<int>(rng() % 30);
        // Between 20 and 89 percent of the pixels are valid, which ranges from many lone pixels to
        // a few large regions.
        const unsigned density = 20 + rng() % 70;
        std::vector<engine::Color32> pixels(static_cast<size_t>(w * h));
        for (auto& p : pixels) p = engine::Color32(255, 255, 255, rng() % 100 < density ? 255 : 0);
        // Each object keeps its own visited marks, so the early fills below have to run on both to
        // keep them comparable.
        SplitTexture fast(w, h, pixels, Threshold), reference(w, h, pixels, Threshold);
        // Up to two fills run first. A start may fall on a pixel that is not valid, and the fill
        // takes it all the same, so the search also meets visited marks on pixels outside any
        // region.
        for (unsigned k = 0, starts = rng() % 3; k < starts; ++k) {
            const int x = static_cast<int>(rng() % static_cast<unsigned>(w)), y = static_cast<int>(rng() % static_cast<unsigned>(h));
            ASSERT_EQ(fast.Split(x, y), reference.Split(x, y));
        }
        const RegionList got = fast.AutoSplit(), want = regiontest::ReferenceSplit(reference);
        ASSERT_EQ(got.size(), want.size()) << "round " << round;
        for (size_t r = 0; r < got.size(); ++r) {
            ASSERT_EQ(got[r].front(), want[r].front()) << "round " << round << " region " << r;
            ASSERT_EQ(Sorted(got[r]), Sorted(want[r])) << "round " << round << " region " << r;
        }
        // Lone pixels are left out of the region lists, so only the visited marks can show that
        // both searches took them too.
        for (int i = 0; i < w * h; ++i) ASSERT_EQ(fast.IsVisited(i), reference.IsVisited(i)) << "round " << round;
    }
}

TEST(SplitTexture, SplitGrowsBreadthFirstFromItsStart) {
    // The centre is pixel 4. Its neighbours come first as 3, 5, 1, 7; then 3 adds 0 and 6, and 5
    // adds 2 and 8, which leaves nothing for 1 and 7 to add.
    SplitTexture all = SplitOf(Draw({"###", "###", "###"}));
    // Neighbours in the order left, right, below, above.
    EXPECT_EQ(all.Split(1, 1), (Region{4, 3, 5, 1, 7, 0, 6, 2, 8}));
    // Split does not check whether its start was already visited. A caller that wants no repeats
    // must test IsVisited first, as ReferenceSplit does.
    EXPECT_EQ(all.Split(1, 1), (Region{4})) << "a taken pixel gives itself alone";
    EXPECT_EQ(all.Split(0, 0), (Region{0}));

    // From a line pixel: that pixel, then the areas on both sides of it that touch it.
    SplitTexture lined = SplitOf(Draw({"#x#", "#x#"}));
    // The start needs no valid pixel, but each neighbour does. Line pixel 1 takes 0 and 2, which
    // take 3 and 5 above them, while line pixel 4 is refused as a neighbour.
    const Region across = lined.Split(1, 0);
    EXPECT_EQ(across.front(), 1);
    EXPECT_EQ(Sorted(across), (Region{0, 1, 2, 3, 5}));
    EXPECT_FALSE(lined.IsVisited(4)) << "the line pixel above was never inside";
    EXPECT_EQ(lined.AutoSplit(), RegionList{});
}

TEST(SplitTexture, StartOutsideThePictureIsRefused) {
    SplitTexture split = SplitOf(Draw({"##", "##"}));
    ImageProcessor processor(regiontest::ToTexture(Draw({"##", "##"})));
    // The test has to be on the coordinates and not on the index: at width 2 the start (2, 0)
    // would compute index 2, which is the real pixel (0, 1).
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {2, 0}, {0, 2}, {0, -1}, {5, 5}, {-3, 1}}) {
        // A new capture for each start keeps a message about an earlier one from passing the check
        // below.
        engine::LogCapture log;
        EXPECT_TRUE(split.Split(x, y).empty()) << x << "," << y;
        EXPECT_TRUE(processor.FindContinuousPixels(x, y).empty()) << x << "," << y;
        EXPECT_TRUE(log.Contains("outside")) << x << "," << y;
    }
    EXPECT_EQ(split.AutoSplit().size(), 1u) << "a refused start takes no pixel";
}

TEST(SplitTexture, IndexAndBitHelpers) {
    Art art;
    art.width = 300;
    art.height = 200;
    art.pixels.assign(300 * 200, engine::Color32(255, 255, 255, 255));
    for (int y = 0; y < 200; ++y) art.pixels[static_cast<size_t>(150 + y * 300)] = {0, 0, 0, 255};   // a line down the middle
    SplitTexture split = SplitOf(art);
    // 7 + 3 * 300 = 907. The marks are packed 32 pixels to a word, so this pixel is in word 28, as
    // its bit 11 counted from the top.
    EXPECT_EQ(split.GetIndex(7, 3), 907);
    EXPECT_EQ(split.GetBitmaskIndex(7, 3), 907 / 32);
    // The highest bit stands for the first pixel of a word: pixel 0 has the top bit, pixel 31 the
    // lowest, and pixel 32 starts again at the top of the next word.
    EXPECT_EQ(split.GetBitmaskMask(0, 0), 0x80000000u);
    EXPECT_EQ(split.GetBitmaskMask(31, 0), 1u);
    EXPECT_EQ(split.GetBitmaskMask(32, 0), 0x80000000u);
    // Neighbours beyond an edge are left out, so a corner has two. The rest keep the fill's order
    // of left, right, below, above, as pixel 305 shows.
    EXPECT_EQ(split.GetNeighbors(0), (std::vector<int>{1, 300}));
    EXPECT_EQ(split.GetNeighbors(299 + 199 * 300), (std::vector<int>{298 + 199 * 300, 299 + 198 * 300}));
    EXPECT_EQ(split.GetNeighbors(305), (std::vector<int>{304, 306, 5, 605}));
    for (int outside : {-1, 60000, -40000, 1 << 30}) {   // indices outside the picture read as nothing
        split.SetVisited(outside);
        EXPECT_FALSE(split.IsValid(outside)) << outside;
        EXPECT_FALSE(split.IsVisited(outside)) << outside;
        EXPECT_TRUE(split.GetNeighbors(outside).empty()) << outside;
    }

    // Runs after the SetVisited calls with outside indices: had one of them marked a real pixel, a
    // half would come out short. Columns 0 to 149 make 150 * 200 pixels and columns 151 to 299
    // make 149 * 200.
    const RegionList regions = split.AutoSplit();
    ASSERT_EQ(regions.size(), 2u);
    for (size_t r = 0; r < 2; ++r) {
        EXPECT_EQ(regions[r].size(), (r == 0 ? 150u : 149u) * 200u);
        for (int i : regions[r]) {
            ASSERT_LT(i, 60000);
            EXPECT_EQ(i % 300 < 150, r == 0) << i;
        }
    }
}

// This finder reads the red channel of the unfiltered picture and ignores alpha, unlike
// SplitTexture. Pixels 0 and 3 fall out with red 50 and 0, and the other six of the 4 x 2 picture
// are connected.
TEST(ImageProcessor, RedAbove50IsInside) {
    Art art = Draw({"####", "####"});
    art.pixels[0] = {50, 255, 255, 255};    // red 50: outside
    art.pixels[1] = {51, 0, 0, 0};          // red 51: inside whatever the rest
    art.pixels[3] = {0, 0, 0, 255};
    art.pixels[4] = {255, 255, 255, 0};     // transparent white is still inside
    ImageProcessor processor(regiontest::ToTexture(art));
    EXPECT_FALSE(processor.IsWhitePixel(0));
    EXPECT_TRUE(processor.IsWhitePixel(1));
    EXPECT_TRUE(processor.IsWhitePixel(4));
    EXPECT_EQ(SortedAll(processor.AutoFindAllPixel()), (std::vector<Region>{{1, 2, 4, 5, 6, 7}}));

    // The constructor that takes a list runs the whole search at once and fills that list, so its
    // pixels are already visited when the object is first used.
    RegionList out;
    ImageProcessor twice(regiontest::ToTexture(art), out);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(twice.FindContinuousPixels(1, 0), (Region{1})) << "the constructor's search took it";
}

TEST(FilterTexture, KeepsOnlyPixelsNearTheColour) {
    using C = engine::Color32;
    struct Case { C color; int tolerance; C pixel; bool kept; };
    const C white(255, 255, 255, 255), black(0, 0, 0, 255);
    // All four channels, alpha included, must differ from the colour by less than the tolerance.
    // White with 200 needs more than 55, so 56 stays and 55 goes; black with 100 needs colour
    // channels below 100 and alpha above 155.
    for (const Case& c : std::vector<Case>{
             {white, 200, C(56, 56, 56, 56), true},
             {white, 200, C(55, 255, 255, 255), false},
             {white, 200, C(255, 255, 255, 55), false},
             {black, 100, C(99, 99, 99, 156), true},
             {black, 100, C(100, 0, 0, 255), false},
             {black, 100, C(0, 0, 0, 155), false},
             {white, 0, white, false},   // the bounds are strict
             {white, 1, white, true},
         }) {
        auto source = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, true);
        source->SetPixel32(0, 0, c.pixel);
        FilterTexture filter(source, c.color, c.tolerance);
        const engine::TexturePtr copy = filter.GetTexture();
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->hasMipChain());
        const C got = copy->GetPixel32(0, 0);
        // A dropped pixel is cleared in all four channels, not just made transparent.
        const C want = c.kept ? c.pixel : C(0, 0, 0, 0);
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b && got.a == want.a)
            << int(c.pixel.r) << "," << int(c.pixel.a) << " tolerance " << c.tolerance;
        filter.Dispose();
        EXPECT_FALSE(filter.GetTexture());
    }
}

// The indexed copy holds the pixels of the colour copy at one byte a texel; kept pixels of more
// colours than an index holds make a colour copy.
TEST(FilterTexture, IndexedCopyHoldsTheColourCopysPixels) {
    using C = engine::Color32;
    const C black(0, 0, 0, 255);
    struct Case { const char* name; int greys; engine::TextureFormat format; };
    // The pattern gives as many kept colours as the count says, plus the cleared pixel. 300 of
    // them are more than the 256 values of one byte, so that case has to fall back to full colour.
    for (const Case& c : std::vector<Case>{{"a few greys", 6, engine::TextureFormat::Indexed8},
                                           {"more colours than an index holds", 300, engine::TextureFormat::RGBA32}}) {
        SCOPED_TRACE(c.name);
        const int W = 40, H = 20;
        auto source = engine::Texture2D::Create(W, H, engine::TextureFormat::RGBA32, false);
        for (int i = 0; i < W * H; ++i) {
            const int k = i % (c.greys + 2);
            // Dark pixels of many shades (kept), paper and a pale line (dropped).
            source->RawPixels()[i] = k == 0 ? C(255, 255, 255, 255)
                                     : k == 1 ? C(120, 120, 120, 255)
                                              : C(uint8_t(k % 99), uint8_t((k / 99) * 20), 0, uint8_t(255 - k % 90));
        }
        source->Apply(false);
        FilterTexture colour(source, black, 100);
        const engine::TexturePtr indexed = FilterTexture::Indexed(source, black, 100);
        ASSERT_TRUE(indexed);
        EXPECT_EQ(indexed->format(), c.format);
        EXPECT_EQ(indexed->GetPixels32(), colour.GetTexture()->GetPixels32());
    }
}

TEST(SplitTexture, AsyncFindsTheSameRegionsOnePerFrame) {
    // The asynchronous search advances with World::Step, which works on one world shared by the
    // whole process, so the test starts from an empty one and leaves it empty.
    engine::World::Reset();
    // Three kept regions and two lone pixels: a step for each of the five, kept or dropped.
    const Art art = Draw({"##.#.#", "...#..", "##..#.", "#....."});
    auto split = std::make_unique<SplitTexture>(SplitOf(art));
    // The regions are {0, 6, 7}, {15, 21} and {18, 19}; pixels 10 and 23 stand alone and are
    // dropped.
    const RegionList expected = SplitOf(art).AutoSplit();
    ASSERT_EQ(expected.size(), 3u);

    engine::Task<RegionList> task = split->AutoSplitAsync();
    split.reset();   // the task keeps the search it runs on
    int frames = 0;
    // The limit ends the loop if the task never completes, and the frame count below then fails
    // instead of the test hanging.
    while (!task.IsCompleted() && frames < 50) {
        engine::World::Step(1 / 60.f);
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(SortedAll(task.Result()), SortedAll(expected));
    engine::World::Reset();
}

}  // namespace
}  // namespace VoskBase::Core::GameTemplates::Coloring
