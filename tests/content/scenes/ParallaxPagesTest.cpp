// The rule the content bake holds the parallax pages to: no two layers share a save file.
#include <gtest/gtest.h>
#include <vector>
#include "content/scenes/ParallaxPages.h"

using namespace content::parallax;

TEST(ParallaxPages, NoTwoLayersShareASaveFile) {
    // The second string is the UniqueId. On one page it may not repeat, even for different
    // pictures: Sky/Back and Bunny/Back clash.
    const Layer sky{"Sky", "Back", 0, 0, 1, 1, 0}, bunny{"Bunny", "Front", 0, 0, 1, 1, 1};
    const Layer bunnyAsBack{"Bunny", "Back", 0, 0, 1, 1, 1}, skyAgain{"Sky", "Back", 0, 0, 1, 1, 0};
    const Layer skyFront{"Sky", "Front", 0, 0, 1, 1, 0};
    // Across pages, only the same picture with the same UniqueId clashes, so Bunny/Back may follow
    // Sky/Back on another page. The answer names the later layer and its page.
    const std::vector<Layer> fine{sky, bunny}, sameId{sky, bunnyAsBack}, samePictureAndId{skyAgain};
    const std::vector<Layer> otherId{skyFront}, other{bunnyAsBack};
    struct Case { const char* what; std::vector<Page> pages; std::string duplicate; };
    for (const Case& c : std::vector<Case>{
             {"distinct layers", {{"A", fine}}, ""},
             {"one UniqueId twice on a page", {{"A", sameId}}, "A: Bunny/Back"},
             {"a picture and UniqueId on two pages", {{"A", fine}, {"B", samePictureAndId}}, "B: Sky/Back"},
             {"a UniqueId again on another page, another picture", {{"A", fine}, {"B", other}}, ""},
             {"the picture again on another page, another UniqueId", {{"A", fine}, {"B", otherId}}, ""},
         }) {
        EXPECT_EQ(DuplicateLayer(c.pages), c.duplicate) << c.what;
    }
    // Holds the real pages to the rule just tried on made-up ones.
    EXPECT_EQ(DuplicateLayer(ShippedPages), "");
}
