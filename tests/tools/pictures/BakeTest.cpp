#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "engine/storage/JsonValue.h"
#include "tools/pictures/PictureBake.h"
#include "tools/pictures/SvgInline.h"

namespace pictures {
namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir() : path(fs::temp_directory_path() / ("picture-tools-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name) << text;
        return (path / name).string();
    }
};

bool HaveRasterizer() { return std::system("rsvg-convert --version > /dev/null 2>&1") == 0; }

TEST(PackSkyline, PiecesNeverOverlapAndStayOnTheSheet) {
    std::vector<std::pair<int, int>> sizes{{300, 200}, {300, 200}, {50, 400}, {120, 80}, {700, 30}, {10, 10}, {256, 256}};
    Packed p = PackSkyline(sizes, 600, 4);
    EXPECT_EQ(p.width, 700);  // widened to the widest piece
    for (size_t i = 0; i < sizes.size(); ++i) {
        auto [x, y] = p.at[i];
        EXPECT_GE(x, 0);
        EXPECT_LE(x + sizes[i].first, p.width);
        EXPECT_LE(y + sizes[i].second, p.height);
        for (size_t j = 0; j < i; ++j) {
            auto [x2, y2] = p.at[j];
            bool apart = x + sizes[i].first <= x2 || x2 + sizes[j].first <= x || y + sizes[i].second <= y2 ||
                         y2 + sizes[j].second <= y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
}

TEST(SvgInline, CopiesBorrowedPiecesAndWhatTheyPointAt) {
    TempDir dir;
    fs::create_directories(dir.path / "lib");
    dir.Write("lib/kit.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs>"
              "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#fff\"/></linearGradient>"
              "<g id=\"button\"><circle r=\"5\" fill=\"url(#g)\"/><use href=\"#dot\"/></g>"
              "<circle id=\"dot\" r=\"1\"/><circle id=\"unused\" r=\"1\"/></defs></svg>");
    std::string art = dir.Write("art.svg",
                                "<svg xmlns=\"http://www.w3.org/2000/svg\"><use href=\"lib/kit.svg#button\"/>"
                                "<use href=\"lib/kit.svg#button\" x=\"9\"/></svg>");
    std::string out, err;
    ASSERT_TRUE(InlineExternalRefs(art, out, err)) << err;
    EXPECT_NE(out.find("id=\"kit--button\""), std::string::npos);
    EXPECT_NE(out.find("url(#kit--g)"), std::string::npos);
    EXPECT_NE(out.find("href=\"#kit--dot\""), std::string::npos);
    EXPECT_EQ(out.find("kit.svg"), std::string::npos);
    EXPECT_EQ(out.find("unused"), std::string::npos);
    size_t first = out.find("id=\"kit--button\"");
    EXPECT_EQ(out.find("id=\"kit--button\"", first + 1), std::string::npos);  // copied once, used twice

    std::string missingId = dir.Write("bad1.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><use href=\"lib/kit.svg#nope\"/></svg>");
    EXPECT_FALSE(InlineExternalRefs(missingId, out, err));
    EXPECT_NE(err.find("nope"), std::string::npos);
    std::string missingFile = dir.Write("bad2.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><use href=\"gone.svg#a\"/></svg>");
    EXPECT_FALSE(InlineExternalRefs(missingFile, out, err));
}

TEST(BakePicture, WritesEveryVariantAndThePartsPlaces) {
    if (!HaveRasterizer()) GTEST_SKIP() << "rsvg-convert is not installed";
    TempDir dir;
    std::string svg = dir.Write(
        "Ball.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 300\" stroke=\"#000\" stroke-width=\"10\" "
        "stroke-linejoin=\"round\" stroke-linecap=\"round\">"
        "<g id=\"Sky\"><rect width=\"400\" height=\"300\" fill=\"#CDEFFF\"/></g>"
        "<g id=\"Ball\"><circle cx=\"100\" cy=\"100\" r=\"60\" fill=\"#FF5C9A\"/></g></svg>");
    BakeOptions o;
    o.source = svg;
    o.name = "Ball";
    o.outDir = (dir.path / "content/pictures/Ball").string();
    o.fileDir = "pictures/Ball";
    o.workDir = (dir.path / "work").string();
    o.manifest = (dir.path / "Ball.manifest.json").string();
    o.thumbWidth = 100;
    o.thumbHeight = 75;
    std::vector<std::string> errors;
    ASSERT_TRUE(BakePicture(o, errors)) << (errors.empty() ? "" : errors.front());

    Image line, thumb, ball;
    std::string err;
    ASSERT_TRUE(line.Load(o.outDir + "/Line.png", err)) << err;
    ASSERT_TRUE(thumb.Load(o.outDir + "/Thumb.png", err)) << err;
    ASSERT_TRUE(ball.Load(o.outDir + "/parts/Ball.png", err)) << err;
    EXPECT_EQ(line.width, 400);
    EXPECT_EQ(thumb.width, 100);
    EXPECT_EQ(line.At(100, 200), (engine::Color32{255, 255, 255, 255}));  // the ball's middle: paper
    EXPECT_EQ(line.At(100, 135).r, 0);                                     // its outline, 40 px from the top
    EXPECT_TRUE(fs::exists(o.outDir + "/parts/Ball_Line.png"));

    std::ifstream in(o.outDir + "/Parts.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    engine::JsonParseResult parts = engine::JsonValue::Parse(text);
    ASSERT_TRUE(parts.ok);
    const engine::JsonValue& b = parts.value["parts"][1];
    EXPECT_EQ(b["name"].AsString(), "Ball");
    EXPECT_EQ(b["color"].AsString(), "#FF5C9A");
    // The circle with its line spans 35..165 across and, measured from the bottom, 135..265.
    int x = int(b["rect"][0].AsInt()), y = int(b["rect"][1].AsInt());
    int w = int(b["rect"][2].AsInt()), h = int(b["rect"][3].AsInt());
    EXPECT_NEAR(x, 35, 2);
    EXPECT_NEAR(y, 135, 2);
    EXPECT_NEAR(w, 130, 3);
    EXPECT_NEAR(h, 130, 3);
    EXPECT_EQ(ball.width, w);

    std::ifstream m(o.manifest);
    std::string mtext((std::istreambuf_iterator<char>(m)), {});
    engine::JsonParseResult manifest = engine::JsonValue::Parse(mtext);
    ASSERT_TRUE(manifest.ok);
    EXPECT_EQ(manifest.value["assets"].Size(), 8u);  // 2 parts x 2 sprites, line, colour, thumbnail, Parts.json
    EXPECT_NE(mtext.find("\"Assets/Pictures/Ball/Parts/Ball_Line.png\""), std::string::npos);
}

TEST(BakePicture, RefusesABrokenSource) {
    TempDir dir;
    BakeOptions o;
    o.source = dir.Write("Bad.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"/>");
    o.name = "Bad";
    o.outDir = (dir.path / "out").string();
    o.workDir = (dir.path / "work").string();
    std::vector<std::string> errors;
    EXPECT_FALSE(BakePicture(o, errors));
    ASSERT_FALSE(errors.empty());
}

}  // namespace
}  // namespace pictures
