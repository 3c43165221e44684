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

namespace {

// A texel pair of a separable sample as one 64-bit lane: both texels from their own places, for
// the edges where the pair is clamped or wraps around.
ZORBEL_AVX2_FN inline __m128i LoadSplitPair(const Color32* p, int32_t left, int32_t right) {
    return _mm_unpacklo_epi32(_mm_loadu_si32(p + left), _mm_loadu_si32(p + right));
}

// Texel pairs of four pixels as 64-bit lanes, in the order LoadPairs gives.
ZORBEL_AVX2_FN inline __m256i LoadSplitPairs(const Color32* p, const int32_t* ix0, const int32_t* ix1, int a, int b,
                                             int c, int d) {
    __m128i lo = _mm_unpacklo_epi64(LoadSplitPair(p, ix0[a], ix1[a]), LoadSplitPair(p, ix0[b], ix1[b]));
    __m128i hi = _mm_unpacklo_epi64(LoadSplitPair(p, ix0[c], ix1[c]), LoadSplitPair(p, ix0[d], ix1[d]));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

// One channel half of the horizontal step straight from 8-bit texel pairs: the shuffle picks
// [left, right] of two channels as 16-bit lanes, then as in Horizontal. Returns the rounded sums
// still scaled by 256: rb wants them shifted down, ga masked.
ZORBEL_AVX2_FN inline __m256i ColumnSums(__m256i lo, __m256i hi, __m256i pick, __m256i wLo, __m256i wHi) {
    __m256i a = _mm256_madd_epi16(_mm256_shuffle_epi8(lo, pick), wLo);
    __m256i b = _mm256_madd_epi16(_mm256_shuffle_epi8(hi, pick), wHi);
    return _mm256_add_epi16(_mm256_packus_epi32(a, b), _mm256_set1_epi16(128));  // sums stay below 65536
}

// Eight pixels of LerpColumns, indices read as given.
ZORBEL_AVX2_FN inline __m256i Columns8(const Color32* row, int base, const int32_t* ix0, const int32_t* ix1,
                                       const uint8_t* fx) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ix0));
    const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ix1));
    const __m256i first = _mm256_set1_epi32(ix0[0]);
    const __m256i next = _mm256_cmpeq_epi32(right, _mm256_add_epi32(left, _mm256_set1_epi32(1)));
    // Art drawn at half its size takes every texel pair in turn: two plain loads then hold the
    // pairs, for pixels 0 to 3 and 4 to 7.
    const __m256i halved = _mm256_cmpeq_epi32(left, _mm256_add_epi32(first, _mm256_add_epi32(lane, lane)));
    const int32_t at0 = ix0[0] - base;
    __m256i lo, hi;  // pixels 0, 1, 4, 5 and 2, 3, 6, 7 (or 0 to 3 and 4 to 7 when halved)
    const bool inOrder = _mm256_movemask_epi8(_mm256_and_si256(next, halved)) == -1;
    if (inOrder) {
        lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + at0));
        hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + at0 + 8));
    } else {
        alignas(32) int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_sub_epi32(left, _mm256_set1_epi32(base)));
        asm("" : "+m"(at));  // read back one load each, not extracted with shuffles
        if (_mm256_movemask_epi8(next) == -1) {
            lo = LoadPairs(row, at, 0, 1, 4, 5);
            hi = LoadPairs(row, at, 2, 3, 6, 7);
        } else {
            alignas(32) int32_t to[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(to), _mm256_sub_epi32(right, _mm256_set1_epi32(base)));
            lo = LoadSplitPairs(row, at, to, 0, 1, 4, 5);
            hi = LoadSplitPairs(row, at, to, 2, 3, 6, 7);
        }
    }
    const __m256i f = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(fx)));
    __m256i fPair = _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(256), f), _mm256_slli_epi32(f, 16));
    // Weights follow the pixels: in the halved order pixels 0 to 3 sit in the low lanes.
    if (inOrder) fPair = _mm256_permutevar8x32_epi32(fPair, _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
    const __m256i wLo = _mm256_shuffle_epi32(fPair, 0x50), wHi = _mm256_shuffle_epi32(fPair, 0xFA);
    // Texel pair bytes [r g b a | r g b a] to [left r, right r, left b, right b] and the same for g, a.
    const __m256i pickRb = _mm256_setr_epi8(0, -1, 4, -1, 2, -1, 6, -1, 8, -1, 12, -1, 10, -1, 14, -1, 0, -1, 4, -1,
                                            2, -1, 6, -1, 8, -1, 12, -1, 10, -1, 14, -1);
    const __m256i pickGa = _mm256_setr_epi8(1, -1, 5, -1, 3, -1, 7, -1, 9, -1, 13, -1, 11, -1, 15, -1, 1, -1, 5, -1,
                                            3, -1, 7, -1, 9, -1, 13, -1, 11, -1, 15, -1);
    __m256i rb = _mm256_srli_epi16(ColumnSums(lo, hi, pickRb, wLo, wHi), 8);
    const __m256i highBytes = _mm256_set1_epi32(static_cast<int>(0xFF00FF00u));
    __m256i ga = _mm256_and_si256(ColumnSums(lo, hi, pickGa, wLo, wHi), highBytes);
    __m256i px = _mm256_or_si256(rb, ga);
    // Halved, the pack left pixels as 0, 1, 4, 5 | 2, 3, 6, 7.
    return inOrder ? _mm256_permute4x64_epi64(px, 0xD8) : px;
}

// (a * (256 - fy) + b * fy + 128) >> 8 in one byte multiply-add per half, which takes the weights
// as unsigned bytes (so fy = 0 is a copy, done apart) and the texels as signed ones: moved down by
// 128, which takes 128 * 256 off every sum and keeps it in 16 bits. Adding that back with the
// rounding's 128 is one add of 0x8080. Six fewer instructions per eight pixels than the rb/ga way.
ZORBEL_AVX2_FN inline __m256i Rows8(__m256i a, __m256i b, __m256i weights) {
    const __m256i bias = _mm256_set1_epi8(static_cast<char>(0x80));
    const __m256i back = _mm256_set1_epi16(static_cast<short>(0x8080));
    a = _mm256_xor_si256(a, bias);
    b = _mm256_xor_si256(b, bias);
    __m256i lo = _mm256_add_epi16(_mm256_maddubs_epi16(weights, _mm256_unpacklo_epi8(a, b)), back);
    __m256i hi = _mm256_add_epi16(_mm256_maddubs_epi16(weights, _mm256_unpackhi_epi8(a, b)), back);
    return _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8));
}

}  // namespace

// Long runs are mostly whole rows of large art, read from memory. Asking for the texels a fixed
// distance ahead reaches, near the run's end, into the rows below, which the next pixel row reads
// and the hardware prefetchers, stopping at page ends, fetch late. Shorter runs fit the caches or
// are parts of rows, where the texels past them would go unused.
constexpr int kRowPrefetchTexels = 512;

ZORBEL_AVX2_FN void LerpRows(const Color32* r0, const Color32* r1, int fy, int n, Color32* out) {
    // [256 - fy, fy] as bytes; fy = 0 only copies the top row.
    const __m256i weights = _mm256_set1_epi16(static_cast<short>((256 - fy) | (fy << 8)));
    const bool copy = fy == 0;
    // Prefetch addresses may fall outside the texture, so they are made as plain numbers.
    const uintptr_t ahead0 = reinterpret_cast<uintptr_t>(r0) + kRowPrefetchTexels * sizeof(Color32);
    const uintptr_t ahead1 = reinterpret_cast<uintptr_t>(r1) + kRowPrefetchTexels * sizeof(Color32);
    const int prefetchTo = n >= kRowPrefetchTexels ? n : 0;
    for (int i = 0; i < n; i += 8) {
        if (i < prefetchTo) {
            _mm_prefetch(reinterpret_cast<const char*>(ahead0 + i * sizeof(Color32)), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(ahead1 + i * sizeof(Color32)), _MM_HINT_T0);
        }
        const int left = n - i;
        // The last few pixels through masked loads and stores, which touch nothing past the run.
        const __m256i keep = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        __m256i a, b;
        if (left >= 8) {
            a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r0 + i));
            b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r1 + i));
        } else {
            a = _mm256_maskload_epi32(reinterpret_cast<const int*>(r0 + i), keep);
            b = _mm256_maskload_epi32(reinterpret_cast<const int*>(r1 + i), keep);
        }
        const __m256i px = copy ? a : Rows8(a, b, weights);
        if (left >= 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), px);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), keep, px);
    }
}

ZORBEL_AVX2_FN void LerpColumns(const Color32* row, int base, const int32_t* ix0, const int32_t* ix1,
                                const uint8_t* fx, int n, Color32* out) {
    int i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), Columns8(row, base, ix0 + i, ix1 + i, fx + i));
    if (i == n) return;
    // The tail through padded copies: the index arrays end with the run. The padding repeats the
    // last pixel, so every load stays on texels the run reads anyway.
    int32_t a[8], b[8];
    uint8_t f[8];
    for (int k = 0; k < 8; ++k) {
        const int from = i + k < n ? i + k : n - 1;
        a[k] = ix0[from];
        b[k] = ix1[from];
        f[k] = fx[from];
    }
    alignas(32) Color32 got[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(got), Columns8(row, base, a, b, f));
    for (int k = 0; i + k < n; ++k) out[i + k] = got[k];
}

}  // namespace engine::spans::wide
#endif
