// Compiled for the baseline CPU like the rest of the engine: only the functions marked
// ZORBEL_AVX2_FN use AVX2, and FetchSpans calls them after checking the CPU. Keep header inline
// functions and templates out of them, so no AVX2 copy of shared code can end up in the link.
#include "engine/gfx/FetchSpansWide.h"

#if ZORBEL_AVX2
#include <immintrin.h>

#include "engine/gfx/Sampler.h"

#define ZORBEL_AVX2_FN __attribute__((target("avx2")))

namespace engine::spans::wide {
namespace {

ZORBEL_AVX2_FN inline __m128i LoadTexelPair(const Color32* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

// Texel pairs [left, right] of four pixels as 64-bit lanes. Broadcast loads and dword blends keep
// this off the shuffle port, which the weights and the horizontal step need; gathers are slower
// still on CPUs whose microcode guards them.
ZORBEL_AVX2_FN inline __m256i LoadPairs(const Color32* base, const int32_t* off, int a, int b, int c, int d) {
    __m256i v = _mm256_castsi128_si256(LoadTexelPair(base + off[a]));
    v = _mm256_blend_epi32(v, _mm256_broadcastq_epi64(LoadTexelPair(base + off[b])), 0x0C);
    v = _mm256_blend_epi32(v, _mm256_broadcastq_epi64(LoadTexelPair(base + off[c])), 0x30);
    return _mm256_blend_epi32(v, _mm256_broadcastq_epi64(LoadTexelPair(base + off[d])), 0xC0);
}

// (top * (256 - fy) + bottom * fy + 128) >> 8 per 16-bit lane; below 65536 before the shift.
ZORBEL_AVX2_FN inline __m256i Vertical(__m256i top, __m256i bottom, __m256i wTop, __m256i wBottom) {
    __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(top, wTop), _mm256_mullo_epi16(bottom, wBottom));
    return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(128)), 8);
}

// Horizontal step for one channel half of eight pixels: lo holds pixels 0, 1, 4, 5 and hi 2, 3,
// 6, 7, each 64-bit lane as [left c0, left c1, right c0, right c1] with weights [256 - fx, fx,
// 256 - fx, fx]. Pairing left with right lets one multiply-add do both products and the sum, and
// packing the two halves puts the eight results in pixel order.
ZORBEL_AVX2_FN inline __m256i Horizontal(__m256i lo, __m256i wLo, __m256i hi, __m256i wHi) {
    const __m256i leftRight = _mm256_setr_epi8(0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15, 0, 1, 4, 5, 2,
                                               3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15);
    __m256i a = _mm256_madd_epi16(_mm256_shuffle_epi8(lo, leftRight), wLo);
    __m256i b = _mm256_madd_epi16(_mm256_shuffle_epi8(hi, leftRight), wHi);
    __m256i sum = _mm256_packus_epi32(a, b);  // sums stay below 65536
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(128)), 8);
}

}  // namespace

ZORBEL_AVX2_FN void FetchBilinear(const TextureLevel& lv, TextureWrapMode wrap, int64_t s16, int64_t t16,
                               int64_t ds16, int64_t dt16, int n, int64_t ahead, Color32* out) {
    const int w = lv.width, h = lv.height;
    const bool repeat = wrap == TextureWrapMode::Repeat;
    // Lanes wrap around modulo 2^32 as the 64-bit values would, so a step too large for 32 bits
    // still gives the right coordinates in the lanes that are used.
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // The coordinates carry the rounding to 1/256 texel: s8 = (s16 + 128) >> 8, and the texel index
    // is s8 >> 8 = (s16 + 128) >> 16.
    __m256i sv = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(s16 + 128)),
                                  _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(ds16))));
    __m256i tv = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(t16 + 128)),
                                  _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(dt16))));
    const __m256i stepS = _mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(ds16) * 8u));
    const __m256i stepT = _mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(dt16) * 8u));
    const __m256i low8 = _mm256_set1_epi32(255);
    const __m256i wMask = _mm256_set1_epi32(w - 1), hMask = _mm256_set1_epi32(h - 1);
    const __m256i wLast = _mm256_set1_epi32(w - 2), hLast = _mm256_set1_epi32(h - 2);
    const __m256i stride = _mm256_set1_epi32((w << 16) | 1);
    const __m256i lowBytes = _mm256_set1_epi32(0x00FF00FF), w256 = _mm256_set1_epi16(256);
    // fy of pixels 0, 1 (lo) or 2, 3 (hi) of each 128-bit half, spread over their 64-bit lanes.
    const __m256i loFy = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1, 0, -1, 0, -1, 0, -1,
                                          0, -1, 4, -1, 4, -1, 4, -1, 4, -1);
    const __m256i hiFy = _mm256_setr_epi8(8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1, 8, -1, 8, -1, 8,
                                          -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1);
    const Color32* top = lv.rgba8;
    const Color32* bottom = lv.rgba8 + w;
    // Prefetch addresses may fall outside the texture, so they are made as plain numbers.
    const uintptr_t aheadTop = reinterpret_cast<uintptr_t>(top) + static_cast<uintptr_t>(ahead) * sizeof(Color32);
    const uintptr_t aheadBottom = aheadTop + static_cast<uintptr_t>(w) * sizeof(Color32);
    alignas(32) int32_t off[8];
    for (int i = 0; i < n; i += 8) {
        __m256i ix = _mm256_srai_epi32(sv, 16), iy = _mm256_srai_epi32(tv, 16);
        __m256i fx = _mm256_and_si256(_mm256_srli_epi32(sv, 8), low8);
        __m256i t8 = _mm256_srli_epi32(tv, 8);  // fy in its low byte, which is all the weights read
        sv = _mm256_add_epi32(sv, stepS);
        tv = _mm256_add_epi32(tv, stepT);
        if (repeat) {
            ix = _mm256_and_si256(ix, wMask);
            iy = _mm256_and_si256(iy, hMask);
        }
        // Sign bit set where ix is outside [0, w - 2] or iy outside [0, h - 2], and past the run.
        __m256i outside = _mm256_or_si256(_mm256_or_si256(ix, _mm256_sub_epi32(wLast, ix)),
                                          _mm256_or_si256(iy, _mm256_sub_epi32(hLast, iy)));
        const int left = n - i;
        if (left < 8) outside = _mm256_or_si256(outside, _mm256_cmpgt_epi32(lane, _mm256_set1_epi32(left - 1)));
        __m256i offsets = _mm256_madd_epi16(_mm256_or_si256(ix, _mm256_slli_epi32(iy, 16)), stride);
        const int bad = _mm256_movemask_ps(_mm256_castsi256_ps(outside));
        // Those lanes read texel 0 here and are redone or dropped below.
        if (bad) offsets = _mm256_andnot_si256(_mm256_srai_epi32(outside, 31), offsets);
        _mm256_store_si256(reinterpret_cast<__m256i*>(off), offsets);
        // Reading the offsets back from memory costs one load each; left alone, the compiler
        // extracts them with shuffles instead, on the port the rest of the loop needs.
        asm("" : "+m"(off));

        // Pixels 0 and 4 stand for the group: the others mostly share their cache lines.
        if (ahead != 0)
            for (int k = 0; k < 8; k += 4) {
                const uintptr_t at = static_cast<uintptr_t>(static_cast<uint32_t>(off[k])) * sizeof(Color32);
                _mm_prefetch(reinterpret_cast<const char*>(aheadTop + at), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(aheadBottom + at), _MM_HINT_T0);
            }
        __m256i t0 = LoadPairs(top, off, 0, 1, 4, 5), t1 = LoadPairs(top, off, 2, 3, 6, 7);
        __m256i b0 = LoadPairs(bottom, off, 0, 1, 4, 5), b1 = LoadPairs(bottom, off, 2, 3, 6, 7);
        __m256i wb0 = _mm256_shuffle_epi8(t8, loFy), wb1 = _mm256_shuffle_epi8(t8, hiFy);
        __m256i wt0 = _mm256_sub_epi16(w256, wb0), wt1 = _mm256_sub_epi16(w256, wb1);
        __m256i rb0 = Vertical(_mm256_and_si256(t0, lowBytes), _mm256_and_si256(b0, lowBytes), wt0, wb0);
        __m256i ga0 = Vertical(_mm256_srli_epi16(t0, 8), _mm256_srli_epi16(b0, 8), wt0, wb0);
        __m256i rb1 = Vertical(_mm256_and_si256(t1, lowBytes), _mm256_and_si256(b1, lowBytes), wt1, wb1);
        __m256i ga1 = Vertical(_mm256_srli_epi16(t1, 8), _mm256_srli_epi16(b1, 8), wt1, wb1);

        // [256 - fx, fx] per pixel, repeated for both channels of its lane.
        __m256i fxPair = _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(256), fx), _mm256_slli_epi32(fx, 16));
        __m256i wx0 = _mm256_shuffle_epi32(fxPair, 0x50), wx1 = _mm256_shuffle_epi32(fxPair, 0xFA);
        __m256i rb = Horizontal(rb0, wx0, rb1, wx1), ga = Horizontal(ga0, wx0, ga1, wx1);
        __m256i px = _mm256_or_si256(rb, _mm256_slli_epi16(ga, 8));

        if (!bad) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), px);
            continue;
        }
        alignas(32) Color32 got[8];
        alignas(32) int32_t xs[8], ys[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(got), px);
        _mm256_store_si256(reinterpret_cast<__m256i*>(xs), _mm256_or_si256(_mm256_slli_epi32(ix, 8), fx));
        _mm256_store_si256(reinterpret_cast<__m256i*>(ys),
                           _mm256_or_si256(_mm256_slli_epi32(iy, 8), _mm256_and_si256(t8, low8)));
        for (int k = 0; k < 8 && k < left; ++k)
            out[i + k] = bad & (1 << k) ? sampler::Bilinear8(lv, xs[k], ys[k], wrap) : got[k];
    }
}

}  // namespace engine::spans::wide
#endif
