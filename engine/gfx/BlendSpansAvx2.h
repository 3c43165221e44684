// AVX2 twins of the blend and tint kernels, for CPUs that run them (see spans::WideKernels).
// Internal to engine/gfx. Each does whole groups of eight pixels and returns how many it did; the
// caller finishes the row on the SSE2 kernels, which give the same bytes.
#pragma once
#include "engine/core/Color.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__)) && \
    defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
#define ZORBEL_AVX2 1
#endif

namespace engine::spans::avx2 {

#if ZORBEL_AVX2
int OverRow(Color32* dst, const Color32* src, int n);
int OverStraightRow(Color32* dst, const Color32* src, int n);
int PremulRow(Color32* dst, const Color32* src, int n);
int AddAlphaRow(Color32* dst, const Color32* src, int n);
int AddOneRow(Color32* dst, const Color32* src, int n);
int TintRow(const Color32* src, Color32* out, int n, Color32 tint);
#endif

}  // namespace engine::spans::avx2
