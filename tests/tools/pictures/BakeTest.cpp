/*
 * Runs the picture bake on small SVG files in temporary folders and inspects what it leaves on
 * disk. The first test covers the step that copies pieces of other SVG files into the page; the
 * later ones call BakePicture with a full set of options and load the resulting images, JSON and
 * manifest. Tests that need real pixels skip themselves when the rasterizer is not installed.
 * Image rows count from the bottom while SVG coordinates count from the top, so the sampled points
 * are flipped vertically.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "engine/storage/JsonValue.h"
#include "tools/pictures/PictureBake.h"
#include "tests/tools/pictures/PictureFixtures.h"
#include "tools/pictures/SvgInline.h"

namespace pictures {
namespace {

using namespace pictures::testing;

TEST(SvgInline, CopiesBorrowedPiecesAndWhatTheyPointAt) {
    TempDir dir;
    fs::create_directories(dir.path / "lib");
    // The button reaches the gradient through its fill and the dot through a nested use, so both
    // have to come along with it. Nothing points at "unused".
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
    // Copied ids get the source file's stem as a prefix, which keeps them apart from ids in the
    // page. References inside the copied pieces have to be renamed the same way, or the fill and
    // the dot would point at nothing.
    EXPECT_NE(out.find("id=\"kit--button\""), std::string::npos);
    EXPECT_NE(out.find("url(#kit--g)"), std::string::npos);
    EXPECT_NE(out.find("href=\"#kit--dot\""), std::string::npos);
    // No reference to the outer file may remain, so the result stands on its own.
    EXPECT_EQ(out.find("kit.svg"), std::string::npos);
    EXPECT_EQ(out.find("unused"), std::string::npos);
    size_t first = out.find("id=\"kit--button\"");
    EXPECT_EQ(out.find("id=\"kit--button\"", first + 1), std::string::npos);  // copied once, used twice

    // The file exists here but the id does not, and the message has to name the id. The next case
    // has no file at all.
    std::string missingId = dir.Write("bad1.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><use href=\"lib/kit.svg#nope\"/></svg>");
    EXPECT_FALSE(InlineExternalRefs(missingId, out, err));
    EXPECT_NE(err.find("nope"), std::string::npos);
    std::string missingFile = dir.Write("bad2.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><use href=\"gone.svg#a\"/></svg>");
    EXPECT_FALSE(InlineExternalRefs(missingFile, out, err));
}

// A 400 x 300 page: a pink ball of radius 60 at (100, 100) on a sky.
constexpr const char* BallPage =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 300\" stroke=\"#000\" stroke-width=\"10\" "
    "stroke-linejoin=\"round\" stroke-linecap=\"round\">"
    "<g id=\"Sky\"><rect width=\"400\" height=\"300\" fill=\"#CDEFFF\"/></g>"
    "<g id=\"Ball\"><circle cx=\"100\" cy=\"100\" r=\"60\" fill=\"#FF5C9A\"/></g></svg>";

TEST(BakePicture, WritesTheStoredFormAndThePartsPlaces) {
    if (!HaveRasterizer()) GTEST_SKIP() << "rsvg-convert is not installed";
    TempDir dir;
    std::string svg = dir.Write("Ball.svg", BallPage);
    BakeOptions o;
    o.source = svg;
    o.name = "Ball";
    o.outDir = (dir.path / "content/pictures/Ball").string();
    o.fileDir = "pictures/Ball";
    o.workDir = (dir.path / "work").string();
    o.manifest = (dir.path / "Ball.manifest.json").string();
    // 100 x 75 has the page's own 4:3 shape, so this thumbnail needs no cropping.
    o.thumbWidth = 100;
    o.thumbHeight = 75;
    // What an older bake left behind goes.
    fs::create_directories(o.outDir + "/parts");
    // A stale image and a stale parts folder are planted so that the bake has something to clear
    // away.
    std::ofstream(o.outDir + "/Color.png") << "old";
    std::vector<std::string> errors;
    ASSERT_TRUE(BakePicture(o, errors)) << (errors.empty() ? "" : errors.front());
    EXPECT_FALSE(fs::exists(o.outDir + "/Color.png"));
    EXPECT_FALSE(fs::exists(o.outDir + "/parts"));
    EXPECT_FALSE(fs::exists(o.outDir + "/Shine.png"));  // nothing shines

    Image line, regions, thumb;
    std::string err;
    ASSERT_TRUE(line.Load(o.outDir + "/Line.png", err)) << err;
    ASSERT_TRUE(regions.Load(o.outDir + "/Regions.png", err)) << err;
    ASSERT_TRUE(thumb.Load(o.outDir + "/Thumb.png", err)) << err;
    EXPECT_EQ(line.width, 400);
    EXPECT_EQ(thumb.width, 100);
    EXPECT_EQ(thumb.height, 75);
    // Row 200 from the bottom is row 99 from the top, next to the ball's centre. The line image is
    // white there although the source fill is pink, because it carries outlines without fills.
    EXPECT_EQ(line.At(100, 200), (engine::Color32{255, 255, 255, 255}));  // the ball's middle: paper
    EXPECT_EQ(line.At(100, 135).r, 0);                                     // its outline, 40 px from the top
    // The sky and the ball are one region each; the outline between them is shared out.
    const int ballId = regions.At(100, 200).r, skyId = regions.At(300, 100).r;
    EXPECT_NE(ballId, skyId);
    EXPECT_GT(ballId, 0);
    EXPECT_GT(skyId, 0);
    // Outline pixels belong to one of the two neighbours and get no id of their own. Which of them
    // wins is left open.
    EXPECT_TRUE(regions.At(100, 135).r == ballId || regions.At(100, 135).r == skyId);

    engine::JsonParseResult doc = engine::JsonValue::Parse(ReadText(o.outDir + "/Picture.json"));
    ASSERT_TRUE(doc.ok);
    EXPECT_FALSE(doc.value["drawn"].AsBool());
    // Parts follow the order of the groups in the source, so Sky is 0 and Ball is 1.
    const engine::JsonValue& b = doc.value["parts"][1];
    EXPECT_EQ(b["name"].AsString(), "Ball");
    EXPECT_EQ(b["color"].AsString(), "#FF5C9A");
    ASSERT_EQ(b["regions"].Size(), 1u);
    EXPECT_EQ(b["regions"][0].AsInt(), ballId);
    // The fill reaches to the middle of its line: 40..160 across and, from the bottom, 140..260.
    EXPECT_NEAR(b["rect"][0].AsInt(), 40, 2);
    // The rect is x, y, width and height, with y measured from the bottom: 300 - (100 + 60) = 140.
    // The tolerances allow for rounding at the edge.
    EXPECT_NEAR(b["rect"][1].AsInt(), 140, 2);
    EXPECT_NEAR(b["rect"][2].AsInt(), 120, 3);
    EXPECT_NEAR(b["rect"][3].AsInt(), 120, 3);

    std::string mtext = ReadText(o.manifest);
    engine::JsonParseResult manifest = engine::JsonValue::Parse(mtext);
    ASSERT_TRUE(manifest.ok);
    EXPECT_EQ(manifest.value["assets"].Size(), 4u);  // Picture.json, line, regions, thumbnail
    EXPECT_NE(mtext.find("\"Assets/Pictures/Ball/Regions.png\""), std::string::npos);
}

TEST(BakePicture, ASquareThumbnailShowsThePicturesMiddle) {
    if (!HaveRasterizer()) GTEST_SKIP() << "rsvg-convert is not installed";
    TempDir dir;
    // fileDir and manifest stay unset in this test, and the bake still has to succeed.
    BakeOptions o;
    o.source = dir.Write("Ball.svg", BallPage);
    o.name = "Ball";
    o.outDir = (dir.path / "Ball").string();
    o.workDir = (dir.path / "work").string();
    o.thumbWidth = o.thumbHeight = 60;
    std::vector<std::string> errors;
    ASSERT_TRUE(BakePicture(o, errors)) << (errors.empty() ? "" : errors.front());
    Image thumb;
    std::string err;
    ASSERT_TRUE(thumb.Load(o.outDir + "/Thumb.png", err)) << err;
    ASSERT_EQ(thumb.width, 60);
    ASSERT_EQ(thumb.height, 60);
    // The middle 300 x 300, not the page squeezed: 5 px in and 25 down is (75, 125) on the page,
    // inside the ball; squeezed it would be (33, 125), the sky.
    EXPECT_EQ(thumb.At(5, 59 - 25), (engine::Color32{0xFF, 0x5C, 0x9A, 255}));
}

TEST(BakePicture, RefusesABrokenSource) {
    TempDir dir;
    BakeOptions o;
    // The root has a viewBox but no groups to turn into parts. Nothing here asks for the
    // rasterizer, since the expected result is a refusal.
    o.source = dir.Write("Bad.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"/>");
    o.name = "Bad";
    o.outDir = (dir.path / "out").string();
    o.workDir = (dir.path / "work").string();
    std::vector<std::string> errors;
    EXPECT_FALSE(BakePicture(o, errors));
    // A refusal has to come with at least one message.
    ASSERT_FALSE(errors.empty());
}

}  // namespace
}  // namespace pictures
