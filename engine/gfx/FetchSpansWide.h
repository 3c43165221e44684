// AVX2 twins of the fetch kernels, chosen at run time by FetchSpans. Internal to engine/gfx.
#pragma once
#include <cstdint>
#include "engine/gfx/SpanSimd.h"
#include "engine/gfx/Texture.h"

namespace engine::spans::wide {

#if ZORBEL_AVX2
/// Bilinear texels for a whole affine run, eight pixels at a time. The caller keeps every
/// coordinate of the run below 2^29 in magnitude, the texture between 2 x 2 and 16384 x 16384, and
/// repeat to power-of-two sizes. Pixels whose footprint leaves the texture go through
/// sampler::Bilinear8. ahead: a shift in texels at which to prefetch the texel rows for the rows to
/// come; 0 for none.
void FetchBilinear(const TextureLevel& lv, TextureWrapMode wrap, int64_t s16, int64_t t16, int64_t ds16,
                   int64_t dt16, int n, int64_t ahead, Color32* out);
/// The two halves of an upright bilinear sample, eight pixels at a time, with the same contracts
/// and bytes as spans::LerpRows and LerpColumns. (Point-filtered Gather stays scalar: the gather
/// instruction was slower than plain loads.)
void LerpRows(const Color32* r0, const Color32* r1, int fy, int n, Color32* out);
void LerpColumns(const Color32* row, int base, const int32_t* ix0, const int32_t* ix1, const uint8_t* fx, int n,
                 Color32* out);
#endif

}  // namespace engine::spans::wide
