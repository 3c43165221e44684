/*
 * Turns grey line art into lit lines through two entry points that share one renderer. GlowLines
 * makes a 0..1 ink cover at full size, while GlowThumbnail first blanks the frame band, boxes the
 * ink, cuts a square round it and resizes that. Both pass the cover to Light, which widens it,
 * blurs a copy into the glow and lays the line over it. Sizes of zero or less, or too short an
 * input, give an empty result.
 */
#include "coloring/pictures/GlowTrace.h"

#include <algorithm>
#include <cmath>
#include "engine/gfx/Downscale.h"

namespace Coloring {

namespace {

// One pass of a box blur of radius r along rows (dx 1) or columns, on a float cover.
void BoxPass(std::vector<float>& v, int w, int h, int r, bool rows) {
    // A separate buffer, because the running sum later subtracts the unblurred values it has
    // already passed.
    std::vector<float> out(v.size());
    const int n = rows ? w : h, lines = rows ? h : w;
    const float k = 1.0f / float(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return rows ? v[size_t(i) + size_t(l) * size_t(w)] : v[size_t(l) + size_t(i) * size_t(w)];
        };
        auto put = [&](int i) -> float& {
            return rows ? out[size_t(i) + size_t(l) * size_t(w)] : out[size_t(l) + size_t(i) * size_t(w)];
        };
        float sum = 0;
        // Samples past the ends count as 0 but the divisor stays 2r + 1, so light fades at the
        // border. With r = 1 the row 0, 1, 0 starts with a sum of 1 and comes out as 1/3
        // throughout.
        for (int i = -r; i <= r; ++i) sum += i >= 0 && i < n ? at(i) : 0;
        for (int i = 0; i < n; ++i) {
            put(i) = sum * k;
            // The window slides by one sample in and one out, so the cost per pixel does not grow
            // with r.
            const int in = i + r + 1, gone = i - r;
            if (in < n) sum += at(in);
            if (gone >= 0) sum -= at(gone);
        }
    }
    v.swap(out);
}

// The largest cover within r pixels (a square reach), so a thin line reads at a small size.
std::vector<float> Widen(const std::vector<float>& c, int w, int h, int r) {
    if (r <= 0) return c;
    // A square maximum splits into a row pass and a column pass: for r = 2 that is 10 reads a
    // pixel instead of 25.
    std::vector<float> rows(c.size()), out(c.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int i = std::max(0, x - r); i <= std::min(w - 1, x + r); ++i) m = std::max(m, c[size_t(i) + size_t(y) * size_t(w)]);
            rows[size_t(x) + size_t(y) * size_t(w)] = m;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int j = std::max(0, y - r); j <= std::min(h - 1, y + r); ++j) m = std::max(m, rows[size_t(x) + size_t(j) * size_t(w)]);
            out[size_t(x) + size_t(y) * size_t(w)] = m;
        }
    return out;
}

// Clamped before narrowing, since a value rounded past 255 would wrap round to a dark one.
uint8_t Byte(float v) { return uint8_t(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }

// Line over light, straight alpha, from the ink cover (0..1) of every pixel.
std::vector<engine::Color32> Light(std::vector<float> cover, int w, int h, const GlowLook& look) {
    // Widened before the copy is taken, so the light spreads from the thickened line.
    cover = Widen(cover, w, h, look.widen);
    std::vector<float> glow = cover;
    // Three box passes each way come close to a gaussian of the light's reach.
    const int r = std::max(1, int(std::lround(look.lightRadius / 2)));
    // The default lightRadius of 6 gives r = 3, so three passes carry light at most 9 pixels along
    // each axis.
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(glow, w, h, r, true);
        BoxPass(glow, w, h, r, false);
    }
    // Clear pixels keep the light's colour at alpha 0, so filtering the image later does not pull
    // black into its soft edges.
    std::vector<engine::Color32> out(cover.size(), engine::Color32{look.light.r, look.light.g, look.light.b, 0});
    for (size_t i = 0; i < out.size(); ++i) {
        // A lone line's blur peaks well under 1: lifted so the light right at a line is lightAlpha.
        const float ah = std::min(1.0f, glow[i] * 2.5f) * look.lightAlpha, ac = cover[i];
        // Line over light: ac = 0.5 and ah = 0.6 give 0.5 + 0.6 x 0.5 = 0.8.
        const float a = ac + ah * (1 - ac);
        // mix divides by a to get straight alpha, so a pixel without cover has to leave first.
        if (a <= 0) continue;
        auto mix = [&](uint8_t core, uint8_t light) { return (core * ac + light * ah * (1 - ac)) / (255.0f * a); };
        out[i] = {Byte(mix(look.line.r, look.light.r)), Byte(mix(look.line.g, look.light.g)), Byte(mix(look.line.b, look.light.b)),
                  Byte(a)};
    }
    return out;
}

}  // namespace

std::vector<engine::Color32> GlowLines(const std::vector<uint8_t>& line, int w, int h, const GlowLook& look) {
    if (w <= 0 || h <= 0 || line.size() < size_t(w) * size_t(h)) return {};
    std::vector<float> cover(size_t(w) * size_t(h));
    for (size_t i = 0; i < cover.size(); ++i) cover[i] = float(255 - line[i]) / 255.0f;
    return Light(std::move(cover), w, h, look);
}

std::vector<uint8_t> WithoutFrame(std::vector<uint8_t> line, int w, int h) {
    // An art 16 pixels or less on a side lies wholly inside the band and comes back as blank
    // paper.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < GlowFrameBand || y < GlowFrameBand || x >= w - GlowFrameBand || y >= h - GlowFrameBand)
                if (size_t(x) + size_t(y) * size_t(w) < line.size()) line[size_t(x) + size_t(y) * size_t(w)] = 255;
    return line;
}

engine::RectInt InkBox(const std::vector<uint8_t>& line, int w, int h) {
    // The box starts inside out, so the first ink pixel sets all four edges, and an x1 still at -1
    // means no ink was found.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (size_t(x) + size_t(y) * size_t(w) < line.size() && line[size_t(x) + size_t(y) * size_t(w)] < 128)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < x0) return {0, 0, w, h};
    // Both edges are inclusive: ink from column 3 to column 7 is 5 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

std::vector<engine::Color32> GlowThumbnail(const std::vector<uint8_t>& art, int w, int h, int side, const GlowLook& look) {
    if (w <= 0 || h <= 0 || side <= 0 || art.size() < size_t(w) * size_t(h)) return {};
    const std::vector<uint8_t> line = WithoutFrame(art, w, h);
    const engine::RectInt ink = InkBox(line, w, h);
    const int x0 = ink.x, y0 = ink.y, x1 = ink.x + ink.width - 1, y1 = ink.y + ink.height - 1;
    // The square round the drawing's box, in source pixels; what falls outside the art is clear.
    const int box = std::max(x1 - x0 + 1, y1 - y0 + 1);
    // The margin is a share of the finished side, hence the division: a box of 80 gives 80 / 0.88,
    // rounded up to 91.
    const int square = std::max(1, int(std::ceil(float(box) / (1 - 2 * GlowThumbnailMargin))));
    // Ink in columns 10 to 19 has its middle at 15; a square of 12 then starts at 9. Near the
    // art's edge the start can be negative, which the bounds test below allows for.
    const int sx = (x0 + x1 + 1) / 2 - square / 2, sy = (y0 + y1 + 1) / 2 - square / 2;
    std::vector<engine::Color32> cut(size_t(square) * size_t(square), engine::Color32{255, 255, 255, 0});
    for (int y = 0; y < square; ++y)
        for (int x = 0; x < square; ++x) {
            const int px = sx + x, py = sy + y;
            if (px >= 0 && py >= 0 && px < w && py < h) cut[size_t(x) + size_t(y) * size_t(square)].a = uint8_t(255 - line[size_t(px) + size_t(py) * size_t(w)]);
        }
    // Averaging areas lets a thin line grow fainter when shrunk, where picking single pixels could
    // lose it.
    if (square > side) {
        cut = engine::gfx::DownscaleArea(cut.data(), square, square, side, side);
    } else if (square < side) {
        std::vector<engine::Color32> big(size_t(side) * size_t(side));
        // Each target pixel takes the source pixel it falls in: for a square of 50 and a side of
        // 200, x = 7 reads column 1.
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) big[size_t(x) + size_t(y) * size_t(side)] = cut[size_t(x * square / side) + size_t(y * square / side) * size_t(square)];
        cut.swap(big);
    }
    std::vector<float> cover(cut.size());
    for (size_t i = 0; i < cover.size(); ++i) cover[i] = cut[i].a / 255.0f;
    // Lit after the resize, so the glow's reach does not change with the size of the source art.
    return Light(std::move(cover), side, side, look);
}

}  // namespace Coloring
