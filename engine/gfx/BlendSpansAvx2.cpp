// The blend kernels in 256-bit registers. The file is built with the project's portable flags;
// only the functions marked ZORBEL_AVX2_FN get AVX2 code, so nothing shared with other files
// (inline functions from headers) can pick up instructions older CPUs lack. Every kernel gives the
// SSE2 kernels' bytes exactly; Over reaches them by a shorter route.
#include "engine/gfx/BlendSpansAvx2.h"

#if ZORBEL_AVX2
#include <immintrin.h>

#define ZORBEL_AVX2_FN __attribute__((target("avx2")))

namespace engine::spans::avx2 {
namespace {

// Pixels are kept in the SSE2 kernels' layout: red and blue in the low byte of each 16-bit lane
// ("rb"), green and alpha shifted down into the same places ("ga").
ZORBEL_AVX2_FN inline __m256i LowBytes() { return _mm256_set1_epi32(0x00FF00FF); }
ZORBEL_AVX2_FN inline __m256i AlphaMask() { return _mm256_set1_epi32(static_cast<int>(0xFF000000u)); }

ZORBEL_AVX2_FN inline __m256i Rb(__m256i px) { return _mm256_and_si256(px, LowBytes()); }
ZORBEL_AVX2_FN inline __m256i Ga(__m256i px) { return _mm256_srli_epi16(px, 8); }
ZORBEL_AVX2_FN inline __m256i Join(__m256i rb, __m256i ga) { return _mm256_or_si256(rb, _mm256_slli_epi16(ga, 8)); }

// round(x / 255) per 16-bit lane, for x <= 255 * 255.
ZORBEL_AVX2_FN inline __m256i Div255(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Each pixel's alpha in both 16-bit lanes of its 32 bits. One byte shuffle instead of two shifts
// and an or: the shuffle runs on a port the multiplies leave free.
ZORBEL_AVX2_FN inline __m256i AlphaPairs(__m256i px) {
    const __m256i pick = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1,  //
                                          3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    return _mm256_shuffle_epi8(px, pick);
}

ZORBEL_AVX2_FN inline __m256i Load(const Color32* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
ZORBEL_AVX2_FN inline void Store(Color32* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// s * a + d * (255 - a) per channel in one byte multiply-add per half, which takes one side as
// signed bytes: the colours, moved down by 128. Every sum then fits in 16 bits, and the bias comes
// back as 128 * 255, which with the 128 that rounding adds makes 32768: a flip of the top bit.
// A fifth fewer instructions than the rb/ga layout, which shows when the core is shared.
template <bool AlphaOne>
ZORBEL_AVX2_FN inline __m256i Over8(__m256i s, __m256i d) {
    const __m256i bias = _mm256_set1_epi8(static_cast<char>(0x80));
    // Each pixel's alpha for the products of its first two channels, then of its last two.
    const __m256i pickLo = _mm256_setr_epi8(3, 3, 3, 3, 3, 3, 3, 3, 7, 7, 7, 7, 7, 7, 7, 7,  //
                                            3, 3, 3, 3, 3, 3, 3, 3, 7, 7, 7, 7, 7, 7, 7, 7);
    const __m256i pickHi = _mm256_setr_epi8(11, 11, 11, 11, 11, 11, 11, 11, 15, 15, 15, 15, 15, 15, 15, 15,  //
                                            11, 11, 11, 11, 11, 11, 11, 11, 15, 15, 15, 15, 15, 15, 15, 15);
    const __m256i invertOdd = _mm256_set1_epi16(static_cast<short>(0xFF00));  // a, 255 - a, a, ...
    const __m256i top = _mm256_set1_epi16(static_cast<short>(0x8000));
    __m256i sa = AlphaOne ? _mm256_or_si256(s, AlphaMask()) : s;  // alpha gains 255 * a
    __m256i sb = _mm256_xor_si256(sa, bias), db = _mm256_xor_si256(d, bias);
    __m256i wLo = _mm256_xor_si256(_mm256_shuffle_epi8(s, pickLo), invertOdd);
    __m256i wHi = _mm256_xor_si256(_mm256_shuffle_epi8(s, pickHi), invertOdd);
    __m256i lo = _mm256_maddubs_epi16(wLo, _mm256_unpacklo_epi8(sb, db));
    __m256i hi = _mm256_maddubs_epi16(wHi, _mm256_unpackhi_epi8(sb, db));
    const __m256i m257 = _mm256_set1_epi16(257);
    lo = _mm256_mulhi_epu16(_mm256_xor_si256(lo, top), m257);
    hi = _mm256_mulhi_epu16(_mm256_xor_si256(hi, top), m257);
    return _mm256_packus_epi16(lo, hi);
}

template <bool AlphaOne>
ZORBEL_AVX2_FN int Over(Color32* dst, const Color32* src, int n) {
    const __m256i alphaMask = AlphaMask();
    int i = 0;
    // Painted layers are mostly runs of clear or solid pixels: test sixteen at a time and blend the
    // rest without further tests (the blend itself is exact for alpha 0 and 255).
    for (; i + 16 <= n; i += 16) {
        // Eight layers over a screen-sized target stream from memory, not cache, and the loads
        // stall without help. Fetching about a row ahead (rows are contiguous) works whatever
        // order the spans of a row come in: a quad's two triangles give its right half first.
        _mm_prefetch(reinterpret_cast<const char*>(src + i) + 8192, _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(dst + i) + 4096, _MM_HINT_T0);
        __m256i s0 = Load(src + i), s1 = Load(src + i + 8);
        if (_mm256_testz_si256(_mm256_or_si256(s0, s1), alphaMask)) continue;
        if (_mm256_testc_si256(_mm256_and_si256(s0, s1), alphaMask)) {
            Store(dst + i, s0);
            Store(dst + i + 8, s1);
            continue;
        }
        Store(dst + i, Over8<AlphaOne>(s0, Load(dst + i)));
        Store(dst + i + 8, Over8<AlphaOne>(s1, Load(dst + i + 8)));
    }
    if (i + 8 <= n) {
        Store(dst + i, Over8<AlphaOne>(Load(src + i), Load(dst + i)));
        i += 8;
    }
    return i;
}

}  // namespace

ZORBEL_AVX2_FN int OverRow(Color32* dst, const Color32* src, int n) { return Over<true>(dst, src, n); }
ZORBEL_AVX2_FN int OverStraightRow(Color32* dst, const Color32* src, int n) { return Over<false>(dst, src, n); }

ZORBEL_AVX2_FN int PremulRow(Color32* dst, const Color32* src, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = Load(src + i), d = Load(dst + i);
        __m256i ia = _mm256_xor_si256(AlphaPairs(s), _mm256_set1_epi16(255));
        __m256i kept = Join(Div255(_mm256_mullo_epi16(Rb(d), ia)), Div255(_mm256_mullo_epi16(Ga(d), ia)));
        Store(dst + i, _mm256_adds_epu8(s, kept));
    }
    return i;
}

ZORBEL_AVX2_FN int AddAlphaRow(Color32* dst, const Color32* src, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = Load(src + i), d = Load(dst + i);
        __m256i a = AlphaPairs(s);
        __m256i add = Join(Div255(_mm256_mullo_epi16(Rb(s), a)), Div255(_mm256_mullo_epi16(Ga(s), a)));
        Store(dst + i, _mm256_adds_epu8(d, add));
    }
    return i;
}

ZORBEL_AVX2_FN int AddOneRow(Color32* dst, const Color32* src, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) Store(dst + i, _mm256_adds_epu8(Load(src + i), Load(dst + i)));
    return i;
}

ZORBEL_AVX2_FN int TintRow(const Color32* src, Color32* out, int n, Color32 tint) {
    const __m256i t = _mm256_set1_epi32(static_cast<int>(tint.r | (tint.g << 8) | (tint.b << 16) |
                                                         (static_cast<unsigned>(tint.a) << 24)));
    const __m256i trb = Rb(t), tga = Ga(t);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = Load(src + i);
        Store(out + i, Join(Div255(_mm256_mullo_epi16(Rb(s), trb)), Div255(_mm256_mullo_epi16(Ga(s), tga))));
    }
    return i;
}

}  // namespace engine::spans::avx2

#endif
