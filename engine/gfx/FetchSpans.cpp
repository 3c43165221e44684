/*
 * Fetches runs of texels for spans in two ways: walking a line through texel space, or sampling an
 * upright image in separate vertical and horizontal halves. FetchAffine takes the walk and picks
 * the widest path the level, range and CPU allow; pixels whose 2 x 2 footprint leaves the texture
 * go to the general sampler, which knows how to clamp or wrap. LerpRows followed by LerpColumns
 * makes the separable sample, and LerpTaps does both for sparse columns. The paths blend
 * vertically first, round, then blend horizontally and round again, and that order has to stay the
 * same in each of them for the bytes to match.
 */
#include "engine/gfx/FastSpans.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/gfx/FetchSpansWide.h"
#include "engine/gfx/Sampler.h"
#include "engine/gfx/SpanSimd.h"

namespace engine::spans {
namespace {

#if ZORBEL_SSE2
// Weights by 8-bit fraction f: a texel pair [256 - f x 4, f x 4], and the two vertical weights.
struct WeightTables {
    // Each entry is eight 16-bit weights, 16 bytes, so the array's alignment holds for each row
    // and f * 16 is its byte offset. For f = 64, pair holds 192 four times, then 64 four times.
    // The weight 256 at f = 0 is why bytes would be too small.
    alignas(16) int16_t pair[256][8];
    alignas(16) int16_t top[256][8];
    alignas(16) int16_t bottom[256][8];
    WeightTables() {
        for (int f = 0; f < 256; ++f)
            for (int k = 0; k < 8; ++k) {
                pair[f][k] = static_cast<int16_t>(k < 4 ? 256 - f : f);
                top[f][k] = static_cast<int16_t>(256 - f);
                bottom[f][k] = static_cast<int16_t>(f);
            }
    }
};
// Filled once by its constructor and only read afterwards, so threads can share it without a lock.
// The SSE2 kernels need it built first, so keep them out of static initializers in other files.
const WeightTables kWeights;

inline __m128i W(const int16_t (&row)[8]) { return _mm_load_si128(reinterpret_cast<const __m128i*>(row)); }

// Vertical half of a bilinear sample for a texel pair: rows as 8 bytes each, result 16-bit.
inline __m128i LerpPairRows(__m128i top8, __m128i bottom8, int fy) {
    // fy must be 0 to 255, as it indexes the tables directly. With top 100, bottom 200 and fy 64
    // the sum is 100 * 192 + 200 * 64 = 32000, and (32000 + 128) >> 8 gives 125.
    const __m128i zero = _mm_setzero_si128();
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top8, zero), W(kWeights.top[fy])),
                              _mm_mullo_epi16(_mm_unpacklo_epi8(bottom8, zero), W(kWeights.bottom[fy])));
    // The largest sum, 255 * 256 + 128 = 65408, fits 16 bits only as unsigned, so the shift has to
    // be the logical one.
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_set1_epi16(128)), 8);
}

// Horizontal halves of two samples at once: a and b hold [left, right] texels as 16-bit lanes.
inline __m128i LerpTwoColumns(__m128i a, int fa, __m128i b, int fb) {
    __m128i ha = _mm_mullo_epi16(a, W(kWeights.pair[fa]));
    __m128i hb = _mm_mullo_epi16(b, W(kWeights.pair[fb]));
    // Regroups the products as [left a, left b] and [right a, right b], so one add finishes both
    // pixels, a in the low half and b in the high.
    __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(ha, hb), _mm_unpackhi_epi64(ha, hb));
    sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
    return _mm_packus_epi16(sum, sum);
}
#endif

inline Color32 LerpPair(Color32 a, Color32 b, int f) {
    // The weights add up to 256, so f = 0 returns x unchanged and equal inputs come back exactly.
    auto ch = [f](int x, int y) { return static_cast<uint8_t>((x * (256 - f) + y * f + 128) >> 8); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// One texel-space step of the affine walk: the texel pair's row pointer and weights, or false
// where the 2 x 2 footprint leaves the texture (those pixels go through the general sampler).
struct Tap {
    const Color32* row;
    int fx, fy;
};

inline bool Locate(const TextureLevel& lv, bool repeat, bool pow2, int64_t s16, int64_t t16, Tap& tap, int64_t& s8,
                   int64_t& t8) {
    // Rounds 16.16 to 1/256 texel. The shift floors negative values, which keeps the fraction
    // positive: -0.25 texel is -16384, s8 becomes -64, and that splits into texel -1 with fraction
    // 192.
    s8 = (s16 + 128) >> 8;
    t8 = (t16 + 128) >> 8;
    int ix = static_cast<int>(s8 >> 8), iy = static_cast<int>(t8 >> 8);
    if (repeat) {
        // Masking also wraps negative indices, -1 & 7 being 7, but only for power-of-two sizes.
        ix = pow2 ? ix & (lv.width - 1) : sampler::WrapIndex(ix, lv.width, TextureWrapMode::Repeat);
        iy = pow2 ? iy & (lv.height - 1) : sampler::WrapIndex(iy, lv.height, TextureWrapMode::Repeat);
        // Puts the wrapped index back under the untouched fraction, since the caller passes s8 and
        // t8 to the sampler when this returns false.
        s8 = (static_cast<int64_t>(ix) << 8) | (s8 & 255);
        t8 = (static_cast<int64_t>(iy) << 8) | (t8 & 255);
    }
    tap.fx = static_cast<int>(s8 & 255);
    tap.fy = static_cast<int>(t8 & 255);
    // The unsigned compare rejects negative indices along with the last column and row, whose
    // right or lower neighbour lies outside or wraps around. A texture one texel wide or high
    // fails for each pixel.
    if (static_cast<unsigned>(ix) >= static_cast<unsigned>(lv.width - 1) ||
        static_cast<unsigned>(iy) >= static_cast<unsigned>(lv.height - 1))
        return false;
    tap.row = lv.rgba8 + static_cast<size_t>(iy) * lv.width + ix;
    return true;
}

#if ZORBEL_AVX2
// A rotated walk reaches into dozens of texture rows per pixel row, more streams than the hardware
// prefetchers follow, so on large textures the texel loads wait on memory. The rasterizer shades
// such walks row after row in narrow strips: two calls in a row with the same step and starts a
// few texels apart are neighbouring rows, and the next rows will read the same places shifted by
// that difference. Returns that shift a few rows ahead, in texels, or 0 where there is no pattern.
constexpr int kRowsAhead = 3;

int64_t RowsAheadShift(const TextureLevel& lv, int64_t s16, int64_t t16, int64_t ds16, int64_t dt16) {
    struct Walk {
        const Color32* texels;
        int64_t s16, t16, ds16, dt16;
    };
    // One record per thread, so walks shaded on different threads don't break each other's
    // pattern. The texel pointer is only compared, never read through.
    thread_local Walk last{};
    int64_t shift = 0;
    const int64_t dS = s16 - last.s16, dT = t16 - last.t16, near = int64_t(8) << 16;
    // The shift is rounded to whole texels per axis. With dS half a texel back, dT one texel down
    // and a width of 1024, three rows ahead is -1 + 3 * 1024 = 3071 texels. It only steers
    // prefetching, so a poor guess costs time and not pixels.
    if (last.texels == lv.rgba8 && last.ds16 == ds16 && last.dt16 == dt16 && dS > -near && dS < near &&
        dT > -near && dT < near)
        shift = ((dS * kRowsAhead + 32768) >> 16) + ((dT * kRowsAhead + 32768) >> 16) * lv.width;
    // Recorded whether or not the pattern matched, so the next row always compares with this one.
    last = {lv.rgba8, s16, t16, ds16, dt16};
    return shift;
}
#endif

}  // namespace

void FetchAffine(const TextureLevel& lv, TextureWrapMode wrap, bool bilinear, int64_t s16, int64_t t16,
                 int64_t ds16, int64_t dt16, int n, Color32* out) {
    const int w = lv.width, h = lv.height;
    const bool repeat = wrap == TextureWrapMode::Repeat;
    const bool pow2 = (w & (w - 1)) == 0 && (h & (h - 1)) == 0;
    if (lv.index8) {
        // An indexed level's texels go through its palette one sample at a time, with the taps
        // and rounding of the colour kernels.
        for (int i = 0; i < n; ++i, s16 += ds16, t16 += dt16) {
            const int64_t s8 = (s16 + 128) >> 8, t8 = (t16 + 128) >> 8;
            out[i] = bilinear ? sampler::Bilinear8(lv, s8, t8, wrap) : sampler::Point8(lv, s8, t8, wrap);
        }
        return;
    }
    if (!bilinear) {
        for (int i = 0; i < n; ++i, s16 += ds16, t16 += dt16) {
            // Nearest texel in two roundings, first to 1/256 and then to a whole texel. Merging
            // them would change pixels: s16 = 163712, just under 2.5, becomes s8 = 640 and picks
            // texel 3, while rounding once would pick 2.
            int64_t s8 = (s16 + 128) >> 8, t8 = (t16 + 128) >> 8;
            int x = static_cast<int>((s8 + 128) >> 8), y = static_cast<int>((t8 + 128) >> 8);
            if (repeat) {
                x = pow2 ? x & (w - 1) : sampler::WrapIndex(x, w, wrap);
                y = pow2 ? y & (h - 1) : sampler::WrapIndex(y, h, wrap);
            } else {
                x = x < 0 ? 0 : (x >= w ? w - 1 : x);
                y = y < 0 ? 0 : (y >= h ? h - 1 : y);
            }
            out[i] = lv.rgba8[static_cast<size_t>(y) * w + x];
        }
        return;
    }
    int i = 0;
#if ZORBEL_SSE2
    // Four pixels' coordinates at a time in 32-bit lanes, while the whole run stays in range.
    const int64_t lim = int64_t(1) << 29;  // 2^13 texels in 16.16
    // Coordinates change linearly along the run, so checking its two ends covers every pixel
    // between them.
    int64_t sEnd = s16 + ds16 * (n - 1), tEnd = t16 + dt16 * (n - 1);
    // Repeat needs power-of-two sizes here because the lanes wrap with a mask. The size limits
    // keep indices and the width within the signed 16-bit halves that the offset multiply-add
    // reads.
    const bool inRange = (!repeat || pow2) &&
                         std::max({std::abs(s16), std::abs(t16), std::abs(sEnd), std::abs(tEnd)}) < lim &&
                         w <= 16384 && h <= 16384;
#if ZORBEL_AVX2
    // Or eight, where the CPU has AVX2.
    if (inRange && w >= 2 && h >= 2 && WideKernels()) {
        wide::FetchBilinear(lv, wrap, s16, t16, ds16, dt16, n, RowsAheadShift(lv, s16, t16, ds16, dt16), out);
        return;
    }
#endif
    if (inRange) {
        // With both ends below 2^29 and at least four pixels, one step is under 2^30 / 3, so four
        // steps fit in 32 bits. Shorter runs never enter the loop.
        const __m128i step4s = _mm_set1_epi32(static_cast<int>(ds16 * 4)), step4t = _mm_set1_epi32(static_cast<int>(dt16 * 4));
        __m128i sv = _mm_set_epi32(static_cast<int>(s16 + 3 * ds16), static_cast<int>(s16 + 2 * ds16),
                           static_cast<int>(s16 + ds16), static_cast<int>(s16));
        __m128i tv = _mm_set_epi32(static_cast<int>(t16 + 3 * dt16), static_cast<int>(t16 + 2 * dt16),
                                   static_cast<int>(t16 + dt16), static_cast<int>(t16));
        const __m128i half = _mm_set1_epi32(128), low8 = _mm_set1_epi32(255);
        const __m128i wMask = _mm_set1_epi32(w - 1), hMask = _mm_set1_epi32(h - 1);
        const __m128i wMax = _mm_set1_epi32(w - 1), hMax = _mm_set1_epi32(h - 1), minus1 = _mm_set1_epi32(-1);
        const __m128i stride = _mm_set1_epi32((w << 16) | 1);
        alignas(16) int32_t off[4], fxs[4], fys[4], six[4], siy[4];
        for (; i + 4 <= n; i += 4) {
            __m128i s8 = _mm_srai_epi32(_mm_add_epi32(sv, half), 8), t8 = _mm_srai_epi32(_mm_add_epi32(tv, half), 8);
            sv = _mm_add_epi32(sv, step4s);
            tv = _mm_add_epi32(tv, step4t);
            __m128i ix = _mm_srai_epi32(s8, 8), iy = _mm_srai_epi32(t8, 8);
            if (repeat) {
                ix = _mm_and_si128(ix, wMask);
                iy = _mm_and_si128(iy, hMask);
            }
            __m128i ok = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(ix, minus1), _mm_cmplt_epi32(ix, wMax)),
                                       _mm_and_si128(_mm_cmpgt_epi32(iy, minus1), _mm_cmplt_epi32(iy, hMax)));
            // Computes ix + iy * w in one multiply-add, with iy in the upper 16 bits of each lane:
            // w = 256, ix = 5, iy = 3 gives 773. Lanes outside the texture give useless offsets,
            // which are read only once all four have passed the test.
            _mm_store_si128(reinterpret_cast<__m128i*>(off),
                            _mm_madd_epi16(_mm_or_si128(ix, _mm_slli_epi32(iy, 16)), stride));
            __m128i fx = _mm_and_si128(s8, low8), fy = _mm_and_si128(t8, low8);
            if (_mm_movemask_epi8(ok) == 0xFFFF) {
                // Byte offsets into the weight tables (16 bytes per entry).
                _mm_store_si128(reinterpret_cast<__m128i*>(fxs), _mm_slli_epi32(fx, 4));
                _mm_store_si128(reinterpret_cast<__m128i*>(fys), _mm_slli_epi32(fy, 4));
                const char* top = reinterpret_cast<const char*>(kWeights.top);
                const char* bottom = reinterpret_cast<const char*>(kWeights.bottom);
                const char* pair = reinterpret_cast<const char*>(kWeights.pair);
                const __m128i zero = _mm_setzero_si128();
                __m128i v[4];
                for (int k = 0; k < 4; ++k) {
                    const Color32* r = lv.rgba8 + off[k];
                    __m128i wt = _mm_load_si128(reinterpret_cast<const __m128i*>(top + fys[k]));
                    __m128i wb = _mm_load_si128(reinterpret_cast<const __m128i*>(bottom + fys[k]));
                    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(Load2(r), zero), wt),
                                                _mm_mullo_epi16(_mm_unpacklo_epi8(Load2(r + w), zero), wb));
                    sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
                    // Leaves the horizontal products unrounded; the left and right halves are
                    // added below for two pixels at a time, and rounded then.
                    v[k] = _mm_mullo_epi16(sum, _mm_load_si128(reinterpret_cast<const __m128i*>(pair + fxs[k])));
                }
                __m128i ab = _mm_add_epi16(_mm_unpacklo_epi64(v[0], v[1]), _mm_unpackhi_epi64(v[0], v[1]));
                __m128i cd = _mm_add_epi16(_mm_unpacklo_epi64(v[2], v[3]), _mm_unpackhi_epi64(v[2], v[3]));
                ab = _mm_srli_epi16(_mm_add_epi16(ab, _mm_set1_epi16(128)), 8);
                cd = _mm_srli_epi16(_mm_add_epi16(cd, _mm_set1_epi16(128)), 8);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(ab, cd));
                continue;
            }
            // One pixel outside sends all four to the sampler, which wants plain fractions here,
            // not the table offsets. The indices are already wrapped for Repeat, while for
            // clamping they may still be negative or too large.
            _mm_store_si128(reinterpret_cast<__m128i*>(fxs), fx);
            _mm_store_si128(reinterpret_cast<__m128i*>(fys), fy);
            _mm_store_si128(reinterpret_cast<__m128i*>(six), ix);
            _mm_store_si128(reinterpret_cast<__m128i*>(siy), iy);
            for (int k = 0; k < 4; ++k)
                out[i + k] = sampler::Bilinear8(lv, (static_cast<int64_t>(six[k]) << 8) | fxs[k],
                                                (static_cast<int64_t>(siy[k]) << 8) | fys[k], wrap);
        }
        // Moves the 64-bit coordinates past the pixels already written, leaving at most three for
        // the loops below. Runs that failed the range test arrive with i = 0 and are done there
        // entirely.
        s16 += ds16 * i;
        t16 += dt16 * i;
    }
    for (; i + 2 <= n; i += 2) {
        Tap a, b;
        int64_t sa, ta, sb, tb;
        bool inA = Locate(lv, repeat, pow2, s16, t16, a, sa, ta);
        bool inB = Locate(lv, repeat, pow2, s16 + ds16, t16 + dt16, b, sb, tb);
        s16 += 2 * ds16;
        t16 += 2 * dt16;
        if (inA && inB) {
            __m128i va = LerpPairRows(Load2(a.row), Load2(a.row + w), a.fy);
            __m128i vb = LerpPairRows(Load2(b.row), Load2(b.row + w), b.fy);
            Store2(out + i, LerpTwoColumns(va, a.fx, vb, b.fx));
        } else {
            // Each pixel of a mixed pair picks its own path, so one at the edge doesn't send its
            // neighbour to the sampler.
            out[i] = inA ? sampler::Lerp4(a.row[0], a.row[1], a.row[w], a.row[w + 1], a.fx, a.fy)
                         : sampler::Bilinear8(lv, sa, ta, wrap);
            out[i + 1] = inB ? sampler::Lerp4(b.row[0], b.row[1], b.row[w], b.row[w + 1], b.fx, b.fy)
                             : sampler::Bilinear8(lv, sb, tb, wrap);
        }
    }
#endif
    for (; i < n; ++i, s16 += ds16, t16 += dt16) {
        Tap a;
        int64_t sa, ta;
        out[i] = Locate(lv, repeat, pow2, s16, t16, a, sa, ta)
                     ? sampler::Lerp4(a.row[0], a.row[1], a.row[w], a.row[w + 1], a.fx, a.fy)
                     : sampler::Bilinear8(lv, sa, ta, wrap);
    }
}

void LerpRows(const Color32* r0, const Color32* r1, int fy, int n, Color32* out) {
#if ZORBEL_AVX2
    if (n >= 8 && WideKernels()) {
        wide::LerpRows(r0, r1, fy, n, out);
        return;
    }
#endif
    int i = 0;
#if ZORBEL_SSE2
    const __m128i w0 = _mm_set1_epi16(static_cast<short>(256 - fy)), w1 = _mm_set1_epi16(static_cast<short>(fy));
    const __m128i half = _mm_set1_epi16(128);
    for (; i + 4 <= n; i += 4) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + i));
        // Both products and the rounding stay below 65536 per lane, so the wrapping 16-bit
        // arithmetic loses nothing.
        __m128i rb = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(Rb(a), w0), _mm_mullo_epi16(Rb(b), w1)), half);
        __m128i ga = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(Ga(a), w0), _mm_mullo_epi16(Ga(b), w1)), half);
        // The g and a results already sit in the high byte, where the packed texel wants them, so
        // a mask replaces shifting down and back up.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_srli_epi16(rb, 8), _mm_and_si128(ga, HighBytes())));
    }
#endif
    for (; i < n; ++i) out[i] = LerpPair(r0[i], r1[i], fy);
}

void LerpColumns(const Color32* row, int base, const int32_t* ix0, const int32_t* ix1, const uint8_t* fx, int n,
                 Color32* out) {
#if ZORBEL_AVX2
    if (n >= 8 && WideKernels()) {
        wide::LerpColumns(row, base, ix0, ix1, fx, n, out);
        return;
    }
#endif
    int i = 0;
#if ZORBEL_SSE2
    const __m128i zero = _mm_setzero_si128();
    auto pairOf = [&](int k) {
        const Color32* p = row + (ix0[k] - base);
        // Neighbouring texels come in one 8-byte load. Where the pair is clamped or wraps, ix1 is
        // not ix0 + 1 and that load would bring in the wrong right texel, so the two are loaded
        // apart.
        __m128i v = ix1[k] == ix0[k] + 1 ? Load2(p) : _mm_unpacklo_epi32(Load1(p), Load1(row + (ix1[k] - base)));
        return _mm_unpacklo_epi8(v, zero);
    };
    for (; i + 2 <= n; i += 2) Store2(out + i, LerpTwoColumns(pairOf(i), fx[i], pairOf(i + 1), fx[i + 1]));
#endif
    for (; i < n; ++i) out[i] = LerpPair(row[ix0[i] - base], row[ix1[i] - base], fx[i]);
}

void LerpTaps(const Color32* r0, const Color32* r1, int fy, const int32_t* ix0, const int32_t* ix1,
              const uint8_t* fx, int n, Color32* out) {
    int i = 0;
#if ZORBEL_SSE2
    // The indices count from r0 and r1 themselves, with no base taken off as in LerpColumns.
    auto pairOf = [&](const Color32* row, int k) {
        return ix1[k] == ix0[k] + 1 ? Load2(row + ix0[k]) : _mm_unpacklo_epi32(Load1(row + ix0[k]), Load1(row + ix1[k]));
    };
    for (; i + 2 <= n; i += 2) {
        __m128i a = LerpPairRows(pairOf(r0, i), pairOf(r1, i), fy);
        __m128i b = LerpPairRows(pairOf(r0, i + 1), pairOf(r1, i + 1), fy);
        Store2(out + i, LerpTwoColumns(a, fx[i], b, fx[i + 1]));
    }
#endif
    for (; i < n; ++i)
        out[i] = LerpPair(LerpPair(r0[ix0[i]], r1[ix0[i]], fy), LerpPair(r0[ix1[i]], r1[ix1[i]], fy), fx[i]);
}

void Gather(const Color32* row, int base, const int32_t* ix, int n, Color32* out) {
    // Indices may repeat or run in any order, but none may be below base: with base 10, index 12
    // reads row[2].
    for (int i = 0; i < n; ++i) out[i] = row[ix[i] - base];
}

}  // namespace engine::spans
