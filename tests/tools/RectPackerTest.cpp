/*
 * Packs three sets of boxes and checks the finished sheet by its geometry, without expecting
 * particular positions. PackAtlas takes the sizes in items, writes x and y back into the same
 * items and reports the sheet through width and height. A different packing order still passes as
 * long as the boxes stay padded, apart and within the expected side.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tools/bake/RectPacker.h"

namespace bake {
namespace {

TEST(PackAtlas, BoxesArePaddedApartInsideASmallPowerOfTwoSheet) {
    struct Case { std::vector<std::pair<int, int>> sizes; int maxSide; };
    std::vector<std::pair<int, int>> many;
    // Widths fall between 10 and 99 and heights between 8 and 77, the same on each run; i = 1
    // gives 47 x 61.
    for (int i = 0; i < 60; ++i) many.push_back({10 + (i * 37) % 90, 8 + (i * 53) % 70});
    for (const Case& c : std::vector<Case>{{{{100, 100}}, 128},
                                           {{{256, 64}, {64, 256}, {30, 30}, {1, 1}}, 512},
                                           {many, 1024}}) {
        std::vector<AtlasItem> items;
        long long area = 0;
        for (auto [w, h] : c.sizes) {
            items.push_back({w, h, 0, 0});
            area += static_cast<long long>(w) * h;
        }
        const int pad = 2;
        int width = 0, height = 0;
        ASSERT_TRUE(PackAtlas(items, pad, 4096, width, height));
        // A power of two shares no bit with the number below it, as in 128 & 127 == 0. Zero would
        // pass too, but the area check below rules it out.
        EXPECT_EQ(width & (width - 1), 0);
        EXPECT_EQ(height & (height - 1), 0);
        EXPECT_LE(std::max(width, height), c.maxSide);
        EXPECT_GE(static_cast<long long>(width) * height, area);
        for (size_t i = 0; i < items.size(); ++i) {
            const AtlasItem& a = items[i];
            EXPECT_GE(a.x, pad);
            EXPECT_GE(a.y, pad);
            EXPECT_LE(a.x + a.width + pad, width);
            EXPECT_LE(a.y + a.height + pad, height);
            for (size_t j = i + 1; j < items.size(); ++j) {
                const AtlasItem& b = items[j];
                // A full pad of clearance along one axis is enough, and a gap of exactly pad
                // passes.
                bool apart = a.x + a.width + pad <= b.x || b.x + b.width + pad <= a.x || a.y + a.height + pad <= b.y ||
                             b.y + b.height + pad <= a.y;
                EXPECT_TRUE(apart) << "boxes " << i << " and " << j << " are closer than the padding";
            }
        }
    }
}

TEST(PackAtlas, RefusesWhatCannotFit) {
    std::vector<AtlasItem> items = {{300, 300, 0, 0}};
    int w = 0, h = 0;
    EXPECT_FALSE(PackAtlas(items, 2, 256, w, h));
    std::vector<AtlasItem> empty = {{0, 10, 0, 0}};
    EXPECT_FALSE(PackAtlas(empty, 2, 256, w, h));
}

}  // namespace
}  // namespace bake
