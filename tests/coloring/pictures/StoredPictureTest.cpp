/*
 * These tests follow a picture from its source drawing to the pixels the game shows. The first
 * half bakes SVG fixtures to a folder with the picture tools, loads each folder as a StoredPicture
 * and holds it against a direct render of the same SVG; it needs rsvg-convert and is skipped
 * without it. The second half builds pictures a few pixels wide in memory from JSON and gray PNGs,
 * so that exact colours can be worked out by hand and inputs that disagree with each other can be
 * refused one at a time.
 */
#include "coloring/pictures/StoredPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "engine/gfx/Png.h"
#include "tests/tools/pictures/PictureFixtures.h"
#include "tools/pictures/PictureBake.h"
#include "tools/pictures/PictureSource.h"
#include "tools/pictures/SvgRenderer.h"

namespace Coloring {
namespace {

using namespace pictures::testing;

// One fixture after its trip through the baker, with the render it is judged against. The picture
// stays empty when loading fails, so a test asserts on it before reading it.
struct Baked {
    std::optional<StoredPicture> picture;
    pictures::Image render;  // the source as drawn, colours and all
};

// Bakes one SVG, loads the result back, and renders the same source separately for comparison. The
// checks here are EXPECTs because gtest's fatal ASSERTs only work in functions returning void;
// after a failure the code runs on and may hand back an empty picture.
Baked BakeAndLoad(const TempDir& dir, const std::string& source, const std::string& name, bool item) {
    pictures::BakeOptions o;
    o.source = source;
    o.name = name;
    o.item = item;
    // The name goes into both the output folder and the render's file name, so fixtures sharing
    // one temp directory need different names. The work folder is the same for all of them.
    o.outDir = (dir.path / "pictures" / name).string();
    o.workDir = (dir.path / "work").string();
    std::vector<std::string> errors;
    EXPECT_TRUE(pictures::BakePicture(o, errors)) << name << ": " << (errors.empty() ? "" : errors.front());
    Baked b;
    std::string err;
    b.picture = StoredPicture::Load(o.outDir, err);
    EXPECT_TRUE(b.picture) << err;
    pictures::PictureSource src;
    EXPECT_TRUE(src.LoadFile(source));
    EXPECT_TRUE(pictures::SvgRenderer().Render(src.ColoredSvg(), (dir.path / (name + ".render")).string(), &b.render, err))
        << err;
    return b;
}

// The fixtures baked once for every test that reads them: two items and a hand-drawn page.
class BakedPictures : public ::testing::Test {
protected:
    // gtest runs this once, before the first test's SetUp and whether or not that SetUp will skip.
    // It therefore needs its own check for the rasterizer, or the bakes would fail where the tests
    // should only be skipped.
    static void SetUpTestSuite() {
        if (!HaveRasterizer()) return;
        dir = new TempDir("baked-pictures");
        int n = 0;
        for (const auto& [source, item] :
             {std::pair{FixtureItem("Flower_1"), true}, std::pair{FixtureItem("Fish_1"), true},
              std::pair{std::string(PICTURE_PAGES) + "/Cat.svg", false}})
            baked.push_back(BakeAndLoad(*dir, source, item ? "Item_" + std::to_string(++n) : "Page", item));
    }
    // Static members outlive the suite, so the pictures are dropped and the pointer reset by hand.
    // When the rasterizer was absent, dir is still null and deleting it does nothing.
    static void TearDownTestSuite() {
        baked.clear();
        delete dir;
        dir = nullptr;
    }
    void SetUp() override {
        if (!HaveRasterizer()) GTEST_SKIP() << "rsvg-convert is not installed";
    }
    // Static because gtest makes a new fixture object for each test, while the bakes are to be
    // shared between them.
    static inline TempDir* dir = nullptr;
    static inline std::vector<Baked> baked;
};

// Compares every pixel of the composed picture with the render, allowing small differences overall
// and larger ones only in a tiny share of pixels, such as those on antialiased edges.
TEST_F(BakedPictures, ComposedColourIsTheRender) {
    for (const Baked& b : baked) {
        ASSERT_TRUE(b.picture);
        const std::string& source = b.picture->name();
        std::vector<engine::Color32> composed = b.picture->Colored();
        ASSERT_EQ(composed.size(), b.render.pixels.size()) << source;
        // What shows of each pixel (colour under its cover): near everywhere, and exact in the open.
        double sum = 0;
        // Counts the pixels that are clearly wrong. A low mean alone could hide a small patch of
        // bad colour.
        size_t far = 0;
        for (size_t i = 0; i < composed.size(); ++i) {
            const engine::Color32 p = composed[i], q = b.render.pixels[i];
            int d = 0;
            // Each channel is weighted by its alpha, so colour hidden under zero alpha does not
            // count. Red 200 against 190, both opaque, gives (200 * 255 - 190 * 255) / 255 = 10;
            // with both alphas 0 the result is 0 whatever the colours.
            for (auto [x, y] : {std::pair{p.r, q.r}, std::pair{p.g, q.g}, std::pair{p.b, q.b}})
                d = std::max(d, std::abs(x * p.a - y * q.a) / 255);
            // Weighted colour misses a difference in cover where the colour is black: opaque black
            // against clear gives 0 above but 255 here.
            d = std::max(d, std::abs(p.a - q.a));
            sum += d;
            far += d > 48;
        }
        // The mean of the worst channel must stay under one level of 255, and fewer than 2 pixels
        // in 1000 may be off by more than 48.
        EXPECT_LT(sum / double(composed.size()), 1.0) << source;
        EXPECT_LT(double(far) / double(composed.size()), 0.002) << source;
    }
}

// Walks the whole picture once for each part, with the region map deciding which pixels the part
// owns. Its mask and both its sprites must match that, and the parts together must account for all
// the region pixels.
TEST_F(BakedPictures, PartSpritesCoverExactlyTheirRegions) {
    for (const Baked& b : baked) {
        ASSERT_TRUE(b.picture);
        const StoredPicture& pic = *b.picture;
        const std::string& source = pic.name();
        const std::vector<engine::Color32> colored = pic.Colored(), line = pic.LineArt();
        size_t covered = 0;
        for (int p = 0; p < static_cast<int>(pic.parts().size()); ++p) {
            const PicturePart& part = pic.parts()[static_cast<size_t>(p)];
            const std::vector<uint8_t> mask = pic.PartMask(p);
            const std::vector<engine::Color32> sprite = pic.PartSprite(p, true), blank = pic.PartSprite(p, false);
            ASSERT_EQ(mask.size(), size_t(part.rect.width) * part.rect.height) << part.name;
            ASSERT_EQ(sprite.size(), mask.size()) << part.name;
            size_t own = 0;
            for (int y = 0; y < pic.height(); ++y)
                for (int x = 0; x < pic.width(); ++x) {
                    // The index i addresses the full picture; k, further down, addresses the
                    // part's own rect. For a rect at (10, 4) and 20 wide, picture pixel (12, 5) is
                    // k = 2 + 1 * 20 = 22.
                    const size_t i = size_t(x) + size_t(y) * pic.width();
                    // Region 0, the outside, maps to part -1 and so never equals p.
                    const bool mine = pic.PartOfRegion(pic.regions()[i]) == p;
                    // Counted before the rect test, so the total comes from the region map alone
                    // and does not depend on the rect being right.
                    own += mine;
                    const bool inRect = x >= part.rect.x && y >= part.rect.y && x < part.rect.x + part.rect.width &&
                                        y < part.rect.y + part.rect.height;
                    if (!inRect) {
                        ASSERT_FALSE(mine) << part.name << ": a region pixel outside the rect at " << x << ", " << y;
                        continue;
                    }
                    const size_t k = size_t(x - part.rect.x) + size_t(y - part.rect.y) * part.rect.width;
                    // Pixels of a neighbouring part that fall inside this rect must be 0. Cover is
                    // all or nothing, so two parts meeting at a border neither overlap nor leave a
                    // half-clear seam.
                    ASSERT_EQ(mask[k], mine ? 255 : 0) << part.name;
                    ASSERT_EQ(sprite[k].a, mine ? 255 : 0) << part.name;
                    if (!mine) continue;
                    ASSERT_EQ(sprite[k], colored[i]) << part.name << ": the sprite is the picture, cut out";
                    ASSERT_EQ(blank[k].r, line[i].r) << part.name << ": the blank sprite is the line art";
                }
            EXPECT_GT(own, 0u) << part.name;
            covered += own;
        }
        // A region belongs to a single part index, so no pixel is counted twice above. Equal
        // totals then mean that no nonzero region is left without a part.
        size_t inside = size_t(std::count_if(pic.regions().begin(), pic.regions().end(), [](uint8_t id) { return id; }));
        EXPECT_EQ(covered, inside) << source << ": every region pixel is in one part's sprite";
    }
}

// Encodes w * h gray bytes as a PNG in memory. The encoder gets a bare pointer, so the vector must
// hold at least that many.
std::vector<uint8_t> GrayPng(const std::vector<uint8_t>& pixels, int w, int h) {
    std::vector<uint8_t> out;
    EXPECT_TRUE(engine::png::EncodeGray(pixels.data(), w, h, out));
    return out;
}

TEST(StoredPicture, ComposesRegionColourUnderTheLines) {
    // Three pixels in a row: paper of region 1, a half-dark line over it, a line outside the item;
    // then paper outside, and a highlight.
    const std::string json = R"({"name": "T", "width": 5, "height": 1, "parts": [
        {"name": "Body", "color": "#C86432", "regions": [1], "rect": [0, 0, 2, 1]},
        {"name": "Eye", "color": "#FFFFFF", "regions": [2], "rect": [4, 0, 1, 1]}]})";
    std::string err;
    // The fourth argument is the highlight layer; empty bytes are accepted and mean a picture
    // without one.
    auto pic = StoredPicture::FromMemory(json, GrayPng({255, 136, 0, 255, 255}, 5, 1), GrayPng({1, 1, 0, 0, 2}, 5, 1),
                                         {}, err);
    ASSERT_TRUE(pic) << err;
    std::vector<engine::Color32> c = pic->Colored(), l = pic->LineArt();
    EXPECT_EQ(c[0], (engine::Color32{200, 100, 50, 255}));
    // The products are rounded to nearest: 200 * 136 / 255 = 106.67 gives 107, 100 gives 53.33 and
    // so 53, and 50 gives 26.67 and so 27.
    EXPECT_EQ(c[1], (engine::Color32{107, 53, 27, 255}));  // 136/255 of the colour
    EXPECT_EQ(c[2], (engine::Color32{0, 0, 0, 255}));      // a line over nothing is black, opaque
    EXPECT_EQ(c[3].a, 0);                                  // bare paper outside: nothing
    EXPECT_EQ(l[1], (engine::Color32{136, 136, 136, 255}));
    EXPECT_EQ(l[3].a, 0);
    // The same picture with a full highlight on its first pixel. The highlight turns it white in
    // the coloured picture and in the uncoloured sprite alike.
    auto shining = StoredPicture::FromMemory(json, GrayPng({255, 136, 0, 255, 255}, 5, 1),
                                             GrayPng({1, 1, 0, 0, 2}, 5, 1), GrayPng({255, 0, 0, 0, 0}, 5, 1), err);
    ASSERT_TRUE(shining) << err;
    EXPECT_EQ(shining->Colored()[0], (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(shining->PartSprite(0, false)[0], (engine::Color32{255, 255, 255, 255}));
    // The result is an index into parts(), not a region id: region 2 belongs to the second part,
    // index 1.
    EXPECT_EQ(shining->PartOfRegion(2), 1);
    EXPECT_EQ(shining->PartOfRegion(0), -1);
}

// Each case spoils one thing in an otherwise good 2 x 2 picture and must give no picture and a
// message. The unspoiled inputs are loaded at the end, which shows that the refusals come from the
// spoiled detail.
TEST(StoredPicture, RefusesWhatDoesNotAgree) {
    const std::vector<uint8_t> line = GrayPng({255, 255, 255, 255}, 2, 2), ids = GrayPng({1, 1, 2, 0}, 2, 2);
    const std::string part = R"({"name": "A", "color": "#FF0000", "regions": [1], "rect": [0, 0, 2, 1]})";
    // The size argument carries both width and height as raw JSON text, so a case can change the
    // width without another parameter.
    auto doc = [](const std::string& parts, const std::string& size = "2, \"height\": 2") {
        return "{\"name\": \"T\", \"width\": " + size + ", \"parts\": [" + parts + "]}";
    };
    struct Case { const char* what; std::string json; std::vector<uint8_t> line, ids; };
    // Ranges are tested just past their ends: ids 0 and 256 lie either side of 1 to 255, and the
    // rect [1, 0, 2, 1] ends at x = 3 in a picture 2 wide.
    const std::vector<Case> cases{
        {"not JSON", "{\"name\": ", line, ids},
        {"no parts", R"({"name": "T", "width": 2, "height": 2})", line, ids},
        {"a size of nothing", doc(part, "0, \"height\": 2"), line, ids},
        {"a huge size", doc(part, "100000, \"height\": 2"), line, ids},
        {"a region twice", doc(part + "," + R"({"name": "B", "color": "#00FF00", "regions": [1], "rect": [0, 0, 1, 1]})"),
         line, ids},
        {"region 0", doc(R"({"name": "A", "color": "#FF0000", "regions": [0], "rect": [0, 0, 1, 1]})"), line, ids},
        {"region 256", doc(R"({"name": "A", "color": "#FF0000", "regions": [256], "rect": [0, 0, 1, 1]})"), line, ids},
        {"a rect off the picture", doc(R"({"name": "A", "color": "#FF0000", "regions": [1], "rect": [1, 0, 2, 1]})"),
         line, ids},
        {"a colour by name", doc(R"({"name": "A", "color": "red", "regions": [1], "rect": [0, 0, 1, 1]})"), line, ids},
        {"line art of another size", doc(part), GrayPng({255, 255, 255}, 3, 1), ids},
        {"a region map that is no PNG", doc(part), line, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left from the one before cannot satisfy the
        // check.
        std::string err;
        EXPECT_FALSE(StoredPicture::FromMemory(c.json, c.line, c.ids, {}, err)) << c.what;
        EXPECT_FALSE(err.empty()) << c.what;
    }
    std::string err;
    // The map holds 1, 1, 2, 0 and the only part owns region 1, so the stray 2 at index 2 is
    // cleared on loading instead of making the load fail.
    auto pic = StoredPicture::FromMemory(doc(part), line, ids, {}, err);
    ASSERT_TRUE(pic) << err;
    EXPECT_EQ(pic->regions()[2], 0) << "an id no part owns reads as outside";
    EXPECT_EQ(pic->regions()[0], 1);
    EXPECT_FALSE(StoredPicture::Load(std::filesystem::temp_directory_path() / "no-such-picture", err));
}

}  // namespace
}  // namespace Coloring
