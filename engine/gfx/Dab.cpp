#include "engine/gfx/Dab.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include "engine/gfx/Texture2D.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::dab {
namespace {

inline int Div255(int v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

// Straight-alpha blend of a source colour whose alpha already holds its coverage.
inline Color32 BlendPixel(Color32 d, Color32 s, int a, int cover, Blend mode) {
    switch (mode) {
        case Blend::Normal: {
            if (a >= 255) return {s.r, s.g, s.b, 255};
            const int da = d.a;
            if (da == 255) {
                const int ia = 255 - a;
                return {uint8_t(Div255(s.r * a + d.r * ia)), uint8_t(Div255(s.g * a + d.g * ia)),
                        uint8_t(Div255(s.b * a + d.b * ia)), 255};
            }
            const int wd = da * (255 - a);  // destination weight, x255
            const int den = a * 255 + wd;
            if (den == 0) return {0, 0, 0, 0};
            auto ch = [&](int sc, int dc) { return uint8_t((sc * a * 255 + dc * wd + den / 2) / den); };
            return {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), uint8_t(Div255(den))};
        }
        case Blend::Additive: {
            auto ch = [&](int sc, int dc) { return uint8_t(std::min(255, dc + Div255(sc * a))); };
            return {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), uint8_t(a + Div255(d.a * (255 - a)))};
        }
        case Blend::Erase:
            return {d.r, d.g, d.b, uint8_t(Div255(d.a * (255 - a)))};
        case Blend::Replace: {
            const int ic = 255 - cover;
            return {uint8_t(Div255(s.r * cover + d.r * ic)), uint8_t(Div255(s.g * cover + d.g * ic)),
                    uint8_t(Div255(s.b * cover + d.b * ic)), uint8_t(Div255(s.a * cover + d.a * ic))};
        }
    }
    return d;
}

struct Axis {
    // Per output texel: the two shape texels its bilinear read takes (clamped into the shape)
    // and their weights out of 256; a texel beyond the shape weighs 0, so the stamp fades out at
    // its rim rather than clamping.
    std::vector<int> i0, i1;
    std::vector<int> w0, w1;
    // Entries [unitFrom, unitTo) step one shape texel per output texel with the same weights
    // (a stamp the shape's own size), so their reads need no table.
    int unitFrom = 0, unitTo = 0;
};

// Shape texel centres sit at (k + 0.5) * side / n from the stamp's edge.
void BuildAxis(Axis& ax, int first, int count, float lo, float side, int n) {
    for (auto* v : {&ax.i0, &ax.i1, &ax.w0, &ax.w1}) v->resize(size_t(count));
    const float scale = float(n) / side;
    for (int k = 0; k < count; ++k) {
        float u = (float(first + k) + 0.5f - lo) * scale - 0.5f;
        float fu = std::floor(u);
        int i = int(fu);
        int w = int((u - fu) * 256.0f + 0.5f);
        if (w == 256) ++i, w = 0;
        const bool in0 = i >= 0 && i < n, in1 = i + 1 >= 0 && i + 1 < n;
        ax.i0[size_t(k)] = std::clamp(i, 0, n - 1);
        ax.i1[size_t(k)] = std::clamp(i + 1, 0, n - 1);
        ax.w0[size_t(k)] = in0 ? 256 - w : 0;
        ax.w1[size_t(k)] = in1 ? w : 0;
    }
    auto unit = [&](int k, int m) {
        return ax.i0[size_t(k)] - k == ax.i0[size_t(m)] - m && ax.i1[size_t(k)] == ax.i0[size_t(k)] + 1 &&
               ax.w0[size_t(k)] == ax.w0[size_t(m)] && ax.w1[size_t(k)] == ax.w1[size_t(m)];
    };
    const int mid = count / 2;
    ax.unitFrom = ax.unitTo = mid;
    if (count == 0 || !unit(mid, mid)) return;
    while (ax.unitFrom > 0 && unit(ax.unitFrom - 1, mid)) --ax.unitFrom;
    while (ax.unitTo < count && unit(ax.unitTo, mid)) ++ax.unitTo;
}

inline int ShapeAlpha(const Shape& s, int x, int y) { return s.pixels[size_t(y) * size_t(s.width) + size_t(x)].a; }

// Columns [a, b) within [lo, hi) of a row whose centres lie strictly within distance r2
// (squared) of the centre; dy2 is the row's squared distance.
void RowWithin(float cx, float dy2, float r2, int lo, int hi, int& a, int& b) {
    float rem = r2 - dy2;
    if (!(rem > 0)) {
        a = b = 0;
        return;
    }
    const float w = std::sqrt(rem);
    // Clamped before converting: a huge radius must not overflow an int.
    a = int(std::clamp(std::ceil(cx - w - 0.5f), float(lo) - 1, float(hi) + 1));
    b = int(std::clamp(std::floor(cx + w - 0.5f) + 1, float(lo) - 1, float(hi) + 1));
    auto in = [&](int x) {
        float dx = float(x) + 0.5f - cx;
        return dx * dx + dy2 < r2;
    };
    // Rounding at the ends is settled by the exact test.
    while (a < b && !in(a)) ++a;
    while (a > lo && in(a - 1)) --a;
    while (b > a && !in(b - 1)) --b;
    while (b < hi && in(b)) ++b;
    a = std::max(a, lo), b = std::min(b, hi);
    if (b < a) b = a;
}

using RowFn = void (*)(Color32* dst, int n, const int* cover, Color32 color, const Color32* src, Blend mode);

void RowScalar(Color32* dst, int n, const int* cover, Color32 color, const Color32* src, Blend mode) {
    for (int i = 0; i < n; ++i) {
        const int c = cover[i];
        if (c == 0) continue;
        const Color32 s = src ? src[i] : color;
        const int a = Div255(s.a * c);
        if (a == 0 && mode != Blend::Replace) continue;
        dst[i] = BlendPixel(dst[i], s, a, c, mode);
    }
}

#if defined(__SSE2__)
inline __m128i Div255x32(__m128i v) {
    v = _mm_add_epi32(v, _mm_set1_epi32(128));
    return _mm_srli_epi32(_mm_add_epi32(v, _mm_srli_epi32(v, 8)), 8);
}

// Normal blend of a solid colour, four pixels at a time, each lane one pixel's channel as a
// 32-bit integer. BlendPixel's three cases are all worked out and the right one picked per
// lane; the straight-alpha quotient is taken in float, where every term is an exact integer
// below 2^24, and settled to the integer quotient by its remainder.
[[gnu::always_inline]] inline __m128i NormalSse2(__m128i d, __m128i a, __m128i sr, __m128i sg, __m128i sb) {
    const __m128i ff = _mm_set1_epi32(255), zero = _mm_setzero_si128();
    const __m128i ia = _mm_sub_epi32(ff, a);
    const __m128i da = _mm_srli_epi32(d, 24);
    const __m128i dr = _mm_and_si128(d, ff), dg = _mm_and_si128(_mm_srli_epi32(d, 8), ff),
                  db = _mm_and_si128(_mm_srli_epi32(d, 16), ff);
    // (a, 255 - a) as 16-bit pairs against (s, d): one multiply-add gives s * a + d * (255 - a).
    const __m128i aia = _mm_or_si128(a, _mm_slli_epi32(ia, 16));
    auto over = [&](__m128i sc, __m128i dc) { return Div255x32(_mm_madd_epi16(aia, _mm_or_si128(sc, _mm_slli_epi32(dc, 16)))); };
    const __m128i opaqueDst = _mm_cmpeq_epi32(da, ff), fullSrc = _mm_cmpeq_epi32(a, ff);
    auto pick = [](__m128i mask, __m128i yes, __m128i no) { return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no)); };
    auto pack = [](__m128i r, __m128i g, __m128i b, __m128i al) {
        return _mm_or_si128(_mm_or_si128(r, _mm_slli_epi32(g, 8)), _mm_or_si128(_mm_slli_epi32(b, 16), _mm_slli_epi32(al, 24)));
    };
    const __m128i solid = pack(sr, sg, sb, ff);
    // Over a pixel short of opaque: (s * a * 255 + d * wd + den / 2) / den, alpha Div255(den).
    auto translucent = [&] {
        const __m128i wd = _mm_madd_epi16(da, ia);                     // da * (255 - a)
        const __m128i a255 = _mm_madd_epi16(a, ff);
        const __m128i den = _mm_add_epi32(a255, wd);                   // a * 255 + wd
        const __m128 fden = _mm_cvtepi32_ps(den), fwd = _mm_cvtepi32_ps(wd), fa255 = _mm_cvtepi32_ps(a255);
        const __m128 half = _mm_cvtepi32_ps(_mm_srli_epi32(den, 1));
        const __m128 zeroF = _mm_setzero_ps(), one = _mm_set1_ps(1);
        // One division for the four pixels; the estimate is within one of the quotient either way.
        const __m128 inv = _mm_div_ps(one, fden);
        auto quotient = [&](__m128i sc, __m128i dc) {
            const __m128 num = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(sc), fa255), _mm_mul_ps(_mm_cvtepi32_ps(dc), fwd)), half);
            __m128 q = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_mul_ps(num, inv)));
            const __m128 rem = _mm_sub_ps(num, _mm_mul_ps(q, fden));
            q = _mm_sub_ps(q, _mm_and_ps(_mm_cmplt_ps(rem, zeroF), one));
            q = _mm_add_ps(q, _mm_and_ps(_mm_cmpge_ps(rem, fden), one));
            return _mm_cvttps_epi32(q);
        };
        return pack(quotient(sr, dr), quotient(sg, dg), quotient(sb, db), Div255x32(den));
    };
    auto opaque = [&] { return pack(over(sr, dr), over(sg, dg), over(sb, db), ff); };
    const int opaqueLanes = _mm_movemask_epi8(opaqueDst);
    __m128i out;
    if (_mm_movemask_epi8(fullSrc) == 0xFFFF)
        out = solid;
    else if (opaqueLanes == 0xFFFF)
        out = opaque();
    else if (opaqueLanes == 0)
        out = translucent();
    else
        out = pick(opaqueDst, opaque(), translucent());
    out = pick(fullSrc, solid, out);
    // No coverage leaves the pixel as it was (and keeps a clear one from a 0 / 0).
    return pick(_mm_cmpeq_epi32(a, zero), d, out);
}

// Normal and Erase of a solid colour four pixels at a time; the rest takes the scalar path,
// same bytes.
void RowSse2(Color32* dst, int n, const int* cover, Color32 color, const Color32* src, Blend mode) {
    if (src || (mode != Blend::Normal && mode != Blend::Erase)) return RowScalar(dst, n, cover, color, src, mode);
    const __m128i ca = _mm_set1_epi32(color.a), zero = _mm_setzero_si128(), ff = _mm_set1_epi32(255);
    const __m128i sr = _mm_set1_epi32(color.r), sg = _mm_set1_epi32(color.g), sb = _mm_set1_epi32(color.b);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cover + i));
        const __m128i a = Div255x32(_mm_madd_epi16(c, ca));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;
        __m128i* at = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(at);
        if (mode == Blend::Erase) {
            const __m128i da = Div255x32(_mm_madd_epi16(_mm_srli_epi32(d, 24), _mm_sub_epi32(ff, a)));
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(d, _mm_set1_epi32(0xFFFFFF)), _mm_slli_epi32(da, 24)));
        } else {
            _mm_storeu_si128(at, NormalSse2(d, a, sr, sg, sb));
        }
    }
    RowScalar(dst + i, n - i, cover + i, color, nullptr, mode);
}
#endif

// out[j] = a0[j] * w0 + a1[j] * w1 over the alpha of two shape rows; false when all are 0.
bool WeighColumns(const Color32* r0, const Color32* r1, int n, int w0, int w1, int* out) {
    int j = 0;
    bool any = false;
#if defined(__SSE2__)
    // Alphas of the two rows side by side as 16-bit pairs, weighed by one multiply-add.
    const __m128i w = _mm_set1_epi32(w0 | w1 << 16);
    __m128i seen = _mm_setzero_si128();
    for (; j + 4 <= n; j += 4) {
        const __m128i a0 = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + j)), 24);
        const __m128i a1 = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + j)), 24);
        const __m128i v = _mm_madd_epi16(_mm_or_si128(a0, _mm_slli_epi32(a1, 16)), w);
        seen = _mm_or_si128(seen, v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), v);
    }
    any = _mm_movemask_epi8(_mm_cmpeq_epi32(seen, _mm_setzero_si128())) != 0xFFFF;
#endif
    for (; j < n; ++j) {
        out[j] = r0[j].a * w0 + r1[j].a * w1;
        any = any || out[j] != 0;
    }
    return any;
}

// Coverage of n texels reading shape columns col[j] and col[j + 1] with weights w0, w1:
// (col[j] * w0 + col[j + 1] * w1 + 32768) >> 16. Returns how many it did (the rest are the
// caller's); ORs the coverages into seen.
int UnitCoverage(const int* col, int w0, int w1, int n, int* cover, int& seen) {
    int j = 0;
#if defined(__SSE2__)
    // In float every term is an integer below 2^24, so the sum is exact and the shift a scale.
    const __m128 fw0 = _mm_set1_ps(float(w0)), fw1 = _mm_set1_ps(float(w1));
    const __m128 round = _mm_set1_ps(32768), scale = _mm_set1_ps(1.0f / 65536);
    __m128i any = _mm_setzero_si128();
    for (; j + 4 <= n; j += 4) {
        const __m128 c0 = _mm_cvtepi32_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(col + j)));
        const __m128 c1 = _mm_cvtepi32_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(col + j + 1)));
        const __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(c0, fw0), _mm_mul_ps(c1, fw1)), round);
        const __m128i c = _mm_cvttps_epi32(_mm_mul_ps(sum, scale));
        any = _mm_or_si128(any, c);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cover + j), c);
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) != 0xFFFF) seen |= 1;
#else
    (void)col, (void)w0, (void)w1, (void)n, (void)cover, (void)seen;
#endif
    return j;
}

Color32 PatternTexel(const Pattern& pt, int px, int py) {
    px %= pt.width;
    py %= pt.height;
    if (px < 0) px += pt.width;
    if (py < 0) py += pt.height;
    return pt.pixels[size_t(py) * size_t(pt.width) + size_t(px)];
}

// Between the four pattern pixels round (fx, fy), in pixel units from pixel (0, 0)'s centre.
Color32 PatternBilinear(const Pattern& pt, float fx, float fy) {
    const float x0 = std::floor(fx), y0 = std::floor(fy);
    const int wx = int((fx - x0) * 256 + 0.5f), wy = int((fy - y0) * 256 + 0.5f);
    const int ix = int(x0), iy = int(y0);
    const Color32 a = PatternTexel(pt, ix, iy), b = PatternTexel(pt, ix + 1, iy);
    const Color32 c = PatternTexel(pt, ix, iy + 1), d = PatternTexel(pt, ix + 1, iy + 1);
    auto mix = [&](uint8_t a0, uint8_t b0, uint8_t c0, uint8_t d0) {
        const int lo = a0 * (256 - wx) + b0 * wx, hi = c0 * (256 - wx) + d0 * wx;
        return uint8_t((lo * (256 - wy) + hi * wy + 32768) >> 16);
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

void StampWith(RowFn row, const Target& t, const Shape& shape, const Params& p, RectInt clip, Changed* changed) {
    if (!t.pixels || !shape.pixels || shape.width <= 0 || shape.height <= 0) return;
    if (!(p.radius > 0) || !std::isfinite(p.radius) || !std::isfinite(p.cx) || !std::isfinite(p.cy)) return;
    const float r = p.radius;
    const float reach = std::isfinite(p.reach) ? std::max(0.0f, p.reach) * r : 1.4143f * r;
    // The stamp's box, clamped to the target (a texel beyond) before it becomes integers.
    RectInt area = Intersect(clip, t.area);
    auto edge = [&](float v, int lo, int hi) { return int(std::clamp(v, float(lo) - 1, float(hi) + 1)); };
    {
        const int x0 = edge(std::floor(p.cx - r), area.x, area.x + area.width);
        const int x1 = edge(std::ceil(p.cx + r), area.x, area.x + area.width);
        const int y0 = edge(std::floor(p.cy - r), area.y, area.y + area.height);
        const int y1 = edge(std::ceil(p.cy + r), area.y, area.y + area.height);
        area = Intersect(area, {x0, y0, x1 - x0, y1 - y0});
    }
    if (p.coverage) area = Intersect(area, p.coverage->area);
    if (area.width <= 0 || area.height <= 0) return;
    if (p.color.a == 0 && p.blend != Blend::Replace) return;

    thread_local Axis ax, ay;
    thread_local std::vector<int> cover, column;
    thread_local std::vector<Color32> src;
    BuildAxis(ax, area.x, area.width, p.cx - r, 2 * r, shape.width);
    BuildAxis(ay, area.y, area.height, p.cy - r, 2 * r, shape.height);
    cover.resize(size_t(area.width));
    column.resize(size_t(shape.width));
    // A pattern scale below a thousandth of a texel (or not a number) reads as that thousandth.
    auto fixScale = [](float v) { return std::isfinite(v) && v > 1e-3f ? v : 1e-3f; };
    const float scaleX = p.pattern ? fixScale(p.pattern->scaleX) : 1, scaleY = p.pattern ? fixScale(p.pattern->scaleY) : 1;
    if (p.pattern && (!p.pattern->pixels || p.pattern->width <= 0 || p.pattern->height <= 0)) return;
    if (p.pattern) src.resize(size_t(area.width));

    const bool skip = p.skipOuter > p.skipInner && p.skipOuter > 0;
    const float reach2 = reach * reach, si2 = p.skipInner * p.skipInner, so2 = p.skipOuter * p.skipOuter;
    // Changed bands: with a skipped ring, rows are grouped in bands of a few rows and each band
    // reports the runs left of, inside and right of the ring apart.
    const int bandRows = skip ? std::max(8, area.height / 8) : area.height;
    RectInt band[3];
    int bandStart = area.y;
    auto flush = [&]() {
        if (!changed) return;
        std::sort(band, band + 3, [](const RectInt& a, const RectInt& b) { return a.x < b.x; });
        RectInt merged[3];
        int m = 0;
        for (RectInt b : band) {
            if (b.width <= 0) continue;
            if (m && merged[m - 1].x + merged[m - 1].width >= b.x) {
                RectInt& l = merged[m - 1];
                int x1 = std::max(l.x + l.width, b.x + b.width), y0 = std::min(l.y, b.y);
                int y1 = std::max(l.y + l.height, b.y + b.height);
                l = {l.x, y0, x1 - l.x, y1 - y0};
            } else {
                merged[m++] = b;
            }
        }
        for (int k = 0; k < m; ++k) changed->push_back(merged[k]);
        for (RectInt& b : band) b = {};
    };
    auto note = [&](int slot, int y, int x0, int x1) {
        if (x1 <= x0) return;
        RectInt& b = band[slot];
        if (b.width <= 0) {
            b = {x0, y, x1 - x0, 1};
            return;
        }
        int nx0 = std::min(b.x, x0), nx1 = std::max(b.x + b.width, x1);
        b = {nx0, b.y, nx1 - nx0, y + 1 - b.y};
    };
    for (RectInt& b : band) b = {};

    for (int y = area.y; y < area.y + area.height; ++y) {
        if (y - bandStart >= bandRows) {
            flush();
            bandStart = y;
        }
        const int ky = y - area.y;
        const float dy = float(y) + 0.5f - p.cy, dy2 = dy * dy;
        int x0 = area.x, x1 = area.x + area.width;
        {
            int a, b;
            RowWithin(p.cx, dy2, reach2 + 2 * reach + 1, x0, x1, a, b);  // a texel beyond, for the bilinear rim
            x0 = std::max(x0, a);
            x1 = std::min(x1, b);
        }
        if (x0 >= x1) continue;
        // Runs to paint: [x0, x1) less the skipped ring; slots 0..2 are left of, inside and
        // right of the ring for the changed bands.
        struct Run { int a, b, slot; } runs[3];
        int nRuns = 0;
        int oa = 0, ob = 0;
        if (skip) RowWithin(p.cx, dy2, so2, x0, x1, oa, ob);
        if (!skip || oa >= ob) {
            runs[nRuns++] = {x0, x1, 1};
        } else {
            int ia = 0, ib = 0;
            // Texels at exactly the inner distance are painted (the skip is strict).
            if (si2 > 0) RowWithin(p.cx, dy2, std::nextafter(si2, 1e30f), x0, x1, ia, ib);
            runs[nRuns++] = {x0, std::min(x1, oa), 0};
            if (ia < ib) runs[nRuns++] = {std::max(x0, ia), std::min(x1, ib), 1};
            runs[nRuns++] = {std::max(x0, ob), x1, 2};
        }
        const Color32* row0 = shape.pixels + size_t(ay.i0[size_t(ky)]) * size_t(shape.width);
        const Color32* row1 = shape.pixels + size_t(ay.i1[size_t(ky)]) * size_t(shape.width);
        const int wy0 = ay.w0[size_t(ky)], wy1 = ay.w1[size_t(ky)];
        // The row's shape columns weighed vertically once, for every texel that reads them,
        // unless the shape is so much wider than the stamp that most columns go unread.
        const int j0 = ax.i0[size_t(x0 - area.x)], j1 = ax.i1[size_t(x1 - 1 - area.x)];
        const bool byColumn = j1 - j0 < 2 * (x1 - x0);
        if (byColumn && !WeighColumns(row0 + j0, row1 + j0, j1 - j0 + 1, wy0, wy1, column.data() + j0)) continue;
        auto coverAt = [&](size_t kx) {
            const int c0 = ax.i0[kx], c1 = ax.i1[kx], w0 = ax.w0[kx], w1 = ax.w1[kx];
            // The same sum as weighing the two rows' bilinear reads, grouped by column.
            if (byColumn) return (column[size_t(c0)] * w0 + column[size_t(c1)] * w1 + 32768) >> 16;
            const int top = row0[c0].a * w0 + row0[c1].a * w1, bot = row1[c0].a * w0 + row1[c1].a * w1;
            return (top * wy0 + bot * wy1 + 32768) >> 16;
        };
        const uint8_t* covRow =
            p.coverage ? p.coverage->alpha + size_t(y - p.coverage->area.y) * size_t(p.coverage->stride) : nullptr;
        Color32* dstRow = t.pixels + size_t(y - t.area.y) * size_t(t.stride);
        for (int k = 0; k < nRuns; ++k) {
            const int a = runs[k].a, b = runs[k].b;
            if (a >= b) continue;
            if (!covRow && !p.pattern) {
                // Coverage alone, the common stroke: in a loop of its own, four texels at a time
                // where the stamp steps one brush texel per texel.
                int seen = 0, x = a;
                auto upTo = [&](int end) {
                    for (; x < end; ++x) {
                        const int c = coverAt(size_t(x - area.x));
                        cover[size_t(x - a)] = c;
                        seen |= c;
                    }
                };
                const int ua = std::clamp(ax.unitFrom + area.x, a, b), ub = std::clamp(ax.unitTo + area.x, a, b);
                if (byColumn && ub > ua) {
                    upTo(ua);
                    const size_t ku = size_t(ua - area.x);
                    x += UnitCoverage(column.data() + ax.i0[ku], ax.w0[ku], ax.w1[ku], ub - ua, cover.data() + (ua - a), seen);
                }
                upTo(b);
                if (seen == 0) continue;
                row(dstRow + (a - t.area.x), b - a, cover.data(), p.color, nullptr, p.blend);
                note(runs[k].slot, y, a, b);
                continue;
            }
            bool any = false;
            for (int x = a; x < b; ++x) {
                int c = coverAt(size_t(x - area.x));
                if (covRow) c = Div255(c * covRow[x - p.coverage->area.x]);
                cover[size_t(x - a)] = c;
                any = any || c != 0;
                if (p.pattern) {
                    const Pattern& pt = *p.pattern;
                    const float fx = (float(x) + 0.5f) / scaleX + pt.offsetX, fy = (float(y) + 0.5f) / scaleY + pt.offsetY;
                    const Color32 q = pt.bilinear ? PatternBilinear(pt, fx - 0.5f, fy - 0.5f)
                                                  : PatternTexel(pt, int(std::floor(fx)), int(std::floor(fy)));
                    src[size_t(x - a)] = {uint8_t(Div255(q.r * p.color.r)), uint8_t(Div255(q.g * p.color.g)),
                                          uint8_t(Div255(q.b * p.color.b)), uint8_t(Div255(q.a * p.color.a))};
                }
            }
            if (!any) continue;
            row(dstRow + (a - t.area.x), b - a, cover.data(), p.color, p.pattern ? src.data() : nullptr, p.blend);
            note(runs[k].slot, y, a, b);
        }
    }
    flush();
}

}  // namespace

void StampScalar(const Target& t, const Shape& shape, const Params& p, RectInt clip, Changed* changed) {
    StampWith(RowScalar, t, shape, p, clip, changed);
}

void Stamp(const Target& t, const Shape& shape, const Params& p, RectInt clip, Changed* changed) {
#if defined(__SSE2__)
    StampWith(RowSse2, t, shape, p, clip, changed);
#else
    StampWith(RowScalar, t, shape, p, clip, changed);
#endif
}

ShapeInfo Measure(const Shape& s) {
    ShapeInfo info;
    if (!s.pixels || s.width <= 0 || s.height <= 0) return {0, 0, 0};
    float reach = 0, nearest = 1e30f;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const int a = ShapeAlpha(s, x, y);
            const float dx = std::abs(float(x) + 0.5f - s.width * 0.5f), dy = std::abs(float(y) + 0.5f - s.height * 0.5f);
            const float hx = s.width * 0.5f, hy = s.height * 0.5f;
            // The far corner of a texel with any alpha; the centre of the nearest short of full.
            if (a != 0) reach = std::max(reach, std::sqrt((dx + 0.5f) * (dx + 0.5f) / (hx * hx) + (dy + 0.5f) * (dy + 0.5f) / (hy * hy)));
            if (a != 255) nearest = std::min(nearest, std::sqrt(dx * dx / (hx * hx) + dy * dy / (hy * hy)));
        }
    info.reach = reach;
    info.solid = nearest > 1e29f ? 1.0f : nearest;  // full everywhere: the stamp's inscribed circle
    info.texel = 2.0f / float(std::min(s.width, s.height));
    return info;
}

TextureShape MeasureTexture(const Texture2D& t) {
    struct Entry {
        const Texture2D* texture = nullptr;
        uint64_t version = 0;
        TextureShape shape;
    };
    static Entry cache[8];
    static size_t next = 0;
    const uint64_t version = t.contentVersion();  // never reused, so an address alone cannot mislead
    for (const Entry& e : cache)
        if (e.texture == &t && e.version == version) return e.shape;
    const Color32* px = t.RawPixels();
    const size_t n = size_t(t.width()) * size_t(t.height());
    TextureShape shape;
    shape.info = Measure({px, t.width(), t.height()});
    shape.white = px && std::all_of(px, px + n, [](Color32 c) { return c.a == 0 || (c.r == 255 && c.g == 255 && c.b == 255); });
    cache[next++ % 8] = {&t, version, shape};
    return shape;
}

float SolidReach(const ShapeInfo& info, float radius) {
    // A bilinear read is full only with all four of its texels full, so a texel's worth and a
    // half is taken off, and one output texel more for safety.
    return std::max(0.0f, (info.solid - 1.5f * info.texel) * radius - 1.0f);
}

std::vector<Color32> SoftRound(int n, float soft) {
    std::vector<Color32> px(size_t(n) * size_t(n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (float(x) + 0.5f) / float(n) * 2 - 1, dy = (float(y) + 0.5f) / float(n) * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float t = std::clamp((1.0f - d) / std::max(soft, 1e-3f), 0.0f, 1.0f);
            float a = t * t * (3 - 2 * t);
            px[size_t(y) * size_t(n) + size_t(x)] = {255, 255, 255, uint8_t(std::lround(a * 255))};
        }
    return px;
}

}  // namespace engine::dab
