/*
 * Blends or tints rows of 8-bit pixels, with special kernels for common blend states. Classify
 * reduces a BlendState to a BlendKind, and BlendRow takes both: the kind picks the kernel, while
 * the state's factors and op are read only for General. Where compiled in and usable, AVX2 kernels
 * do the front of the row and return how many pixels they did; SSE2 kernels continue in groups,
 * and per-pixel code finishes. A pixel must come out the same on each path, or results would
 * depend on its position in the row, so a formula has to change in all its versions together.
 */
#include "engine/gfx/FastSpans.h"

#include <algorithm>
#include <cstring>

#include "engine/gfx/BlendSpansAvx2.h"
#include "engine/gfx/SpanSimd.h"

namespace engine::spans {
namespace {

// alphaOne changes only the alpha sum, where the source counts as 255 instead of its own alpha.
// With source alpha 128 over a clear target the result is 128 with it and 64 without. The weights
// a and 255 - a add up to 255, so no sum exceeds 255 * 255 and no saturation is needed.
inline Color32 OverPixel(Color32 s, Color32 d, bool alphaOne) {
    int a = s.a, ia = 255 - a;
    int sa = alphaOne ? 255 : s.a;
    return {static_cast<uint8_t>(Div255(s.r * a + d.r * ia)), static_cast<uint8_t>(Div255(s.g * a + d.g * ia)),
            static_cast<uint8_t>(Div255(s.b * a + d.b * ia)), static_cast<uint8_t>(Div255(sa * a + d.a * ia))};
}

// Caps only the top, so callers must pass sums that are not negative.
inline uint8_t Sat(int v) { return static_cast<uint8_t>(v > 255 ? 255 : v); }

// Rounding just the target's product equals rounding the whole sum, because the source's factor is
// a full 255. Saturation matters when a colour exceeds its alpha: red 200 with alpha 100 over red
// 255 gives 200 + 155, stored as 255.
inline Color32 PremulPixel(Color32 s, Color32 d) {
    int ia = 255 - s.a;
    return {Sat(s.r + Div255(d.r * ia)), Sat(s.g + Div255(d.g * ia)), Sat(s.b + Div255(d.b * ia)),
            Sat(s.a + Div255(d.a * ia))};
}

// Alpha is weighted by itself as well: a source alpha of 128 adds 64 to the target's alpha, not
// 128.
inline Color32 AddAlphaPixel(Color32 s, Color32 d) {
    int a = s.a;
    return {Sat(d.r + Div255(s.r * a)), Sat(d.g + Div255(s.g * a)), Sat(d.b + Div255(s.b * a)),
            Sat(d.a + Div255(s.a * a))};
}

inline Color32 AddOnePixel(Color32 s, Color32 d) {
    return {Sat(s.r + d.r), Sat(s.g + d.g), Sat(s.b + d.b), Sat(s.a + d.a)};
}


#if ZORBEL_SSE2
template <bool AlphaOne>
inline __m128i Over4(__m128i s, __m128i d) {
    const __m128i alpha255 = _mm_set1_epi32(0x00FF0000);
    // For values from 0 to 255, xor with 255 is the same as 255 - a.
    __m128i a = AlphaPairs(s), ia = _mm_xor_si128(a, _mm_set1_epi16(255));
    // The mask fills the alpha lanes with 255, the vector form of alphaOne in OverPixel; green is
    // left alone.
    __m128i sga = AlphaOne ? _mm_or_si128(Ga(s), alpha255) : Ga(s);
    // Both products together are at most 65025, so the sum fits an unsigned 16-bit lane and one
    // rounding covers it.
    __m128i rb = Div255x8(_mm_add_epi16(_mm_mullo_epi16(Rb(s), a), _mm_mullo_epi16(Rb(d), ia)));
    __m128i ga = Div255x8(_mm_add_epi16(_mm_mullo_epi16(sga, a), _mm_mullo_epi16(Ga(d), ia)));
    return Join(rb, ga);
}

template <bool AlphaOne>
void OverRow(Color32* dst, const Color32* src, int n) {
    const __m128i zero = _mm_setzero_si128();
    // Alpha is the last byte of a pixel, hence the top byte of a little-endian 32-bit lane.
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    // Painted layers are mostly runs of clear or solid pixels: test sixteen at a time, and blend
    // the rest without further tests (the blend itself is exact for alpha 0 and 255).
    for (; i + 16 <= n; i += 16) {
        // Looks 1024 bytes, or 256 pixels, ahead. The address may lie past the row's end, which is
        // harmless because a prefetch does not fault.
        _mm_prefetch(reinterpret_cast<const char*>(src + i) + 1024, _MM_HINT_T0);
        const __m128i* p = reinterpret_cast<const __m128i*>(src + i);
        __m128i* q = reinterpret_cast<__m128i*>(dst + i);
        __m128i s0 = _mm_loadu_si128(p), s1 = _mm_loadu_si128(p + 1), s2 = _mm_loadu_si128(p + 2),
                s3 = _mm_loadu_si128(p + 3);
        // The OR of sixteen alphas is zero only if each one is zero. The mask drops the colours,
        // so clear pixels count as clear whatever colour they carry, and the target is left
        // unwritten.
        __m128i any = _mm_and_si128(_mm_or_si128(_mm_or_si128(s0, s1), _mm_or_si128(s2, s3)), alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) == 0xFFFF) continue;
        // The AND keeps all eight alpha bits only if each pixel is solid. The source can then be
        // copied as it is, for both values of AlphaOne, since alpha 255 gives the target a weight
        // of zero.
        __m128i all = _mm_and_si128(_mm_and_si128(_mm_and_si128(s0, s1), _mm_and_si128(s2, s3)), alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(all, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(q, s0);
            _mm_storeu_si128(q + 1, s1);
            _mm_storeu_si128(q + 2, s2);
            _mm_storeu_si128(q + 3, s3);
            continue;
        }
        _mm_storeu_si128(q, Over4<AlphaOne>(s0, _mm_loadu_si128(q)));
        _mm_storeu_si128(q + 1, Over4<AlphaOne>(s1, _mm_loadu_si128(q + 1)));
        _mm_storeu_si128(q + 2, Over4<AlphaOne>(s2, _mm_loadu_si128(q + 2)));
        _mm_storeu_si128(q + 3, Over4<AlphaOne>(s3, _mm_loadu_si128(q + 3)));
    }
    for (; i + 4 <= n; i += 4) {
        __m128i* q = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(q, Over4<AlphaOne>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), _mm_loadu_si128(q)));
    }
    for (; i < n; ++i) dst[i] = OverPixel(src[i], dst[i], AlphaOne);
}

// Any factors with Add, Subtract or ReverseSubtract: products summed exactly in 32 bits, clamped,
// then rounded as blend::Apply8 rounds. Min and Max ignore the factors.
inline __m128i Factor2(BlendFactor f, __m128i s, __m128i d) {
    const __m128i c255 = _mm_set1_epi16(255);
    // Copies each pixel's alpha, lanes 3 and 7, over that pixel's four lanes. The inputs hold two
    // pixels as 16-bit channels in the order r, g, b, a.
    auto alpha = [](__m128i v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); };
    switch (f) {
        case BlendFactor::Zero: return _mm_setzero_si128();
        case BlendFactor::One: return c255;
        case BlendFactor::DstColor: return d;
        case BlendFactor::SrcColor: return s;
        case BlendFactor::OneMinusDstColor: return _mm_sub_epi16(c255, d);
        case BlendFactor::SrcAlpha: return alpha(s);
        case BlendFactor::OneMinusSrcColor: return _mm_sub_epi16(c255, s);
        case BlendFactor::DstAlpha: return alpha(d);
        case BlendFactor::OneMinusDstAlpha: return _mm_sub_epi16(c255, alpha(d));
        case BlendFactor::SrcAlphaSaturate: {
            __m128i v = _mm_min_epi16(alpha(s), _mm_sub_epi16(c255, alpha(d)));
            // Lanes 3 and 7 are cleared and set to 255, because this factor is 1 for the alpha
            // channel, as in Factor8.
            return _mm_or_si128(_mm_andnot_si128(_mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0), v),
                                _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
        }
        case BlendFactor::OneMinusSrcAlpha: return _mm_sub_epi16(c255, alpha(s));
    }
    return _mm_setzero_si128();
}

inline __m128i Factors(BlendFactor color, BlendFactor alpha, __m128i s, __m128i d) {
    __m128i fc = Factor2(color, s, d);
    // One lookup serves colour and alpha when they name the same factor, since Factor2 fills the
    // alpha lanes correctly too.
    if (alpha == color) return fc;
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // Otherwise the colour lanes come from the first lookup and lanes 3 and 7 from the second.
    return _mm_or_si128(_mm_andnot_si128(alphaLanes, fc), _mm_and_si128(alphaLanes, Factor2(alpha, s, d)));
}

// One pixel: four 32-bit sums, clamped to 0..255*255 and divided by 255 with rounding.
inline __m128i FinishSums(__m128i v) {
    const __m128i zero = _mm_setzero_si128(), top = _mm_set1_epi32(65025);
    // The comparison mask turns negative sums, which the subtracting ops can produce, into zero.
    v = _mm_and_si128(v, _mm_cmpgt_epi32(v, zero));
    __m128i over = _mm_cmpgt_epi32(v, top);
    v = _mm_or_si128(_mm_andnot_si128(over, v), _mm_and_si128(over, top));
    // Divides by 255 without a division, which holds for the clamped range, so the clamp has to
    // come first. A sum of 127 gives 255 >> 8 = 0, and 128 gives 257 >> 8 = 1, the same as (v +
    // 127) / 255 in Apply8.
    v = _mm_add_epi32(v, _mm_set1_epi32(128));
    return _mm_srli_epi32(_mm_add_epi32(v, _mm_srli_epi32(v, 8)), 8);
}

void GeneralRow(Color32* dst, const Color32* src, int n, const BlendState& b) {
    int i = 0;
    if (b.op == BlendOp::Min || b.op == BlendOp::Max) {
        for (; i + 4 <= n; i += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            __m128i* q = reinterpret_cast<__m128i*>(dst + i);
            __m128i d = _mm_loadu_si128(q);
            _mm_storeu_si128(q, b.op == BlendOp::Min ? _mm_min_epu8(s, d) : _mm_max_epu8(s, d));
        }
    } else {
        const __m128i zero = _mm_setzero_si128();
        const bool reverse = b.op == BlendOp::ReverseSubtract, subtract = b.op == BlendOp::Subtract;
        // Only two pixels per pass, as their eight channels need 32-bit sums and those fill two
        // registers.
        for (; i + 2 <= n; i += 2) {
            __m128i s = _mm_unpacklo_epi8(Load2(src + i), zero), d = _mm_unpacklo_epi8(Load2(dst + i), zero);
            __m128i fs = Factors(b.srcColor, b.srcAlpha, s, d), fd = Factors(b.dstColor, b.dstAlpha, s, d);
            // The multiply-add below can only add, so a subtraction is made by negating one side's
            // factors: the source's for ReverseSubtract, the target's for Subtract. They stay
            // within -255 to 255 and fit signed 16-bit lanes.
            if (reverse) fs = _mm_sub_epi16(zero, fs);
            if (subtract) fd = _mm_sub_epi16(zero, fd);
            // Interleaving pairs source with target and fs with fd, so each 32-bit lane receives s
            // * fs + d * fd for one channel.
            __m128i lo = FinishSums(_mm_madd_epi16(_mm_unpacklo_epi16(s, d), _mm_unpacklo_epi16(fs, fd)));
            __m128i hi = FinishSums(_mm_madd_epi16(_mm_unpackhi_epi16(s, d), _mm_unpackhi_epi16(fs, fd)));
            __m128i px = _mm_packs_epi32(lo, hi);
            Store2(dst + i, _mm_packus_epi16(px, px));
        }
    }
    // The last one to three pixels go through the scalar version, which also handles Min and Max.
    for (; i < n; ++i) dst[i] = blend::Apply8(b, src[i], dst[i]);
}

void PremulRow(Color32* dst, const Color32* src, int n) {
    const __m128i c255 = _mm_set1_epi16(255);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i ia = _mm_xor_si128(AlphaPairs(s), c255);
        __m128i kept = Join(Div255x8(_mm_mullo_epi16(Rb(d), ia)), Div255x8(_mm_mullo_epi16(Ga(d), ia)));
        // The saturating byte add does what Sat does in PremulPixel; a plain add would wrap bright
        // pixels round to dark.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(s, kept));
    }
    for (; i < n; ++i) dst[i] = PremulPixel(src[i], dst[i]);
}

void AddAlphaRow(Color32* dst, const Color32* src, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i a = AlphaPairs(s);
        // The product is rounded before the target is added. Since the target's factor is 255,
        // that equals rounding the full sum once.
        __m128i add = Join(Div255x8(_mm_mullo_epi16(Rb(s), a)), Div255x8(_mm_mullo_epi16(Ga(s), a)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(d, add));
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
    uint32_t t32;
    // Copying the bytes keeps the tint's channels in the order they have in a pixel, so Rb and Ga
    // split both alike.
    std::memcpy(&t32, &tint, 4);
    const __m128i t = _mm_set1_epi32(static_cast<int>(t32));
    const __m128i trb = Rb(t), tga = Ga(t);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        // Each group is read before its result is written, so this loop also works in place, with
        // out equal to src.
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i r = Join(Div255x8(_mm_mullo_epi16(Rb(s), trb)), Div255x8(_mm_mullo_epi16(Ga(s), tga)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), r);
    }
    for (; i < n; ++i) {
        Color32 s = src[i];
        // Each channel is scaled by its tint over 255: 200 tinted by 128 gives 100, and a tint of
        // 255 leaves it unchanged.
        out[i] = {static_cast<uint8_t>(Div255(s.r * tint.r)), static_cast<uint8_t>(Div255(s.g * tint.g)),
                  static_cast<uint8_t>(Div255(s.b * tint.b)), static_cast<uint8_t>(Div255(s.a * tint.a))};
    }
}
#endif

}  // namespace

// Only exact factor matches get a special kind; other states become General, which is slower but
// handles them all. BlendState::Alpha gives Over, Additive gives AddAlpha and Multiply gives
// General. The property names in the state are not looked at, so factors or an op chosen by a
// material must already be in the fields.
BlendKind Classify(const BlendState& b) {
    using F = BlendFactor;
    if (!b.enabled) return BlendKind::Replace;
    // Tested before the factors, because the special kernels all add: a Min state with the factors
    // of Over must not be taken for Over.
    if (b.op != BlendOp::Add) return BlendKind::General;
    if (b.srcColor == F::SrcAlpha && b.dstColor == F::OneMinusSrcAlpha && b.dstAlpha == F::OneMinusSrcAlpha) {
        // These two kinds differ only in the alpha they write, as the alphaOne flag of OverPixel
        // does.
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

// kind must be the result of Classify for b, as the two are not checked against each other. A
// count of zero leaves dst untouched; a negative one must not be passed, since Replace converts it
// to an unsigned size.
void BlendRow(Color32* dst, const Color32* src, int n, BlendKind kind, const BlendState& b) {
#if ZORBEL_AVX2
    // The wide kernels take whole groups of eight; the SSE2 ones finish the row.
    if (kind != BlendKind::Replace && kind != BlendKind::General && n >= 8 && WideKernels()) {
        int done = 0;
        switch (kind) {
            case BlendKind::Over: done = avx2::OverRow(dst, src, n); break;
            case BlendKind::OverStraight: done = avx2::OverStraightRow(dst, src, n); break;
            case BlendKind::Premultiplied: done = avx2::PremulRow(dst, src, n); break;
            case BlendKind::AddAlpha: done = avx2::AddAlphaRow(dst, src, n); break;
            case BlendKind::AddOne: done = avx2::AddOneRow(dst, src, n); break;
            default: break;
        }
        // The kernels below see only what is left. With 21 pixels the wide kernel does 16, an SSE2
        // group does four and the scalar loop the last one.
        dst += done;
        src += done;
        n -= done;
    }
#endif
    switch (kind) {
        case BlendKind::Replace:
            // memmove allows source and target rows to overlap, which memcpy does not.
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
#if ZORBEL_SSE2
            GeneralRow(dst, src, n, b);
#else
            for (int i = 0; i < n; ++i) dst[i] = blend::Apply8(b, src[i], dst[i]);
#endif
            return;
    }
}

// Follows the same scheme as BlendRow: the wide kernel does whole groups, and the pointers and
// count move on by what it reports, so the code below neither repeats nor skips a pixel.
void TintRow(const Color32* src, Color32* out, int n, Color32 tint) {
#if ZORBEL_AVX2
    if (n >= 8 && WideKernels()) {
        int done = avx2::TintRow(src, out, n, tint);
        src += done;
        out += done;
        n -= done;
    }
#endif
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

}  // namespace engine::spans
