#include "engine/gfx/Dab.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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
// Normal blend of a solid colour into opaque pixels, four at a time: the common case of a fill
// growing over a layer that started opaque. Other pixels take the scalar path, same bytes.
void RowSse2(Color32* dst, int n, const int* cover, Color32 color, const Color32* src, Blend mode) {
    if (src || mode != Blend::Normal) return RowScalar(dst, n, cover, color, src, mode);
    const __m128i zero = _mm_setzero_si128();
    const __m128i sc = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(uint32_t(color.r) | uint32_t(color.g) << 8 |
                                                                 uint32_t(color.b) << 16 | 0xFFu << 24)),
                                         zero);
    const __m128i src2 = _mm_unpacklo_epi64(sc, sc);
    const __m128i c128 = _mm_set1_epi16(128), alphaMask = _mm_set1_epi32(int(0xFF000000u));
    const __m128i ca = _mm_set1_epi32(color.a);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        // All four opaque?
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, alphaMask), alphaMask)) != 0xFFFF) {
            RowScalar(dst + i, 4, cover + i, color, nullptr, mode);
            continue;
        }
        // Alpha per pixel: Div255(colour alpha * cover), then spread over each pixel's channels.
        __m128i av = _mm_mullo_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cover + i)), ca);
        av = _mm_add_epi16(av, c128);
        av = _mm_srli_epi16(_mm_add_epi16(av, _mm_srli_epi16(av, 8)), 8);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(av, zero)) == 0xFFFF) continue;
        const __m128i a16 = _mm_packs_epi32(av, av);
        const __m128i pairs = _mm_unpacklo_epi16(a16, a16);
        const __m128i a01 = _mm_unpacklo_epi32(pairs, pairs), a23 = _mm_unpackhi_epi32(pairs, pairs);
        __m128i ff = _mm_set1_epi16(255);
        auto mix = [&](__m128i dlo, __m128i al) {
            // (s * a + d * (255 - a)) / 255, rounded as Div255.
            __m128i v = _mm_add_epi16(_mm_mullo_epi16(src2, al), _mm_mullo_epi16(dlo, _mm_sub_epi16(ff, al)));
            v = _mm_add_epi16(v, c128);
            v = _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
            return v;
        };
        __m128i lo = mix(_mm_unpacklo_epi8(d, zero), a01);
        __m128i hi = mix(_mm_unpackhi_epi8(d, zero), a23);
        __m128i out = _mm_or_si128(_mm_packus_epi16(lo, hi), alphaMask);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
    RowScalar(dst + i, n - i, cover + i, color, nullptr, mode);
}
#endif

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
    thread_local std::vector<int> cover;
    thread_local std::vector<Color32> src;
    BuildAxis(ax, area.x, area.width, p.cx - r, 2 * r, shape.width);
    BuildAxis(ay, area.y, area.height, p.cy - r, 2 * r, shape.height);
    cover.resize(size_t(area.width));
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
        const Color32* covRow =
            p.coverage ? p.coverage->pixels + size_t(y - p.coverage->area.y) * size_t(p.coverage->stride) : nullptr;
        Color32* dstRow = t.pixels + size_t(y - t.area.y) * size_t(t.stride);
        for (int k = 0; k < nRuns; ++k) {
            const int a = runs[k].a, b = runs[k].b;
            if (a >= b) continue;
            bool any = false;
            for (int x = a; x < b; ++x) {
                const size_t kx = size_t(x - area.x);
                const int c0 = ax.i0[kx], c1 = ax.i1[kx], w0 = ax.w0[kx], w1 = ax.w1[kx];
                const int top = row0[c0].a * w0 + row0[c1].a * w1, bot = row1[c0].a * w0 + row1[c1].a * w1;
                int c = (top * wy0 + bot * wy1 + 32768) >> 16;
                if (covRow) c = Div255(c * covRow[x - p.coverage->area.x].a);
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
