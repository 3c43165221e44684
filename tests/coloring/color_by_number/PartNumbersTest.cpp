#include "coloring/color_by_number/PartNumbers.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

namespace cbn_test {
namespace {

using namespace _Wombrel::ColorByNumber::Scripts;
using Coloring::StoredPicture;

// A width x 1 strip of one-pixel regions 1..n, part i owning region i + 1 in colour colours[i].
StoredPicture Strip(const std::vector<std::string>& colours) {
    const int n = int(colours.size());
    std::string json = R"({"name": "T", "width": )";
    json += std::to_string(n);
    json += R"(, "height": 1, "parts": [)";
    std::vector<uint8_t> ids;
    for (int i = 0; i < n; ++i) {
        if (i) json += ",";
        json += R"({"name": "P)" + std::to_string(i) + R"(", "color": ")" + colours[size_t(i)] + R"(", "regions": [)" +
                std::to_string(i + 1) + R"(], "rect": [)" + std::to_string(i) + ", 0, 1, 1]}";
        ids.push_back(uint8_t(i + 1));
    }
    std::string err;
    auto p = StoredPicture::FromPixels(json + "]}", n, 1, std::vector<uint8_t>(size_t(n), 255), ids, {}, err);
    EXPECT_TRUE(p) << err;
    return *p;
}

TEST(PartNumbers, PartsAreNumberedByTheirColourInTheOrderTheyFirstUseIt) {
    const PartNumbering n = NumberPartsByColour(Strip({"#FF0000", "#00FF00", "#FF0000", "#0000FF", "#00FF00"}));
    EXPECT_EQ(n.numbers, (std::vector<ColorNames>{ColorNames::ONE, ColorNames::TWO, ColorNames::ONE, ColorNames::THREE,
                                                   ColorNames::TWO}));
    EXPECT_EQ(n.colours, (std::vector<engine::Color32>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}));
}

TEST(PartNumbers, ColoursPastTheFifteenthGetNoNumber) {
    std::vector<std::string> colours;
    for (int i = 0; i < 17; ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X0000", i * 10);
        colours.push_back(hex);
    }
    colours.push_back("#000000");  // the first colour again keeps its number
    const PartNumbering n = NumberPartsByColour(Strip(colours));
    EXPECT_EQ(n.colours.size(), 15u);
    EXPECT_EQ(n.numbers[14], ColorNames::FIFTEEN);
    EXPECT_EQ(n.numbers[15], ColorNames::None);
    EXPECT_EQ(n.numbers[16], ColorNames::None);
    EXPECT_EQ(n.numbers[17], ColorNames::ONE);
}

// An L of 12 x 12 with a 4-wide arm: the label goes where the L is widest, its corner block.
TEST(PartNumbers, TheLabelGoesWhereThePartIsWidest) {
    const int W = 12, H = 12;
    std::vector<uint8_t> ids(size_t(W * H), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x < 4 || y < 4) ids[size_t(x + y * W)] = 1;
    std::string err;
    auto p = StoredPicture::FromPixels(
        R"({"name": "L", "width": 12, "height": 12, "parts": [{"name": "L", "color": "#FF0000", "regions": [1], "rect": [0, 0, 12, 12]}]})",
        W, H, std::vector<uint8_t>(size_t(W * H), 255), ids, {}, err);
    ASSERT_TRUE(p) << err;
    const LabelSpot s = LabelSpotOf(*p, 0);
    EXPECT_LT(s.x, 4);
    EXPECT_LT(s.y, 4);
    EXPECT_GE(s.radius, 1.5f);
    EXPECT_LE(s.radius, 3.0f);
}

// A 15 x 15 region split by a line down its middle column (the region map gives the line to the
// region): the label keeps to the paper beside the line, and its spot reaches no further than it.
TEST(PartNumbers, ARegionsLabelSpotKeepsOffItsLines) {
    const int W = 15, H = 15, Ink = 7;
    std::vector<uint8_t> line(size_t(W * H), 255);
    for (int y = 0; y < H; ++y) line[size_t(Ink + y * W)] = 0;
    std::string err;
    auto p = StoredPicture::FromPixels(
        R"({"name": "S", "width": 15, "height": 15, "parts": [{"name": "S", "color": "#FF0000", "regions": [1], "rect": [0, 0, 15, 15]}]})",
        W, H, line, std::vector<uint8_t>(size_t(W * H), 1), {}, err);
    ASSERT_TRUE(p) << err;
    const std::vector<LabelSpot> spots = RegionLabelSpotsOf(*p, 0);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_NE(spots[0].x, Ink) << "on the line";
    EXPECT_LE(spots[0].radius, float(std::abs(spots[0].x - Ink)) + 0.01f);
    EXPECT_GE(spots[0].radius, 2.0f);
}

}  // namespace
}  // namespace cbn_test
