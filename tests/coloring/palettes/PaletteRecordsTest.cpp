/*
 * Checks three ways palette data is made: colour names parsed from JSON text, a colour list
 * sampled from the sprites of an atlas, and swatch images written from a string of hex codes. Each
 * test builds its input in memory, runs one loading or generating call and compares the resulting
 * list or files. Captured log lines show whether bad input was reported.
 */
#include "coloring/palettes/PaletteRecords.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>
#include "coloring/palettes/ColorPalleteGenerator.h"
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/Texture2D.h"
#include "tests/support/AppFixture.h"

using namespace ColoringGames;
namespace fs = std::filesystem;

namespace {

class PaletteRecordsTest : public engine::testing::AppFixture {};

TEST_F(PaletteRecordsTest, ColourNamesReadFromTheirJsonText) {
    struct Case { std::string json; size_t count; std::string firstName; bool error; };
    for (const Case& c : std::vector<Case>{
             {R"({"colorInfo": []})", 0, "", false},
             {R"({"colorInfo": [{"hex": "#FF0000", "name": "Red", "rgb": "255,0,0"},
                                {"hex": "#00FF00", "name": "Green", "rgb": "0,255,0"}]})", 2, "Red", false},
             // Damaged text keeps the list it had.
             {R"({"colorInfo": [{"hex": )", 1, "Kept", true}}) {
        SCOPED_TRACE(c.json);
        ColorsInfoAsset asset;
        // The list starts with one entry so the outcomes can be told apart: an empty array leaves
        // 0, good text replaces it with 2, and damaged text leaves this 1.
        asset.allColorInfo.colorInfo = {{"#000000", "Kept", "0,0,0"}};
        asset._jsonFile = std::make_shared<engine::TextAsset>(engine::TextAsset{"Colors", c.json});
        engine::LogCapture log;
        asset.CacheColors();
        ASSERT_EQ(asset.allColorInfo.colorInfo.size(), c.count);
        // The empty case has no first entry, and indexing it would be out of range.
        if (c.count) {
            EXPECT_EQ(asset.allColorInfo.colorInfo[0].name, c.firstName);
        }
        EXPECT_EQ(!log.Lines(engine::LogLevel::Error).empty(), c.error);
    }
}

TEST_F(PaletteRecordsTest, AtlasColoursComeInTheOrderOfTheSpriteNames) {
    // Twelve 100 x 100 swatches in a 4 x 3 grid, each a colour of its own with a dark rim that
    // the sample point 50 in from the corner must miss; the sprites are listed out of order.
    constexpr int Cell = 100, Cols = 4, Rows = 3;
    auto tex = engine::Texture2D::Create(Cell * Cols, Cell * Rows);
    auto* t2d = static_cast<engine::Texture2D*>(tex.get());
    std::vector<engine::Color32> px(static_cast<size_t>(Cell * Cols * Cell * Rows));
    std::vector<int> order(12);
    for (int i = 0; i < 12; ++i) order[static_cast<size_t>(i)] = i;
    // The fixed seed repeats the same shuffle on each run, so a failure can be reproduced.
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    std::string sprites;
    for (int cell = 0; cell < 12; ++cell) {
        const int name = order[static_cast<size_t>(cell)];
        // Cells fill row by row: cell 6 is column 2 of row 1, so its corner is at x = 200, y =
        // 100.
        const int x0 = (cell % Cols) * Cell, y0 = (cell / Cols) * Cell;
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                const bool rim = x < 10 || y < 10 || x >= 90 || y >= 90;
                // The red channel carries the sprite's name times 20; the largest, 11 * 20 = 220,
                // still fits a byte, so each colour tells which name it came from. Rows are 400
                // pixels apart in the buffer.
                px[static_cast<size_t>((y0 + y) * Cell * Cols + x0 + x)] =
                    rim ? engine::Color32(0, 0, 0, 255) : engine::Color32(static_cast<uint8_t>(name * 20), 100, 200, 255);
            }
        if (!sprites.empty()) sprites += ',';
        sprites += engine::Str(R"({"name": ")", name, R"(", "rect": [)", x0, ",", y0, ",", Cell, ",", Cell, "]}");
    }
    t2d->SetPixels32(px);
    t2d->Apply();
    std::string error;
    ColorPaletteListAsset palette;
    palette.spriteAtlas = engine::SpriteAtlas::FromJson(R"({"texture": "p.png", "sprites": [)" + sprites + "]}", tex, error);
    ASSERT_TRUE(palette.spriteAtlas) << error;
    palette.colorPaletteList = {engine::Color::red()};  // rebuilt, not appended to
    palette.LoadTheColorsFromAtlas();
    ASSERT_EQ(palette.colorPaletteList.size(), 12u);
    // Names have no leading zeros, so plain text order would put 10 before 2; the expected reds 0,
    // 20, 40 and on hold only when names sort as numbers.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(engine::Color32(palette.colorPaletteList[static_cast<size_t>(i)]),
                  engine::Color32(static_cast<uint8_t>(i * 20), 100, 200, 255)) << i;
}

TEST_F(PaletteRecordsTest, SwatchGeneratorSkipsWhatIsNotAColourAndCutsExtraDigits) {
    ColorPalleteGenerator gen;
    gen.width = 16;
    gen.height = 8;
    // This is a prefix, not a folder: the piece's index and .png are appended, as in swatch_1.png.
    gen.savePath = (dataDir() / "swatch_").string();
    // Splitting at each # gives four pieces: an empty one before the first mark, FF0000, 00FF00AA
    // and nothex. Pieces 0 and 3 are logged and write no file, yet still use up their numbers, so
    // the good ones become files 1 and 2.
    gen.hexCode = "#FF0000#00FF00AA#nothex";
    engine::LogCapture log;
    gen.GenerateColors();
    EXPECT_TRUE(log.Contains("Can't parse 0 string of value: "));
    EXPECT_TRUE(log.Contains("Can't parse 3 string of value: nothex"));
    EXPECT_FALSE(fs::exists(dataDir() / "swatch_0.png"));
    EXPECT_FALSE(fs::exists(dataDir() / "swatch_3.png"));
    struct Case { const char* file; engine::Color32 colour; };
    for (const Case& c : {Case{"swatch_1.png", {255, 0, 0, 255}}, Case{"swatch_2.png", {0, 255, 0, 255}}}) {
        int w = 0, h = 0;
        std::vector<engine::Color32> px;
        std::string error;
        ASSERT_TRUE(engine::png::LoadFile((dataDir() / c.file).string(), w, h, px, error)) << error;
        EXPECT_EQ(w, 16);
        EXPECT_EQ(h, 8);
        // The first and last pixels are opposite corners of the image, a quick check that the fill
        // reaches from end to end.
        EXPECT_EQ(px.front(), c.colour);
        EXPECT_EQ(px.back(), c.colour);
    }
    ASSERT_EQ(gen.splitColors.size(), 4u);
    // Only the first six digits count, so the trailing AA is dropped and the green stays opaque.
    EXPECT_EQ(gen.splitColors[2], engine::Color::green());
}

}  // namespace
