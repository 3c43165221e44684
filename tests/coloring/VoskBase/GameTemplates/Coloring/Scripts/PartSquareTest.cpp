// The part picture of a region and its way back into the saved picture.
#include <gtest/gtest.h>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PartSquare.h"

using namespace VoskBase::Core::GameTemplates::Coloring;
using engine::Color32;

namespace {
// A w x h block of pixels at (x0, y0) of a picture width pixels wide.
std::vector<int> Block(int x0, int y0, int w, int h, int width) {
    std::vector<int> r;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) r.push_back(x + y * width);
    return r;
}
std::vector<Color32> Build(const PartSquare& s, const std::vector<int>& region, int width, const std::vector<Color32>& saved) {
    std::vector<Color32> out(size_t(s.side) * size_t(s.side), Color32{0, 0, 0, 0});
    BuildPartPicture(s, region, width, saved, out.data());
    return out;
}
Color32 Distinct(int i) { return {uint8_t(i * 7 + 1), uint8_t(i / 3 + 2), uint8_t(i % 251 + 3), 255}; }
}  // namespace

TEST(PartSquare, SideIsThePowerOfTwoThatHoldsTheBox) {
    struct Case { int w, h, side; };
    for (const Case& c : std::vector<Case>{{10, 3, 16}, {7, 7, 8}, {8, 8, 8}, {9, 2, 16}, {40, 10, 64}, {2, 1, 2}, {1, 5, 8}}) {
        const PartSquare s = SquareOf(Block(3, 4, c.w, c.h, 64), 64);
        EXPECT_EQ(s.side, c.side) << c.w << " x " << c.h;
        EXPECT_LE(s.padding.x, 3);
        EXPECT_GE(s.padding.x + s.side, 3 + c.w);
        EXPECT_LE(s.padding.y, 4);
        EXPECT_GE(s.padding.y + s.side, 4 + c.h);
    }
}

// Save, load, same pixels: every region pixel goes into its part picture and comes back to the
// same picture pixel, and nothing else is written. Spans where the square is exactly as wide as
// the box, or one wider, are where a square sized from max - min used to lose the last column.
TEST(PartSquare, SaveIsTheExactInverseOfTheBuild) {
    const int W = 48, H = 40;
    std::vector<Color32> saved(size_t(W) * H);
    for (size_t i = 0; i < saved.size(); ++i) saved[i] = Distinct(int(i));
    for (int span : {1, 2, 3, 4, 7, 8, 15, 16}) {
        struct Place { int x0, y0, w, h; };
        // Wide, tall, square, and against the picture's left and bottom edges.
        for (const Place& p : std::vector<Place>{{5, 6, span, 3}, {9, 2, 3, span}, {20, 20, span, span}, {0, 0, span, span}}) {
            if (p.w * p.h <= 1) continue;
            const std::vector<int> region = Block(p.x0, p.y0, p.w, p.h, W);
            const PartSquare square = SquareOf(region, W);
            const std::vector<Color32> part = Build(square, region, W, saved);
            int opaque = 0;
            for (Color32 c : part) opaque += c.a != 0;
            ASSERT_EQ(opaque, int(region.size())) << "span " << span << " at " << p.x0 << "," << p.y0;

            std::vector<Color32> picture(size_t(W) * H, Color32{0, 0, 0, 0});
            ComposePart(picture, W, H, square.Placement(), part.data(), part.data());
            std::vector<Color32> expected(size_t(W) * H, Color32{0, 0, 0, 0});
            for (int i : region) expected[size_t(i)] = saved[size_t(i)];
            EXPECT_EQ(picture, expected) << "span " << span << " at " << p.x0 << "," << p.y0 << " " << p.w << "x" << p.h;
        }
    }
}

TEST(PartSquare, BuildWithoutSavedPixelsIsWhiteOnTheRegionOnly) {
    const std::vector<int> region = {1, 2, 2 + 10};  // an L in a picture 10 wide
    const PartSquare square = SquareOf(region, 10);
    const std::vector<Color32> part = Build(square, region, 10, {});
    for (int v = 0; v < square.side; ++v)
        for (int u = 0; u < square.side; ++u) {
            const int x = square.padding.x + u, y = square.padding.y + v, p = x + y * 10;
            const bool inRegion = x >= 0 && x < 10 && y >= 0 && (p == 1 || p == 2 || p == 12);
            const Color32 c = part[size_t(u + v * square.side)];
            EXPECT_EQ(c.a, inRegion ? 255 : 0) << u << "," << v;
            if (inRegion) {
                EXPECT_EQ(c.r, 255);
            }
        }
}

TEST(PartSquare, LowerPartKeepsASharedPixelAndTheOutlineWins) {
    const int W = 4, H = 1;
    const PartPlacement place{{0, 0}, 4, 1};
    const std::vector<Color32> a(4, Color32{10, 0, 0, 255}), b(4, Color32{0, 20, 0, 255});
    std::vector<Color32> picture(4, Color32{0, 0, 0, 0});
    ComposePart(picture, W, H, place, a.data(), a.data());
    ComposePart(picture, W, H, place, b.data(), b.data());
    ComposeBorder(picture, {Color32{0, 0, 0, 0}, Color32{1, 1, 1, 255}, Color32{0, 0, 0, 0}, Color32{0, 0, 0, 0}});
    EXPECT_EQ(picture, (std::vector<Color32>{a[0], Color32{1, 1, 1, 255}, a[0], a[0]}));
}

// The save lays the outline from its texture as it is kept, indexed or in colour.
TEST(PartSquare, TheOutlineComposesFromItsTextureIndexedOrNot) {
    const std::vector<Color32> outline = {Color32{0, 0, 0, 0}, Color32{17, 17, 17, 255}, Color32{0, 0, 0, 200},
                                          Color32{0, 0, 0, 0}};
    auto colour = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
    colour->SetPixels32(outline);
    auto indexed = engine::Texture2D::Create(2, 2, engine::TextureFormat::Indexed8, false);
    indexed->SetPalette(outline.data(), 3);
    for (uint8_t i = 0; i < 4; ++i) indexed->RawIndices()[i] = i < 3 ? i : 0;
    const std::vector<Color32> want = {Color32{10, 0, 0, 255}, outline[1], outline[2], Color32{10, 0, 0, 255}};
    for (const engine::TexturePtr& border : {colour, indexed}) {
        std::vector<Color32> picture(4, Color32{10, 0, 0, 255});
        ComposeBorder(picture, *border);
        EXPECT_EQ(picture, want) << (border->indexed() ? "indexed" : "colour");
    }
    std::vector<Color32> other(6, Color32{10, 0, 0, 255});
    ComposeBorder(other, *indexed);
    EXPECT_EQ(other, std::vector<Color32>(6, Color32{10, 0, 0, 255})) << "an outline of another size is left out";
}

// A saved pixel with no alpha, whatever its colour, must still mark its region pixel in the
// part picture's alpha: the paint layer masks by that alpha and the save composes by it.
TEST(PartSquare, SavedPixelOfNoAlphaComesInWhite) {
    const std::vector<int> region = {0, 1};
    const PartSquare square = SquareOf(region, 2);
    for (Color32 saved : {Color32{0, 0, 0, 0}, Color32{9, 80, 7, 0}}) {
        const std::vector<Color32> part = Build(square, region, 2, {saved, Color32{5, 6, 7, 255}});
        EXPECT_EQ(part[size_t(square.PlaceOf(0, 0))], (Color32{255, 255, 255, 255})) << int(saved.r);
        EXPECT_EQ(part[size_t(square.PlaceOf(1, 0))], (Color32{5, 6, 7, 255}));
    }
}
