/*
 * Tests the brush kernel, which stamps a shape into a buffer of texels within a clip, with
 * optional pattern, coverage mask and skipped ring. Some tests compare texels with values worked
 * out by hand; others run Stamp and StampScalar on equal copies and compare the bytes. Shapes,
 * targets, patterns and masks are passed as views onto memory the test owns, so the vectors must
 * outlive the call. Changed collects rectangles that must contain what a stamp altered.
 */
#include "engine/gfx/Dab.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace engine::dab {
namespace {

// Owns a row-major block of texels with its origin at (0, 0). Copying it copies the texels, which
// is how tests keep a before and after or give two kernels the same start.
struct Canvas {
    int w, h;
    std::vector<Color32> px;
    Canvas(int w_, int h_, Color32 c) : w(w_), h(h_), px(size_t(w_) * size_t(h_), c) {}
    // The view points into this canvas's vector, so it is valid only while the canvas lives and
    // the vector is not resized.
    Target target() { return {px.data(), w, {0, 0, w, h}}; }
    RectInt all() const { return {0, 0, w, h}; }
    Color32 at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

bool Same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

const std::vector<Color32>& Round() {
    // Built once and kept for the whole run, because the Shape made from it holds a bare pointer
    // to these texels.
    static std::vector<Color32> s = SoftRound(64);
    return s;
}
Shape RoundShape() { return {Round().data(), 64, 64}; }

// Three radii, each smaller or larger than the next by enough to scale the 64 x 64 shape
// differently, share one centre that lies off the texel grid.
TEST(Dab, EdgesArePartialCentreIsFullOutsideUntouched) {
    for (float radius : {3.0f, 7.5f, 20.0f}) {
        Canvas c(64, 64, {255, 255, 255, 255});
        Params p;
        p.cx = 32.3f, p.cy = 31.7f, p.radius = radius;
        p.color = {200, 0, 0, 255};
        Stamp(c.target(), RoundShape(), p, c.all());
        SCOPED_TRACE(radius);
        EXPECT_TRUE(Same(c.at(32, 31), {200, 0, 0, 255}));
        // Along a row through the centre: full, then some partial texels, then untouched.
        int partial = 0;
        for (int x = 32; x < 64; ++x) {
            Color32 v = c.at(x, 31);
            if (v.r != 200 && v.r != 255) ++partial;
            // Compares the texel's left edge with the rim, so only texels wholly outside are
            // required to be untouched. For radius 20 the rim is at 52.3 and the check begins at x
            // = 53.
            if (float(x) > p.cx + radius) { EXPECT_TRUE(Same(v, {255, 255, 255, 255})) << x; }
        }
        EXPECT_GE(partial, 1);
    }
}

// Half-covering red over opaque blue gives red 255 * 128/255 = 128 and blue 127. Over a clear
// texel the colour stays 255 and only alpha is 128, as colour is not premultiplied. Additive
// saturates, 100 + 200 giving 255. Erase lowers alpha and leaves the colour alone, and Replace
// writes all four channels as given.
TEST(Dab, BlendModesAtFullCoverage) {
    struct Case { Blend blend; Color32 dst, color, expect; };
    for (const Case& k : std::vector<Case>{
             {Blend::Normal, {0, 0, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}},
             {Blend::Normal, {0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},
             {Blend::Normal, {0, 0, 0, 0}, {255, 0, 0, 128}, {255, 0, 0, 128}},
             {Blend::Additive, {100, 100, 100, 255}, {200, 10, 0, 255}, {255, 110, 100, 255}},
             {Blend::Erase, {10, 20, 30, 200}, {0, 0, 0, 255}, {10, 20, 30, 0}},
             {Blend::Replace, {10, 20, 30, 255}, {1, 2, 3, 4}, {1, 2, 3, 4}},
         }) {
        Canvas c(16, 16, k.dst);
        Params p;
        p.cx = p.cy = 8, p.radius = 7;
        p.color = k.color;
        p.blend = k.blend;
        Stamp(c.target(), RoundShape(), p, c.all());
        // Texel (8, 8) lies next to the centre, where the soft shape is at full strength, so the
        // expected values need no edge factor.
        Color32 v = c.at(8, 8);
        EXPECT_TRUE(Same(v, k.expect)) << int(k.blend) << ": " << int(v.r) << "," << int(v.g) << "," << int(v.b)
                                       << "," << int(v.a);
    }
}

TEST(Dab, ClipCoverageAndCroppedTargetKeepTheirBounds) {
    // A target holding texels (10..29, 5..24) of a larger space, a clip inside it and a coverage
    // that is clear on its left half: only texels inside all three change.
    Canvas c(20, 20, {255, 255, 255, 255});
    // The rect says which texels of the larger space the buffer holds: buffer index 0 is texel
    // (10, 5), and buffer (x, y) is texel (x + 10, y + 5).
    Target t{c.px.data(), 20, {10, 5, 20, 20}};
    std::vector<uint8_t> cov(size_t(40) * 40, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) cov[size_t(y) * 40 + size_t(x)] = 255;
    Coverage coverage{cov.data(), 40, {0, 0, 40, 40}};
    Params p;
    // The corners of the target are at most about 14 texels from the centre, well inside radius
    // 30, so the shape's own edge plays no part and only the bounds decide.
    p.cx = 20, p.cy = 15, p.radius = 30;
    p.color = {0, 0, 0, 255};
    p.coverage = &coverage;
    Changed changed;
    Stamp(t, RoundShape(), p, {12, 5, 16, 18}, &changed);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const int tx = x + 10, ty = y + 5;
            // Left bound 20 comes from the coverage, right bound 10 + 18 from the clip's 12 + 16 =
            // 28, and the upper y bound from 5 + 18 = 23. The target's own start at y = 5 supplies
            // the remaining side.
            const bool inside = tx >= 20 && tx < 28 && ty < 23;
            EXPECT_EQ(c.at(x, y).r, inside ? 0 : 255) << tx << "," << ty;
        }
    ASSERT_FALSE(changed.empty());
    // Reported rectangles must stay within the clip, but they may be wider than the part the
    // coverage lets through.
    for (RectInt r : changed) EXPECT_TRUE(r.x >= 12 && r.x + r.width <= 28 && r.y >= 5 && r.y + r.height <= 23);
}

// A white dab over most of a 32 x 32 canvas, showing a pattern.
Params PatternDab(const Pattern& pattern) {
    Params p;
    p.cx = p.cy = 16, p.radius = 15;
    p.color = {255, 255, 255, 255};
    // Keeps only the address, so the caller's pattern has to live until the stamp is done.
    p.pattern = &pattern;
    return p;
}

TEST(Dab, PatternTilesInTexelSpaceTintedByColour) {
    // A 2 x 2 pattern at scale 3: texel (x, y) shows pattern ((x div 3) mod 2, (y div 3) mod 2).
    const std::vector<Color32> pat = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    Pattern pattern{pat.data(), 2, 2, 3, 3};
    Canvas c(32, 32, {0, 0, 0, 255});
    Params p = PatternDab(pattern);
    Stamp(c.target(), RoundShape(), p, c.all());
    // Looks only at the inner texels 10 to 21, away from the soft rim. For example (10, 12) reads
    // column 10 / 3 = 3, odd, and row 12 / 3 = 4, even, which is entry 1, green.
    for (int y = 10; y < 22; ++y)
        for (int x = 10; x < 22; ++x) {
            Color32 e = pat[size_t((y / 3) % 2) * 2 + size_t((x / 3) % 2)];
            EXPECT_TRUE(Same(c.at(x, y), e)) << x << "," << y;
        }
    // The tint multiplies.
    p.color = {255, 255, 255, 255};
    Canvas d(32, 32, {0, 0, 0, 255});
    p.color = {128, 128, 128, 255};
    Stamp(d.target(), RoundShape(), p, d.all());
    // At (15, 15) both divisions give 5, which is odd, so the pattern entry is the white one and
    // the result is the tint itself.
    EXPECT_TRUE(Same(d.at(15, 15), {128, 128, 128, 255}));
}

TEST(Dab, PatternOffsetShiftsItAndBilinearReadsBetweenPixels) {
    // Columns black, white at scale 4 (4 texels a pattern pixel), shifted half a pattern pixel.
    const std::vector<Color32> pat = {{0, 0, 0, 255}, {255, 255, 255, 255}};
    struct Case { bool bilinear; int x; uint8_t want; };
    // Nearest at x = 12 reads 12.5 / 4 + 0.5 = 3.625, pixel 3, white; at 14 it reads 4.125, pixel
    // 4, black. Bilinear measures from pixel centres: x = 13 lies 0.375 of the way from white
    // pixel 3 to black pixel 4, giving 255 * 0.625 = 159, and x = 19 lies 0.875 of the way to
    // white, giving 223.
    for (const Case& k : std::vector<Case>{{false, 12, 255}, {false, 14, 0}, {false, 16, 0}, {false, 18, 255},
                                           {true, 13, 159}, {true, 15, 32}, {true, 17, 96}, {true, 19, 223}}) {
        Pattern pattern{pat.data(), 2, 1, 4, 4, 0.5f, 0, k.bilinear};
        Canvas c(32, 32, {0, 0, 0, 255});
        Stamp(c.target(), RoundShape(), PatternDab(pattern), c.all());
        EXPECT_NEAR(c.at(k.x, 16).r, k.want, 2) << (k.bilinear ? "bilinear" : "nearest") << " at " << k.x;
    }
}

// Forty random dabs on equal canvases, the radius running from 1 to 30 and the centre anywhere on
// the canvas, so many are cut by its edge.
TEST(Dab, FastKernelGivesTheScalarBytes) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 40; ++round) {
        Canvas a(48, 40, {0, 0, 0, 0});
        // Odd rounds start from an opaque target and even ones from random alpha. The dab's colour
        // is translucent in rounds divisible by 3, and each fifth round adds instead of blending,
        // so the combinations vary together.
        for (Color32& v : a.px) v = {uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng)),
                                     uint8_t(round % 2 ? 255 : byte(rng))};
        Canvas b = a;
        Params p;
        p.cx = float(byte(rng) % 48) + float(byte(rng)) / 256, p.cy = float(byte(rng) % 40) + 0.37f;
        p.radius = 1.0f + float(byte(rng) % 30);
        p.color = {uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(round % 3 ? 255 : byte(rng))};
        p.blend = round % 5 == 4 ? Blend::Additive : Blend::Normal;
        Stamp(a.target(), RoundShape(), p, a.all());
        StampScalar(b.target(), RoundShape(), p, b.all());
        // Compares raw bytes, with no tolerance; the round number is enough to find the case
        // again, as the seed is constant.
        ASSERT_EQ(0, std::memcmp(a.px.data(), b.px.data(), a.px.size() * sizeof(Color32))) << round;
    }
}

// Folds the texels into 64 bits, one channel at a time, with overflow wrapping as unsigned
// arithmetic defines. The channels are named in order, so the result does not depend on how
// Color32 lies in memory. Changing the start value, the multiplier or this order would invalidate
// the hashes in the table below.
uint64_t Fnv(const std::vector<Color32>& px) {
    uint64_t h = 1469598103934665603ull;
    for (Color32 c : px)
        for (uint8_t v : {c.r, c.g, c.b, c.a}) h = (h ^ v) * 1099511628211ull;
    return h;
}

TEST(Dab, StampBytesStayAsTheyWere) {
    // Fingerprints of the kernel's output over mixed targets, each way of stamping in turn: a
    // faster kernel must leave every byte as it was, and its fast path the scalar bytes.
    const std::vector<Color32> odd = SoftRound(37, 0.6f);
    std::vector<Color32> oblong(size_t(23) * 41);
    // Each third texel is clear, since i * 7 % 3 is 0 only when i divides by 3, and the others
    // take the low byte of i * 13. That gives hard jumps in a shape that is not square.
    for (size_t i = 0; i < oblong.size(); ++i) oblong[i] = {255, 255, 255, uint8_t(i * 7 % 3 ? (i * 13) & 255 : 0)};
    const std::vector<Color32> pat = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}, {90, 90, 90, 0}, {1, 2, 3, 200}, {250, 250, 10, 255}};
    // Scales of 2.5 and 1.75 make the pattern's pixels fall across texel borders, and its entries
    // include clear and half-clear ones.
    const Pattern pattern{pat.data(), 3, 2, 2.5f, 1.75f};
    struct Case {
        const char* name;
        Shape shape;
        float cx, cy, radius;
        Color32 color;
        Blend blend;
        bool usePattern, useCoverage, opaque;
        float skipInner, skipOuter;
        uint64_t hash;
    };
    const Shape round = RoundShape(), small{odd.data(), 37, 37}, wide{oblong.data(), 23, 41};
    const Case cases[] = {
        {"normal, same size", round, 40.3f, 30.7f, 32, {230, 80, 50, 255}, Blend::Normal, false, false, false, 0, 0, 1898357863913761400ull},
        {"normal over opaque", round, 40.3f, 30.7f, 32, {230, 80, 50, 255}, Blend::Normal, false, false, true, 0, 0, 11592076256900769537ull},
        {"normal, translucent", small, 20.9f, 50.1f, 45, {20, 180, 250, 140}, Blend::Normal, false, false, false, 0, 0, 18378806023234719732ull},
        {"normal, shrunk", round, 61.5f, 12.25f, 9.3f, {0, 0, 0, 255}, Blend::Normal, false, false, false, 0, 0, 17126173780777055470ull},
        {"normal, oblong shape", wide, 33, 33, 21, {100, 200, 30, 255}, Blend::Normal, false, false, false, 0, 0, 3981355836218268820ull},
        {"normal, skipped ring", round, 36.6f, 34.2f, 30, {5, 5, 250, 255}, Blend::Normal, false, false, true, 6, 18, 4591580963841444895ull},
        {"normal, masked", round, 36.6f, 34.2f, 30, {5, 5, 250, 255}, Blend::Normal, false, true, false, 0, 0, 15721008984966706972ull},
        {"normal, pattern", small, 30, 30, 28, {255, 128, 255, 255}, Blend::Normal, true, false, false, 0, 0, 2812850548098258329ull},
        {"erase", round, 2.5f, 60.5f, 40, {0, 0, 0, 255}, Blend::Erase, false, false, false, 0, 0, 17182910330756754890ull},
        {"erase, translucent", round, 40.3f, 30.7f, 25, {0, 0, 0, 99}, Blend::Erase, false, true, false, 0, 0, 14277016428034989658ull},
        {"additive", wide, 48, 20, 30, {120, 60, 200, 180}, Blend::Additive, false, false, false, 0, 0, 10556480642672385450ull},
        {"replace", small, 30.5f, 30.5f, 22, {40, 50, 60, 70}, Blend::Replace, false, false, false, 0, 0, 11663053913191567007ull},
        {"replace, pattern", round, 32, 32, 31, {255, 255, 255, 255}, Blend::Replace, true, true, false, 0, 0, 1575021423520364462ull},
    };
    for (const Case& c : cases) {
        // Reseeded for each case, so adding, removing or reordering cases leaves the other hashes
        // valid.
        std::mt19937 rng(11);
        Canvas a(72, 64, {0, 0, 0, 0});
        for (Color32& v : a.px) {
            const uint32_t r = rng();
            // Unless opaque is set, the top three bits decide: values 0 and 1, a quarter of the
            // draws, make the texel clear, and the rest keep an alpha of 64 or more. The bytes
            // come straight from the generator, whose sequence the standard prescribes; a
            // distribution could differ between libraries and change the hashes.
            v = {uint8_t(r), uint8_t(r >> 8), uint8_t(r >> 16), uint8_t(c.opaque ? 255 : (r >> 29) < 2 ? 0 : r >> 24)};
        }
        std::vector<uint8_t> mask(size_t(72) * 64);
        for (uint8_t& v : mask) v = uint8_t(rng() >> 24);
        const Coverage coverage{mask.data(), 72, {0, 0, 72, 64}};
        Canvas b = a;
        Params p;
        p.cx = c.cx, p.cy = c.cy, p.radius = c.radius, p.color = c.color, p.blend = c.blend;
        p.pattern = c.usePattern ? &pattern : nullptr;
        p.coverage = c.useCoverage ? &coverage : nullptr;
        p.skipInner = c.skipInner, p.skipOuter = c.skipOuter;
        p.reach = ShapeReach(c.shape);
        // The clip covers x 1 to 70 and y 2 to 62 of the 72 x 64 canvas, leaving a border that
        // must not be written. A write there would change the hash.
        Stamp(a.target(), c.shape, p, {1, 2, 70, 61});
        StampScalar(b.target(), c.shape, p, {1, 2, 70, 61});
        // The hash ties the output to recorded bytes, and the comparison below ties it to the
        // scalar kernel. If both kernels changed in the same way, only the hash would notice.
        EXPECT_EQ(Fnv(a.px), c.hash) << c.name;
        EXPECT_EQ(0, std::memcmp(a.px.data(), b.px.data(), a.px.size() * sizeof(Color32))) << c.name;
    }
}

TEST(Dab, GrowingSolidStampDrawsOnlyItsRing) {
    // A stamp over a concentric smaller one of the same colour, told what the smaller one made
    // solid, writes the same bytes as a full stamp, and reports a ring, far less than its box.
    Canvas full(256, 256, {255, 255, 255, 255});
    // A small softness gives a wide solid middle, so there is a large area for the skip to leave
    // out.
    const std::vector<Color32> hard = SoftRound(128, 0.04f);
    const Shape shape{hard.data(), 128, 128};
    Params p;
    p.cx = 128.5f, p.cy = 120.25f, p.color = {10, 120, 250, 255};
    p.reach = ShapeReach(shape);
    p.radius = 80;
    Stamp(full.target(), shape, p, full.all());
    // Copied after the radius 80 stamp and before the radius 90 one, so both canvases hold the
    // smaller dab when the larger is drawn.
    Canvas ring = full;
    const float solid = SolidReach(shape, 80);
    ASSERT_GT(solid, 70);
    p.radius = 90;
    Stamp(full.target(), shape, p, full.all());
    // Skips from the centre out to where the smaller stamp was solid. Leaving that disc out is
    // sound only because the colour is the same and opaque, so painting it again would change
    // nothing.
    p.skipInner = 0, p.skipOuter = solid;
    Changed changed;
    Stamp(ring.target(), shape, p, ring.all(), &changed);
    EXPECT_EQ(0, std::memcmp(full.px.data(), ring.px.data(), full.px.size() * sizeof(Color32)));
    int64_t area = 0;
    for (RectInt r : changed) area += int64_t(r.width) * r.height;
    // The full box is 180 x 180 = 32400 texels, so the rectangles may add up to less than 16200.
    // Overlapping ones count twice, which makes the check stricter.
    EXPECT_LT(area, int64_t(180) * 180 / 2);
}

TEST(Dab, ReportedRectsHoldEveryChangedTexel) {
    const Shape shape = RoundShape();
    Canvas before(128, 128, {255, 255, 255, 255});
    Params p;
    p.cx = 60.5f, p.cy = 70, p.color = {0, 0, 0, 255}, p.reach = ShapeReach(shape), p.radius = 30;
    Stamp(before.target(), shape, p, before.all());
    Canvas after = before;
    // The skipped ring now starts at 10, so the middle disc is painted again while the part the
    // radius 30 stamp made solid is left out.
    p.radius = 50, p.skipInner = 10, p.skipOuter = SolidReach(shape, 30);
    p.color = {0, 0, 0, 255};
    // A hole of another colour in the middle, which the skip leaves open.
    Params hole = p;
    // Radius 8 stays inside the 10 that the skip leaves open, so the later stamp can cover the
    // hole completely.
    hole.radius = 8, hole.color = {0, 255, 0, 255}, hole.skipInner = hole.skipOuter = 0;
    Stamp(before.target(), shape, hole, before.all());
    // Taken again because the hole was painted into the other canvas after the first copy;
    // otherwise the hole would count as a change.
    after = before;
    Changed changed;
    Stamp(after.target(), shape, p, after.all(), &changed);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // The check goes one way: a changed texel must lie in some rectangle, while a
            // rectangle may also hold unchanged ones.
            if (Same(before.at(x, y), after.at(x, y))) continue;
            bool in = false;
            for (RectInt r : changed) in = in || (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
            ASSERT_TRUE(in) << x << "," << y;
        }
    EXPECT_TRUE(Same(after.at(60, 70), {0, 0, 0, 255}));  // the hole was painted over
}

}  // namespace
}  // namespace engine::dab

namespace engine::dab {
namespace {

TEST(Dab, OutlandishParamsStayInsideTheTarget) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float cx, cy, radius, scale; bool paints; };
    // Centres or radii that are not finite, and a negative radius, paint nothing; huge finite ones
    // still must paint. In the seventh case 3e9, 4e9 and 5e9 form a right triangle, so the canvas
    // sits right at the rim, with coordinates beyond the range of a 32-bit integer.
    for (const Case& c : std::vector<Case>{{nan, 5, 3, 1, false},
                                           {5, inf, 3, 1, false},
                                           {5, 5, nan, 1, false},
                                           {5, 5, -2, 1, false},
                                           {5, 5, inf, 1, false},
                                           {5, 5, 1e20f, 1, true},
                                           {-3e9f, 4e9f, 5e9f, 1, true},
                                           {8, 8, 6, 0, true},
                                           {8, 8, 6, -1e30f, true}}) {
        std::vector<Color32> px(16 * 16, Color32{0, 0, 0, 255});
        const std::vector<Color32> pat(4, Color32{255, 255, 255, 255});
        Pattern pattern{pat.data(), 2, 2, c.scale, c.scale};
        Params p;
        p.cx = c.cx, p.cy = c.cy, p.radius = c.radius, p.color = {255, 255, 255, 255};
        p.reach = 100;
        // Only the last two cases use the pattern, with scales of zero and a huge negative. Its
        // entries are all white, so whichever one is read still shows as paint.
        if (c.scale != 1) p.pattern = &pattern;
        Changed changed;
        // The shape's vector is a temporary. It lives until the end of this full expression, which
        // covers the call, but the pointer must not be kept beyond it.
        Stamp({px.data(), 16, {0, 0, 16, 16}}, Shape{SoftRound(8, 0.01f).data(), 8, 8}, p, {0, 0, 16, 16}, &changed);
        bool any = false;
        for (Color32 v : px) any = any || v.r != 0;
        EXPECT_EQ(any, c.paints) << c.cx << " " << c.cy << " " << c.radius << " " << c.scale;
        // Holds for the cases that paint nothing as well, where a reported rectangle, if there is
        // one, must still fit the 16 x 16 target.
        for (RectInt r : changed) EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 16 && r.y + r.height <= 16);
    }
}

}  // namespace
}  // namespace engine::dab
