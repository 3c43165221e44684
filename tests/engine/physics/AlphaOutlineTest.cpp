/*
 * Checks the outline tracer in two ways: small text pictures against exact vertex lists, and
 * random pictures against a point-in-path test. Text art becomes a bottom-up pixel array that is
 * traced at threshold 127; the integer paths are then compared directly, or converted to float
 * paths for the even-odd query. The exact cases also pin the order of the paths and their first
 * vertices, so a tracer that finds the same shape but starts elsewhere fails them.
 */
#include "engine/physics/AlphaOutline.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>
#include "engine/physics/Geometry2D.h"

using namespace engine;
using AlphaOutline::Path;

namespace {

// '#' opaque, '.' clear, 'h' alpha 128, 'l' alpha 127; the first text row is the top.
std::vector<Color32> Pixels(const std::vector<std::string>& rows, int& w, int& h) {
    h = static_cast<int>(rows.size());
    w = static_cast<int>(rows[0].size());
    std::vector<Color32> px(static_cast<size_t>(w * h), Color32(255, 255, 255, 0));
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            const char c = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
            // Rows are flipped because pixel row 0 is the bottom one. In {"#.", "##"} the top text
            // row, r = 0, lands at offset 1 * w = 2, so its opaque pixel is (0, 1).
            px[static_cast<size_t>(x + (h - 1 - r) * w)].a = c == '#' ? 255 : c == 'h' ? 128 : c == 'l' ? 127 : 0;
        }
    return px;
}

std::vector<Path> TraceArt(const std::vector<std::string>& rows, RectInt block = {0, 0, 1 << 20, 1 << 20}) {
    int w, h;
    auto px = Pixels(rows, w, h);
    return AlphaOutline::Trace(px.data(), w, h, block, 127);
}

}  // namespace

TEST(AlphaOutline, TracesExactPaths) {
    struct Case { const char* what; std::vector<std::string> art; RectInt block; std::vector<Path> paths; };
    const RectInt all{0, 0, 1 << 20, 1 << 20};
    for (const Case& c : std::vector<Case>{
             {"one pixel", {"#"}, all, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
             {"a rectangle has four corners", {"###", "###"}, all, {{{0, 0}, {3, 0}, {3, 2}, {0, 2}}}},
             {"an L is concave, not hulled", {"#.", "##"}, all, {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}},
             {"a ring's hole runs clockwise", {"###", "#.#", "###"}, all,
              {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}},
             {"pixels meeting at a corner are two paths", {"#.", ".#"}, all,
              {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}, {{0, 1}, {1, 1}, {1, 2}, {0, 2}}}},
             {"alpha above the threshold only", {"hl"}, all, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
             {"a block counts from its own corner", {"..", ".#"}, {1, 0, 1, 1}, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
             {"a block reaching outside is clipped", {"#"}, {-2, -2, 9, 9}, {{{2, 2}, {3, 2}, {3, 3}, {2, 3}}}},
             {"nothing opaque, no path", {"..", ".."}, all, {}},
         })
        EXPECT_EQ(TraceArt(c.art, c.block), c.paths) << c.what;
}

// Random pictures: the paths hold exactly the opaque pixels (even-odd at every pixel centre), and
// every vertex is a turn.
TEST(AlphaOutline, PathsHoldExactlyTheOpaquePixels) {
    // The fixed seed gives the same pictures on each run, so the round number in a failure message
    // is enough to find the picture again.
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + static_cast<int>(rng() % 14), h = 1 + static_cast<int>(rng() % 11);
        const unsigned density = 30 + rng() % 50;
        std::vector<Color32> px(static_cast<size_t>(w * h));
        for (auto& p : px) p = Color32(0, 0, 0, rng() % 100 < density ? 255 : 0);
        const auto traced = AlphaOutline::Trace(px.data(), w, h, {0, 0, w, h}, 127);
        std::vector<Geometry2D::Path> paths;
        for (const Path& path : traced) {
            auto& out = paths.emplace_back();
            for (size_t i = 0; i < path.size(); ++i) {
                // Adding size() before subtracting 1 keeps the unsigned index from wrapping at i =
                // 0, where the previous vertex is the last one.
                const Vector2Int a = path[(i + path.size() - 1) % path.size()], b = path[i], c = path[(i + 1) % path.size()];
                // The cross product of the edges into and out of b is zero for a straight run or a
                // repeated vertex. For (0,0), (1,0), (1,1) it is 1 * 1 - 0 * 0 = 1, a turn.
                const bool turns = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) != 0;
                ASSERT_TRUE(turns) << "round " << round << ": vertex (" << b.x << "," << b.y << ") is not a corner";
                out.push_back({static_cast<float>(b.x), static_cast<float>(b.y)});
            }
        }
        // Outline edges run along whole coordinates and the centres sit at .5, so no centre falls
        // on an edge and the answer is unambiguous.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(Geometry2D::InsidePaths(paths, {x + 0.5f, y + 0.5f}), px[static_cast<size_t>(x + y * w)].a > 127)
                    << "round " << round << " pixel " << x << "," << y;
    }
}
