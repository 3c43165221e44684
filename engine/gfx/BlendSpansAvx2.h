// AVX2 twins of the blend and tint kernels, for CPUs that run them (see spans::WideKernels).
// Internal to engine/gfx. Each does whole groups of eight pixels and returns how many it did; the
// caller finishes the row on the SSE2 kernels, which give the same bytes.
#pragma once
#include "engine/core/Color.h"
#include "engine/gfx/SpanSimd.h"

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
