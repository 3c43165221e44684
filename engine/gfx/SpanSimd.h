// SSE2 building blocks shared by the span kernels. Internal to engine/gfx.
#pragma once
#include <cstdint>
#include <cstring>
#include "engine/core/Color.h"

#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
#include <emmintrin.h>
#define ZORBEL_SSE2 1
#endif

// AVX2 twins of the kernels are compiled function by function (a target attribute, so nothing
// shared with other files gets instructions older CPUs lack) and chosen at run time.
#if ZORBEL_SSE2 && (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define ZORBEL_AVX2 1
#endif

namespace engine::spans {

// round(x / 255) for 0 <= x <= 255 * 255.
inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

#if ZORBEL_SSE2
// The kernels keep pixels as two interleaved halves: red and blue in the low byte of each 16-bit
// lane ("rb"), green and alpha shifted down into the same places ("ga"). That needs no unpacking
// shuffles, which compete for one execution port on common CPUs.
inline __m128i LowBytes() { return _mm_set1_epi32(0x00FF00FF); }
inline __m128i HighBytes() { return _mm_set1_epi32(static_cast<int>(0xFF00FF00u)); }

// round(x / 255) per 16-bit lane, for x <= 255 * 255.
inline __m128i Div255x8(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

inline __m128i Load2(const Color32* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
inline __m128i Load1(const Color32* p) {
    int v;
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
}
inline void Store1(Color32* p, __m128i v) {
    int x = _mm_cvtsi128_si32(v);
    std::memcpy(static_cast<void*>(p), &x, 4);
}
inline void Store2(Color32* p, __m128i v) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v); }

inline __m128i Rb(__m128i px) { return _mm_and_si128(px, LowBytes()); }
inline __m128i Ga(__m128i px) { return _mm_srli_epi16(px, 8); }
inline __m128i Join(__m128i rb, __m128i ga) { return _mm_or_si128(rb, _mm_slli_epi16(ga, 8)); }

// Each pixel's alpha in both 16-bit lanes of its 32 bits.
inline __m128i AlphaPairs(__m128i px) {
    __m128i a = _mm_srli_epi32(px, 24);
    return _mm_or_si128(a, _mm_slli_epi32(a, 16));
}

#endif

}  // namespace engine::spans
