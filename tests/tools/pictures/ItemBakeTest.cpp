// Coloring items through the bake: drawn on nothing, in their square frame, with the item rules.
#include <gtest/gtest.h>

#include <filesystem>
#include "coloring/pictures/StoredPicture.h"
#include "tests/tools/pictures/PictureFixtures.h"
#include "tools/pictures/Image.h"
#include "tools/pictures/PictureBake.h"

namespace pictures {
namespace {

using namespace pictures::testing;

// Outcome of one bake: whether BakePicture succeeded, and the messages it put in errors.
struct Baked {
    bool ok = false;
    std::vector<std::string> errors;
    // Joins the messages with line breaks, so a test can look for a phrase in whichever message
    // holds it and a failed check prints them together.
    std::string AllErrors() const {
        std::string all;
        for (const std::string& e : errors) all += e + "\n";
        return all;
    }
};

// Writes svgText to name.svg in the scratch folder and bakes it with the item flag set. The output
// folder is pictures/name under the same scratch folder, which is where the tests look for
// Picture.json and Thumb.png.
Baked BakeItem(const TempDir& dir, const std::string& name, const std::string& svgText) {
    BakeOptions o;
    o.source = dir.Write(name + ".svg", svgText);
    o.name = name;
    o.item = true;
    o.outDir = (dir.path / "pictures" / name).string();
    o.workDir = (dir.path / "work").string();
    Baked b;
    b.ok = BakePicture(o, b.errors);
    return b;
}

// Changes the first match only. When from is missing, the text comes back unchanged and the test
// is marked as failed, so a changed fixture cannot quietly turn a case into a bake of the plain
// flower.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ItemBake, OutsideIsTransparentAndNoRegion) {
    if (!HaveRasterizer()) GTEST_SKIP() << "rsvg-convert is not installed";
    TempDir dir;
    Baked b = BakeItem(dir, "Flower_1", ReadText(FixtureItem("Flower_1")));
    ASSERT_TRUE(b.ok) << b.AllErrors();
    std::string err;
    auto pic = Coloring::StoredPicture::Load(dir.path / "pictures/Flower_1", err);
    ASSERT_TRUE(pic) << err;
    EXPECT_TRUE(pic->drawn());
    EXPECT_EQ(pic->subject(), "smiling-flower");
    EXPECT_EQ(pic->regionCount(), 13);  // 8 petals, the face, 2 eyes, 2 cheeks: the outside is none
    const int W = pic->width();
    // Turns a position counted from the top, as in the SVG, into an index into rows stored from
    // the bottom. W also serves as the height because the frame is square: at a width of 1536,
    // at(768, 768) is 768 + 767 * 1536 = 1178880.
    auto at = [&](int x, int yFromTop) { return static_cast<size_t>(x) + static_cast<size_t>(W - 1 - yFromTop) * W; };
    // A corner, and the gap between two petals.
    for (size_t i : {at(5, 5), at(768 + 434, 768 - 180)}) {
        // The outside carries region number 0 and is fully transparent in both the coloured
        // picture and the line art.
        EXPECT_EQ(pic->regions()[i], 0);
        EXPECT_EQ(pic->Colored()[i].a, 0);
        EXPECT_EQ(pic->LineArt()[i].a, 0);
    }
    EXPECT_EQ(pic->Colored()[at(768, 768)], (engine::Color32{0xFF, 0xE8, 0x89, 255}));  // the face
    Image thumb;
    ASSERT_TRUE(thumb.Load((dir.path / "pictures/Flower_1/Thumb.png").string(), err)) << err;
    EXPECT_EQ(thumb.width, 512);
    EXPECT_EQ(thumb.height, 512);
    EXPECT_EQ(thumb.At(2, 2).a, 0);
    EXPECT_EQ(thumb.At(256, 256).a, 255);
}

TEST(ItemBake, ItemRules) {
    if (!HaveRasterizer()) GTEST_SKIP() << "rsvg-convert is not installed";
    const std::string flower = ReadText(FixtureItem("Flower_1"));
    const std::string face = "<circle cx=\"768\" cy=\"768\" r=\"360\" fill=\"#FFE889\"/>";
    struct Case { const char* what; std::string svg; const char* fault; };  // fault "": it bakes
    // The cheeks need two replacements because Replace changes only the first match: once one
    // cheek reads 50 by 32, the second call finds the other. The leaf runs from y 1300 to 1700 and
    // so crosses the frame's end at 1536. The ball is 810 across with its line, about 53 % of
    // 1536, short of the 70 % in the message.
    const std::vector<Case> cases{
        {"a background", Replace(flower, "<g id=\"Petals\"", "<g id=\"Sky\"><rect width=\"1536\" height=\"1536\" "
                                                             "fill=\"#CDEFFF\"/></g><g id=\"Petals\""),
         "drawn on no background"},
        {"a part cut by the frame",
         Replace(flower, "<g id=\"Petals\"", "<g id=\"Leaf\"><rect x=\"700\" y=\"1300\" width=\"200\" height=\"400\" "
                                             "fill=\"#5CCB5F\"/></g><g id=\"Petals\""),
         "reaches the frame's edge"},
        {"no subject", Replace(flower, " data-subject=\"smiling-flower\"", ""), "data-subject"},
        {"a page's frame", Replace(flower, "viewBox=\"0 0 1536 1536\"", "viewBox=\"0 0 2048 1536\""), "1536 x 1536"},
        {"small cheeks on the face", Replace(Replace(flower, "rx=\"66\" ry=\"44\"/>", "rx=\"50\" ry=\"32\"/>"),
                                             "rx=\"66\" ry=\"44\"/>", "rx=\"50\" ry=\"32\"/>"),
         ""},
        {"a small spot beside the face it belongs to",
         Replace(flower, face, face + "<circle cx=\"768\" cy=\"560\" r=\"44\" fill=\"#FFE889\" stroke-width=\"6\"/>"), ""},
        {"a small spot with nothing big beside it",
         Replace(flower, "<g id=\"Cheeks\"",
                 "<g id=\"Crumb\"><circle cx=\"150\" cy=\"150\" r=\"40\" fill=\"#FFD23F\"/></g><g id=\"Cheeks\""),
         "unless it is a detail on a bigger area"},
        {"a small subject",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1536 1536\" stroke=\"#000\" stroke-width=\"10\" "
         "stroke-linejoin=\"round\" stroke-linecap=\"round\" data-subject=\"ball\"><g id=\"Ball\">"
         "<circle cx=\"768\" cy=\"768\" r=\"400\" fill=\"#FF5C9A\"/></g></svg>",
         "% of the frame; it needs 70 %"},
    };
    for (const Case& c : cases) {
        // The folder is named after the running test, so the cases share one path. A new TempDir
        // empties it first, which keeps the output of one case from showing up in the next.
        TempDir dir;
        Baked b = BakeItem(dir, "Flower_2", c.svg);
        if (!*c.fault) {
            EXPECT_TRUE(b.ok) << c.what << ": " << b.AllErrors();
            continue;
        }
        EXPECT_FALSE(b.ok) << c.what;
        EXPECT_NE(b.AllErrors().find(c.fault), std::string::npos) << c.what << ": " << b.AllErrors();
        // A refused bake must also leave no Picture.json behind, not just return false.
        EXPECT_FALSE(std::filesystem::exists(dir.path / "pictures/Flower_2/Picture.json")) << c.what;
    }
}

}  // namespace
}  // namespace pictures
