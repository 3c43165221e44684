#include "engine/physics/AlphaOutline.h"
#include <algorithm>

namespace engine::AlphaOutline {
namespace {

// Directions of a boundary edge, counter-clockwise in turn: a left turn is (d + 1) % 4.
enum Dir : uint8_t { East, North, West, South };
constexpr int Dx[4] = {1, 0, -1, 0};
constexpr int Dy[4] = {0, 1, 0, -1};

}  // namespace

std::vector<Path> Trace(const Color32* pixels, int width, int height, RectInt block, uint8_t threshold) {
    const int x0 = std::max(block.x, 0), y0 = std::max(block.y, 0);
    const int x1 = std::min(block.x + block.width, width), y1 = std::min(block.y + block.height, height);
    std::vector<Path> paths;
    if (!pixels || x1 <= x0 || y1 <= y0) return paths;
    const int w = x1 - x0, h = y1 - y0;

    // One padded row and column of outside around the block, so no edge test needs a bound.
    const int pw = w + 2;
    std::vector<uint8_t> in(static_cast<size_t>(pw) * static_cast<size_t>(h + 2), 0);
    for (int y = 0; y < h; ++y) {
        const Color32* row = pixels + static_cast<size_t>(y + y0) * static_cast<size_t>(width) + x0;
        uint8_t* dst = in.data() + static_cast<size_t>(y + 1) * pw + 1;
        for (int x = 0; x < w; ++x) dst[x] = row[x].a > threshold ? 1 : 0;
    }
    auto inside = [&](int x, int y) { return in[static_cast<size_t>(y + 1) * pw + static_cast<size_t>(x + 1)] != 0; };

    // Edges from each grid corner (x, y), 0 <= x <= w, 0 <= y <= h, one bit per direction, with
    // the inside pixel on their left: outer paths come out counter-clockwise, holes clockwise.
    const int vw = w + 1;
    std::vector<uint8_t> edges(static_cast<size_t>(vw) * static_cast<size_t>(h + 1), 0);
    auto at = [&](int x, int y) -> uint8_t& { return edges[static_cast<size_t>(y) * vw + static_cast<size_t>(x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y)) continue;
            if (!inside(x, y - 1)) at(x, y) |= 1 << East;
            if (!inside(x + 1, y)) at(x + 1, y) |= 1 << North;
            if (!inside(x, y + 1)) at(x + 1, y + 1) |= 1 << West;
            if (!inside(x - 1, y)) at(x, y + 1) |= 1 << South;
        }

    // Each path follows the edges, turning left where a corner offers two ways (two inside pixels
    // meeting only there), so that pixels touching at a corner stay apart. The choice is made on
    // all the corner's edges, used or not: it maps each edge to one next edge, so a walk comes back
    // to the edge it started on.
    std::vector<uint8_t> unused = edges;
    auto next = [&](int x, int y, int d) {
        const uint8_t out = at(x, y);
        const int left = (d + 1) % 4, right = (d + 3) % 4;
        return (out & (1 << left)) ? left : (out & (1 << d)) ? d : right;
    };
    for (int sy = 0; sy <= h; ++sy)
        for (int sx = 0; sx <= w; ++sx) {
            uint8_t& here = unused[static_cast<size_t>(sy) * vw + static_cast<size_t>(sx)];
            while (here) {
                int d = 0;
                while (!(here & (1 << d))) ++d;
                const int startDir = d;
                Path path;
                int x = sx, y = sy, prev = -1;
                while (true) {
                    unused[static_cast<size_t>(y) * vw + static_cast<size_t>(x)] &= static_cast<uint8_t>(~(1 << d));
                    if (d != prev) path.push_back({x, y});
                    prev = d;
                    x += Dx[d];
                    y += Dy[d];
                    d = next(x, y, d);
                    if (x == sx && y == sy && d == startDir) break;
                }
                if (prev == startDir) path.erase(path.begin());   // the start lies on a straight run
                for (Vector2Int& p : path) p = {p.x + x0 - block.x, p.y + y0 - block.y};
                paths.push_back(std::move(path));
            }
        }
    return paths;
}

}  // namespace engine::AlphaOutline
