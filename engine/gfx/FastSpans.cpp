/*
 * Works on rows of RGBA8 pixels: blending a source row into a destination, tinting, reading texels
 * along a straight path through a texture, and the two separate halves of a bilinear resample.
 * Classify reduces a blend state to a kind, and BlendRow uses that kind to pick a dedicated loop
 * or the general per-pixel blend. With SSE2 the blend, tint and row-lerp loops take four pixels at
 * a time and leave the last zero to three to scalar code. Both use the same integer rounding, so a
 * pixel's result does not depend on its place in the row. Nothing is kept between calls.
 */
#include "engine/gfx/FastSpans.h"

#include <cstring>

#include "engine/gfx/Sampler.h"

#if defined(__SSE2__)
#include <emmintrin.h>
// Left undefined on other targets, where the #if tests below read it as 0 and the scalar loops are
// built instead.
#define ZORBEL_SSE2 1
#endif

namespace engine::spans {
namespace {

// round(x / 255) for 0 <= x <= 255 * 255.
inline int Div255(int x) {
    // Replaces a division by two shifts: 127 gives (255 + 0) >> 8 = 0, while 128 gives (256 + 1)
    // >> 8 = 1.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Source-over with straight alpha; alphaOne picks the factor on the source's own alpha. With
// source alpha 128 over an opaque pixel, true gives 255 * 128 + 255 * 127 and alpha stays 255;
// false gives 128 * 128 + 255 * 127 and alpha drops to 191.
inline Color32 OverPixel(Color32 s, Color32 d, bool alphaOne) {
    int a = s.a, ia = 255 - a;
    int sa = alphaOne ? 255 : s.a;
    return {static_cast<uint8_t>(Div255(s.r * a + d.r * ia)), static_cast<uint8_t>(Div255(s.g * a + d.g * ia)),
            static_cast<uint8_t>(Div255(s.b * a + d.b * ia)), static_cast<uint8_t>(Div255(sa * a + d.a * ia))};
}

// Caps the top end only, which is enough because its callers pass sums of non-negative terms.
inline uint8_t Sat(int v) { return static_cast<uint8_t>(v > 255 ? 255 : v); }

// The source colour is taken as already multiplied by its alpha, so it is added unscaled. A colour
// larger than its alpha can push the sum past 255, hence the cap.
inline Color32 PremulPixel(Color32 s, Color32 d) {
    int ia = 255 - s.a;
    return {Sat(s.r + Div255(d.r * ia)), Sat(s.g + Div255(d.g * ia)), Sat(s.b + Div255(d.b * ia)),
            Sat(s.a + Div255(d.a * ia))};
}

// The destination keeps its full weight, so the result can only get brighter or stay equal. Source
// alpha is scaled by itself too: alpha 128 adds 64.
inline Color32 AddAlphaPixel(Color32 s, Color32 d) {
    int a = s.a;
    return {Sat(d.r + Div255(s.r * a)), Sat(d.g + Div255(s.g * a)), Sat(d.b + Div255(s.b * a)),
            Sat(d.a + Div255(s.a * a))};
}

inline Color32 AddOnePixel(Color32 s, Color32 d) {
    return {Sat(s.r + d.r), Sat(s.g + d.g), Sat(s.b + d.b), Sat(s.a + d.a)};
}

#if ZORBEL_SSE2
// Lanes are unsigned 16-bit. The largest input, 65025, becomes 65153 after the 128 and 65407 after
// the second add, so it still fits; the logical shift keeps a set top bit from being read as a
// sign.
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Copies lane 3 of each pixel over its four lanes. Alpha sits there because Color32 stores its
// bytes in r, g, b, a order; the low and high shuffles handle one pixel each.
inline __m128i BroadcastAlpha(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xFF), 0xFF);
}

// Two pixels (as eight 16-bit lanes) of source-over.
template <bool AlphaOne>
inline __m128i Over2(__m128i s, __m128i d) {
    // Must be taken before the next line sets the alpha lanes to 255, or the blend would treat the
    // source as opaque.
    __m128i a = BroadcastAlpha(s);
    if (AlphaOne) s = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    // For values from 0 to 255, xor with 255 equals 255 - a.
    __m128i ia = _mm_xor_si128(a, _mm_set1_epi16(255));
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}

template <bool AlphaOne>
void OverRow(Color32* dst, const Color32* src, int n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i sa = _mm_and_si128(s, alphaMask);
        // A zero-alpha source leaves the destination exactly as it was, since Div255(d * 255) is
        // d, so the group needs no load or store of dst.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xFFFF) continue;  // all transparent
        // At alpha 255 the destination's weight is 0 and the formula returns the source unchanged,
        // in either AlphaOne form, so a plain copy gives the same bytes.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, alphaMask)) == 0xFFFF) {     // all opaque
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i lo = Over2<AlphaOne>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = Over2<AlphaOne>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
    for (; i < n; ++i) dst[i] = OverPixel(src[i], dst[i], AlphaOne);
}

// The per-lane sum can reach 510, which still fits a signed 16-bit lane; packus then clamps it to
// 255, matching Sat in the scalar tail.
void PremulRow(Color32* dst, const Color32* src, int n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i c255 = _mm_set1_epi16(255);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
        __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_xor_si128(BroadcastAlpha(slo), c255)));
        __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_xor_si128(BroadcastAlpha(shi), c255)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_packus_epi16(_mm_add_epi16(lo, slo), _mm_add_epi16(hi, shi)));
    }
    for (; i < n; ++i) dst[i] = PremulPixel(src[i], dst[i]);
}

void AddAlphaRow(Color32* dst, const Color32* src, int n) {
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
        __m128i lo = Div255x8(_mm_mullo_epi16(slo, BroadcastAlpha(slo)));
        __m128i hi = Div255x8(_mm_mullo_epi16(shi, BroadcastAlpha(shi)));
        // The scaled source is packed to bytes first, so the saturating byte add does the capping.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(d, _mm_packus_epi16(lo, hi)));
    }
    for (; i < n; ++i) dst[i] = AddAlphaPixel(src[i], dst[i]);
}

void AddOneRow(Color32* dst, const Color32* src, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(s, d));
    }
    for (; i < n; ++i) dst[i] = AddOnePixel(src[i], dst[i]);
}

void TintRowSse(const Color32* src, Color32* out, int n, Color32 tint) {
    const __m128i zero = _mm_setzero_si128();
    uint32_t t32;
    // Copying the tint's bytes as they lie in memory puts its channels in the same lanes as those
    // of the loaded pixels.
    std::memcpy(&t32, &tint, 4);
    const __m128i t = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(t32)), zero);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), t));
        __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), t));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    for (; i < n; ++i) {
        Color32 s = src[i];
        out[i] = {static_cast<uint8_t>(Div255(s.r * tint.r)), static_cast<uint8_t>(Div255(s.g * tint.g)),
                  static_cast<uint8_t>(Div255(s.b * tint.b)), static_cast<uint8_t>(Div255(s.a * tint.a))};
    }
}

// Reads eight bytes, so the pixel after p must be readable as well.
inline __m128i Load2(const Color32* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
inline __m128i Load1(const Color32* p) {
    int v;
    // memcpy reads the pixel as an int without breaking aliasing or alignment rules.
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
}
inline void Store1(Color32* p, __m128i v) {
    int x = _mm_cvtsi128_si32(v);
    std::memcpy(static_cast<void*>(p), &x, 4);
}

// Horizontal half of a bilinear sample: lanes 0-3 hold the left texel, 4-7 the right one.
inline __m128i LerpHalves(__m128i pair16, int fx) {
    // The two weights sum to 256, so a lane sum peaks at 255 * 256 + 128 = 65408 and fits. With fx
    // = 64, left 100 and right 200 give (19200 + 12800 + 128) >> 8 = 125. The result is in lanes 0
    // to 3; the upper lanes hold leftovers that callers must ignore.
    __m128i w = _mm_set_epi16(static_cast<short>(fx), static_cast<short>(fx), static_cast<short>(fx),
                              static_cast<short>(fx), static_cast<short>(256 - fx), static_cast<short>(256 - fx),
                              static_cast<short>(256 - fx), static_cast<short>(256 - fx));
    __m128i h = _mm_mullo_epi16(pair16, w);
    __m128i sum = _mm_add_epi16(_mm_add_epi16(h, _mm_srli_si128(h, 8)), _mm_set1_epi16(128));
    return _mm_srli_epi16(sum, 8);
}

// Blends the two rows first, handling the left and right texels together, then hands that pair to
// LerpHalves. Reads two texels from each row, so the caller must keep off the last column and last
// row. Both steps round to 8 bits.
inline Color32 BilinearFast(const Color32* r0, const Color32* r1, int fx, int fy) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = _mm_unpacklo_epi8(Load2(r0), zero);
    __m128i b = _mm_unpacklo_epi8(Load2(r1), zero);
    __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, _mm_set1_epi16(static_cast<short>(256 - fy))),
                                            _mm_mullo_epi16(b, _mm_set1_epi16(static_cast<short>(fy)))),
                              _mm_set1_epi16(128));
    v = _mm_srli_epi16(v, 8);
    Color32 out;
    Store1(&out, _mm_packus_epi16(LerpHalves(v, fx), zero));
    return out;
}
#endif

// Uses the weights and rounding of the SIMD lerps. f runs from 0 to 255, so b never gets the full
// 256, and f = 0 returns a exactly.
inline Color32 LerpPair(Color32 a, Color32 b, int f) {
    auto ch = [f](int x, int y) { return static_cast<uint8_t>((x * (256 - f) + y * f + 128) >> 8); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

}  // namespace

BlendKind Classify(const BlendState& b) {
    using F = BlendFactor;
    // Comes first because the factors have no effect on the kind when blending is off.
    if (!b.enabled) return BlendKind::Replace;
    if (b.op != BlendOp::Add) return BlendKind::General;
    // Over and OverStraight differ only in the source alpha factor; a state with another factor
    // there falls through to the later tests and ends as General.
    if (b.srcColor == F::SrcAlpha && b.dstColor == F::OneMinusSrcAlpha && b.dstAlpha == F::OneMinusSrcAlpha) {
        if (b.srcAlpha == F::One) return BlendKind::Over;
        if (b.srcAlpha == F::SrcAlpha) return BlendKind::OverStraight;
    }
    if (b.srcColor == F::One && b.srcAlpha == F::One && b.dstColor == F::OneMinusSrcAlpha &&
        b.dstAlpha == F::OneMinusSrcAlpha)
        return BlendKind::Premultiplied;
    if (b.srcColor == F::SrcAlpha && b.srcAlpha == F::SrcAlpha && b.dstColor == F::One && b.dstAlpha == F::One)
        return BlendKind::AddAlpha;
    if (b.srcColor == F::One && b.srcAlpha == F::One && b.dstColor == F::One && b.dstAlpha == F::One)
        return BlendKind::AddOne;
    return BlendKind::General;
}

// kind should be what Classify returned for b, since b itself is read only in the General case.
// src and dst may be the same row, because pixels are loaded before their slot is written. Partly
// overlapping rows work for Replace alone, through memmove.
void BlendRow(Color32* dst, const Color32* src, int n, BlendKind kind, const BlendState& b) {
    switch (kind) {
        case BlendKind::Replace:
            std::memmove(dst, src, static_cast<size_t>(n) * sizeof(Color32));
            return;
#if ZORBEL_SSE2
        case BlendKind::Over: OverRow<true>(dst, src, n); return;
        case BlendKind::OverStraight: OverRow<false>(dst, src, n); return;
        case BlendKind::Premultiplied: PremulRow(dst, src, n); return;
        case BlendKind::AddAlpha: AddAlphaRow(dst, src, n); return;
        case BlendKind::AddOne: AddOneRow(dst, src, n); return;
#else
        case BlendKind::Over: for (int i = 0; i < n; ++i) dst[i] = OverPixel(src[i], dst[i], true); return;
        case BlendKind::OverStraight: for (int i = 0; i < n; ++i) dst[i] = OverPixel(src[i], dst[i], false); return;
        case BlendKind::Premultiplied: for (int i = 0; i < n; ++i) dst[i] = PremulPixel(src[i], dst[i]); return;
        case BlendKind::AddAlpha: for (int i = 0; i < n; ++i) dst[i] = AddAlphaPixel(src[i], dst[i]); return;
        case BlendKind::AddOne: for (int i = 0; i < n; ++i) dst[i] = AddOnePixel(src[i], dst[i]); return;
#endif
        case BlendKind::General:
            for (int i = 0; i < n; ++i) dst[i] = blend::Apply8(b, src[i], dst[i]);
            return;
    }
}

// Multiplies channel by channel, alpha included: 200 tinted by 128 gives 100, and a tint of 255
// leaves the channel as it was. out may be src itself.
void TintRow(const Color32* src, Color32* out, int n, Color32 tint) {
#if ZORBEL_SSE2
    TintRowSse(src, out, n, tint);
#else
    for (int i = 0; i < n; ++i) {
        Color32 s = src[i];
        out[i] = {static_cast<uint8_t>(Div255(s.r * tint.r)), static_cast<uint8_t>(Div255(s.g * tint.g)),
                  static_cast<uint8_t>(Div255(s.b * tint.b)), static_cast<uint8_t>(Div255(s.a * tint.a))};
    }
#endif
}

// Coordinates are texels with 16 fraction bits, and whole numbers fall on texel centres. They are
// rounded to 8 fraction bits per pixel, while the step is added at full precision so the rounding
// does not build up along the row. At 2.75 texels s8 is 704: nearest picks (704 + 128) >> 8 = 3,
// bilinear takes texel 2 with fx = 192.
void FetchAffine(const TextureLevel& lv, TextureWrapMode wrap, bool bilinear, int64_t s16, int64_t t16,
                 int64_t ds16, int64_t dt16, int n, Color32* out) {
    const int w = lv.width, h = lv.height;
    const bool repeat = wrap == TextureWrapMode::Repeat;
    // For power-of-two sizes a mask wraps the index, negatives included: -1 & 7 is 7. The test
    // covers both axes, so one odd size sends both through WrapIndex.
    const bool pow2 = (w & (w - 1)) == 0 && (h & (h - 1)) == 0;
    for (int i = 0; i < n; ++i, s16 += ds16, t16 += dt16) {
        int64_t s8 = (s16 + 128) >> 8, t8 = (t16 + 128) >> 8;
        if (!bilinear) {
            int x = static_cast<int>((s8 + 128) >> 8), y = static_cast<int>((t8 + 128) >> 8);
            if (repeat) {
                x = pow2 ? x & (w - 1) : sampler::WrapIndex(x, w, wrap);
                y = pow2 ? y & (h - 1) : sampler::WrapIndex(y, h, wrap);
            } else {
                // Modes other than Repeat hold the edge texel in this branch.
                x = x < 0 ? 0 : (x >= w ? w - 1 : x);
                y = y < 0 ? 0 : (y >= h ? h - 1 : y);
            }
            out[i] = lv.rgba8[static_cast<size_t>(y) * w + x];
            continue;
        }
        // The shift rounds down and the mask keeps the fraction positive: -0.25 texels is s8 =
        // -64, giving ix = -1 and fx = 192. The index is wrapped only after the split, so the
        // fraction is unaffected.
        int ix = static_cast<int>(s8 >> 8), iy = static_cast<int>(t8 >> 8);
        int fx = static_cast<int>(s8 & 255), fy = static_cast<int>(t8 & 255);
        if (repeat) {
            ix = pow2 ? ix & (w - 1) : sampler::WrapIndex(ix, w, wrap);
            iy = pow2 ? iy & (h - 1) : sampler::WrapIndex(iy, h, wrap);
        }
        // The unsigned compare rejects negative indices and the last column or row in one test, so
        // the right and lower neighbours are inside the level. A side of 1 never passes.
        if (static_cast<unsigned>(ix) < static_cast<unsigned>(w - 1) &&
            static_cast<unsigned>(iy) < static_cast<unsigned>(h - 1)) {
            const Color32* r0 = lv.rgba8 + static_cast<size_t>(iy) * w + ix;
#if ZORBEL_SSE2
            out[i] = BilinearFast(r0, r0 + w, fx, fy);
#else
            out[i] = sampler::Lerp4(r0[0], r0[1], r0[w], r0[w + 1], fx, fy);
#endif
        } else {
            // At an edge or seam a neighbour may lie outside the level, so index and fraction are
            // joined again into a coordinate with 8 fraction bits and the sampler resolves it by
            // wrap mode.
            out[i] = sampler::Bilinear8(lv, (static_cast<int64_t>(ix) << 8) | fx, (static_cast<int64_t>(iy) << 8) | fy,
                                        wrap);
        }
    }
}

// Vertical half of a resample: fy from 0 to 255 is the weight of r1 out of 256. Both rows must
// hold n pixels, even when fy is 0.
void LerpRows(const Color32* r0, const Color32* r1, int fy, int n, Color32* out) {
    int i = 0;
#if ZORBEL_SSE2
    const __m128i zero = _mm_setzero_si128();
    const __m128i w0 = _mm_set1_epi16(static_cast<short>(256 - fy)), w1 = _mm_set1_epi16(static_cast<short>(fy));
    const __m128i half = _mm_set1_epi16(128);
    for (; i + 4 <= n; i += 4) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + i));
        __m128i lo = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), w0),
                                                 _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), w1)),
                                   half);
        __m128i hi = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), w0),
                                                 _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), w1)),
                                   half);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)));
    }
#endif
    for (; i < n; ++i) out[i] = LerpPair(r0[i], r1[i], fy);
}

// Horizontal half: output i mixes columns ix0[i] and ix1[i] by fx[i]. row begins at column base,
// so a cropped row can be passed, provided the indices used lie within it.
void LerpColumns(const Color32* row, int base, const int32_t* ix0, const int32_t* ix1, const uint8_t* fx, int n,
                 Color32* out) {
#if ZORBEL_SSE2
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < n; ++i) {
        int f = fx[i];
        // A zero fraction gives the left texel exactly, so the copy changes no bytes and skips the
        // arithmetic.
        if (f == 0) {
            out[i] = row[ix0[i] - base];
            continue;
        }
        __m128i pair = _mm_unpacklo_epi32(Load1(row + (ix0[i] - base)), Load1(row + (ix1[i] - base)));
        Store1(out + i, _mm_packus_epi16(LerpHalves(_mm_unpacklo_epi8(pair, zero), f), zero));
    }
#else
    for (int i = 0; i < n; ++i) out[i] = LerpPair(row[ix0[i] - base], row[ix1[i] - base], fx[i]);
#endif
}

// Nearest-texel counterpart of LerpColumns, with the same base offset. Indices are not checked,
// and out must not overlap row, since a written pixel could be read again later.
void Gather(const Color32* row, int base, const int32_t* ix, int n, Color32* out) {
    for (int i = 0; i < n; ++i) out[i] = row[ix[i] - base];
}

}  // namespace engine::spans
