/*
 * Feeds small SVG pages, built as strings, to PictureSource and checks what it accepts, what it
 * reports and what it derives. Page supplies the root tag with the line settings that shapes
 * inherit, and Good is a body that keeps the rules; faulty cases extend Good, change its viewBox
 * or use a short body of their own. After a successful LoadText the parts, the line version and
 * the ID map are read from the same object. The derived SVGs are checked as text, so nothing is
 * rasterized here.
 */
#include <gtest/gtest.h>

#include <string>
#include "tools/pictures/PictureSource.h"

namespace pictures {
namespace {

// Wraps body in a root whose black, round, 10 wide line is inherited by the shapes. A case can
// thus break a single line rule by overriding one attribute on one shape.
std::string Page(const std::string& body, const std::string& viewBox = "0 0 400 300") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + viewBox +
           "\" stroke=\"#000\" stroke-width=\"10\" stroke-linejoin=\"round\" stroke-linecap=\"round\">" + body +
           "</svg>";
}

// Two parts that between them hold a filled shape, an open detail line, an ink dot and a shine, so
// the derived versions can be checked for what they keep and what they drop.
const std::string Good =
    "<g id=\"Sky\"><rect width=\"400\" height=\"300\" fill=\"#CDEFFF\"/></g>"
    "<g id=\"Ball\"><circle cx=\"200\" cy=\"150\" r=\"80\" fill=\"#ff5c9a\"/>"
    "<path d=\"M150 150 h100\" fill=\"none\" stroke-width=\"6\"/>"
    "<circle class=\"ink\" cx=\"180\" cy=\"130\" r=\"8\" fill=\"#000\"/>"
    "<circle class=\"shine\" cx=\"170\" cy=\"110\" r=\"10\" fill=\"#fff\" stroke=\"none\"/></g>";

TEST(PictureSource, AcceptsAWellFormedPage) {
    PictureSource src;
    ASSERT_TRUE(src.LoadText(Page(Good))) << src.problems().front();
    EXPECT_EQ(src.width(), 400);
    EXPECT_EQ(src.height(), 300);
    // Stops before parts()[1] is read if the second part is not there.
    ASSERT_EQ(src.parts().size(), 2u);
    EXPECT_EQ(src.parts()[1].id, "Ball");
    // The fill is written in lower case in Good and comes back in upper case.
    EXPECT_EQ(src.parts()[1].color, "#FF5C9A");
}

TEST(PictureSource, ReportsBrokenRules) {
    struct Case {
        const char* what;
        std::string svg;
        const char* mention;
    };
    // Line weight is judged after transforms: the inherited width of 10 under scale(2) comes out
    // as 20, and that is the number the message must give. The other width case overrides it with
    // 8 directly.
    const std::vector<Case> cases{
        {"viewBox must start at 0 0", Page(Good, "10 0 400 300"), "viewBox"},
        {"a shape outside any part", Page(Good + "<circle r=\"5\" fill=\"#fff\"/>"), "outside a part"},
        {"a part id used twice", Page(Good + "<g id=\"Ball\"><rect width=\"9\" height=\"9\" fill=\"#fff\"/></g>"),
         "twice"},
        {"a part id that is no plain name", Page("<g id=\"my part\"><rect width=\"9\" height=\"9\" fill=\"#fff\"/></g>"),
         "plain name"},
        {"two fill colours in one part",
         Page("<g id=\"A\"><rect width=\"90\" height=\"90\" fill=\"#fff\"/><rect width=\"9\" height=\"9\" fill=\"#f00\"/></g>"),
         "differs"},
        {"a gradient fill", Page("<g id=\"A\"><rect width=\"90\" height=\"90\" fill=\"url(#g)\"/></g>"), "flat"},
        {"a grey line", Page("<g id=\"A\"><rect width=\"90\" height=\"90\" fill=\"#fff\" stroke=\"#888\"/></g>"),
         "black"},
        {"a line of the wrong weight",
         Page("<g id=\"A\"><rect width=\"90\" height=\"90\" fill=\"#fff\" stroke-width=\"8\"/></g>"), "line width 8"},
        {"a weight that comes out wrong once scaled",
         Page("<g id=\"A\" transform=\"scale(2)\"><rect width=\"90\" height=\"90\" fill=\"#fff\"/></g>"),
         "line width 20"},
        {"sharp joins", Page("<g id=\"A\"><rect width=\"90\" height=\"90\" fill=\"#fff\" stroke-linejoin=\"miter\"/></g>"),
         "round joins"},
        {"ink that is not black", Page("<g id=\"A\"><rect width=\"90\" height=\"90\" fill=\"#fff\"/>"
                                       "<circle class=\"ink\" r=\"9\" fill=\"#333\"/></g>"),
         "ink must be black"},
        {"a part with lines only", Page("<g id=\"A\"><path d=\"M0 0 h90\" fill=\"none\"/></g>"), "no filled shape"},
        {"not XML", "<svg", "XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureSource src;
        EXPECT_FALSE(src.LoadText(c.svg));
        // Needed before front() is used below, and it also holds the rule that a refused page
        // gives at least one reason.
        ASSERT_FALSE(src.problems().empty());
        bool mentioned = false;
        // One matching problem is enough, since a single broken page may be reported for more than
        // one thing.
        for (const std::string& p : src.problems()) mentioned |= p.find(c.mention) != std::string::npos;
        EXPECT_TRUE(mentioned) << src.problems().front();
    }
}

TEST(PictureSource, LineVersionIsBlackOnWhite) {
    PictureSource src;
    ASSERT_TRUE(src.LoadText(Page(Good)));
    std::string line = src.LineSvg();
    EXPECT_EQ(line.find("#ff5c9a"), std::string::npos);
    EXPECT_EQ(line.find("#CDEFFF"), std::string::npos);
    EXPECT_EQ(line.find("shine"), std::string::npos);
    EXPECT_NE(line.find("class=\"ink\""), std::string::npos);  // pupils stay black
    EXPECT_NE(line.find("#FFFFFF"), std::string::npos);
}

TEST(PictureSource, IdMapHasOneFlatColourPerPartAndNoDetail) {
    PictureSource src;
    ASSERT_TRUE(src.LoadText(Page(Good)));
    std::string ids = src.IdMapSvg();
    // Crisp edges turn off the smoothing of shape borders, which would otherwise mix neighbouring
    // colours into pixels that match no part.
    EXPECT_NE(ids.find("crispEdges"), std::string::npos);
    EXPECT_EQ(ids.find("class=\"ink\""), std::string::npos);
    EXPECT_EQ(ids.find("shine"), std::string::npos);
    EXPECT_EQ(ids.find("M150 150"), std::string::npos);  // the open detail line is gone
    // Red is the part number plus one, and green fills it up to 255: part 0 gives 1 and 254, part
    // 1 gives 2 and 253. Blue is 0x55 in both.
    EXPECT_NE(ids.find("#01FE55"), std::string::npos);   // part 0
    EXPECT_NE(ids.find("#02FD55"), std::string::npos);   // part 1
}

TEST(PictureSource, IdColoursRoundTrip) {
    // A part number must survive the trip to a colour and back, at both ends of the tested range
    // as well as in between.
    for (int part : {0, 1, 57, 249}) EXPECT_EQ(PictureSource::PartOfIdColor(PictureSource::IdColor(part)), part);
    EXPECT_EQ(PictureSource::PartOfIdColor({0, 0, 0, 255}), -1);
    // Red and green add up to 253 here instead of 255, which gives the mixture away. The next
    // colour would be part 0 if it were opaque; its half alpha alone rules it out.
    EXPECT_EQ(PictureSource::PartOfIdColor({3, 250, 0x55, 255}), -1);  // a blend of two ids
    EXPECT_EQ(PictureSource::PartOfIdColor({1, 254, 0x55, 128}), -1);
}

}  // namespace
}  // namespace pictures
