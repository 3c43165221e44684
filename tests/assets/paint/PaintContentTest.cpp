// The painting content as the painting code reads it: colour plates sampled where the palette
// reader samples them, pattern and glitter textures wrapped edge to edge, tool sounds looped.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Png.h"
#include "tests/BakedContent.h"

namespace fs = std::filesystem;
using engine::Color32;

namespace {

struct Image {
    int width = 0, height = 0;
    std::vector<Color32> pixels;  // bottom-up
    const Color32& at(int x, int y) const { return pixels[size_t(x) + size_t(y) * size_t(width)]; }
};

class PaintContent : public ::testing::Test {
protected:
    fs::path content;

    void SetUp() override {
        const char* dir = std::getenv("ZORBEL_CONTENT_DIR");
        content = dir ? fs::path(dir) : fs::path();
        if (!testcontent::RequireBakedContent(content)) return;
    }

    Image Png(const std::string& rel) const {
        Image img;
        std::string error;
        EXPECT_TRUE(engine::png::LoadFile((content / rel).string(), img.width, img.height, img.pixels, error))
            << rel << ": " << error;
        return img;
    }

    nlohmann::json Json(const std::string& rel) const {
        std::ifstream in(content / rel);
        return nlohmann::json::parse(in, nullptr, false);
    }
};

int Channel(const std::string& hex, int i) { return std::stoi(hex.substr(size_t(i) * 2, 2), nullptr, 16); }

}  // namespace

// The palette reader takes each plate's colour 50 px right and up from the plate's lower-left
// corner; that pixel must be the colour the named list gives, or painting picks another shade.
TEST_F(PaintContent, ColourPlatesShowTheListedColourWhereThePaletteIsSampled) {
    const nlohmann::json list = Json("palettes/ColorPalette.json");
    const nlohmann::json atlas = Json("atlases/ColorPalette.atlas.json");
    ASSERT_FALSE(list.is_discarded());
    ASSERT_FALSE(atlas.is_discarded());
    const Image sheet = Png("atlases/" + atlas["texture"].get<std::string>());
    const nlohmann::json& colours = list["colorInfo"];
    ASSERT_EQ(colours.size(), atlas["sprites"].size());
    int checked = 0;
    for (const nlohmann::json& sprite : atlas["sprites"]) {
        const int index = std::stoi(sprite["name"].get<std::string>());
        ASSERT_LT(size_t(index), colours.size());
        const std::string hex = colours[size_t(index)]["hex"];
        const Color32 c = sheet.at(sprite["rect"][0].get<int>() + 50, sprite["rect"][1].get<int>() + 50);
        EXPECT_EQ((std::vector<int>{c.r, c.g, c.b, c.a}),
                  (std::vector<int>{Channel(hex, 0), Channel(hex, 1), Channel(hex, 2), 255}))
            << "plate " << index << " (" << colours[size_t(index)]["name"] << ")";
        ++checked;
    }
    EXPECT_EQ(checked, 24);
}

// A stamp samples patterns with wrap-around: the last column must run on into the first (and the
// top row into the bottom) no more sharply than the sharpest step between neighbouring columns
// inside the tile (a motif's own edge may fall on the seam; a cut motif steps much further).
TEST_F(PaintContent, PatternsAndGlittersTileWithoutASeam) {
    std::vector<std::string> files;
    for (const char* n : {"Dots", "Stripes", "Stars", "Hearts", "Checks", "Waves", "Zigzag", "Flowers"})
        files.push_back(std::string("sprites/patterns/Pattern") + n + ".png");
    for (const char* n : {"Gold", "Silver", "Pink", "Blue", "Green", "Purple", "Rainbow"})
        files.push_back(std::string("sprites/glitter/Glitter") + n + ".png");
    for (const std::string& f : files) {
        const Image img = Png(f);
        ASSERT_GT(img.width, 2) << f;
        auto diff = [](const Color32& a, const Color32& b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
        };
        auto columnStep = [&](int x0, int x1) {
            double sum = 0;
            for (int y = 0; y < img.height; ++y) sum += diff(img.at(x0, y), img.at(x1, y));
            return sum / img.height;
        };
        auto rowStep = [&](int y0, int y1) {
            double sum = 0;
            for (int x = 0; x < img.width; ++x) sum += diff(img.at(x, y0), img.at(x, y1));
            return sum / img.width;
        };
        double columns = 0, rows = 0;
        for (int x = 0; x + 1 < img.width; ++x) columns = std::max(columns, columnStep(x, x + 1));
        for (int y = 0; y + 1 < img.height; ++y) rows = std::max(rows, rowStep(y, y + 1));
        EXPECT_LE(columnStep(img.width - 1, 0), columns + 1) << f << ": seam between the right and left edges";
        EXPECT_LE(rowStep(img.height - 1, 0), rows + 1) << f << ": seam between the top and bottom edges";
    }
}

// The five tool loops play round and round while a child paints: no click where they come round,
// no clipped peak, and soft enough to sit under the music.
TEST_F(PaintContent, ToolLoopsWrapSoftlyAndTheFillSoundIsAOneShot) {
    struct Case { const char* name; bool loops; };
    for (const Case& c : {Case{"paintbrush", true}, Case{"patterncolor", true}, Case{"glitterpen", true},
                          Case{"eraser", true}, Case{"paintspray", true}, Case{"bucketfill", false}}) {
        const auto clip = engine::AudioClip::Load((content / "audio/sfx" / (std::string(c.name) + ".wav")).string());
        ASSERT_TRUE(clip) << c.name;
        const std::vector<float> s = clip->Decode();
        ASSERT_GE(s.size(), 4u) << c.name;
        double peak = 0, energy = 0, meanStep = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, double(std::fabs(s[i])));
            energy += double(s[i]) * s[i];
            if (i >= 2) meanStep += std::fabs(s[i] - s[i - 2]);
        }
        meanStep /= double(s.size() - 2);
        const double rmsDb = 10 * std::log10(energy / double(s.size()));
        EXPECT_LT(peak, 0.9) << c.name;
        EXPECT_LT(rmsDb, -18) << c.name << " is loud";
        EXPECT_GT(rmsDb, -32) << c.name << " is nearly silent";
        const double seam = std::max(std::fabs(s[0] - s[s.size() - 2]), std::fabs(s[1] - s[s.size() - 1]));
        if (c.loops) {
            EXPECT_LE(seam, 2 * meanStep) << c.name << " clicks where it comes round";
            EXPECT_LT(clip->length(), 3.0f) << c.name;
        } else {
            EXPECT_LT(std::fabs(s[s.size() - 1]), 1e-3) << c.name << " does not fade out";
        }
    }
}
