// Row kernels for the rasterizer's fast paths: fetching texels for a run of pixels and blending a
// run of 8-bit colours into a target row. SSE2 where the CPU has it, with a scalar twin giving
// the same bytes. Every kernel rounds as Sampler and blend::Apply8 do.
#pragma once
#include <cstdint>
#include "engine/gfx/Blend.h"
#include "engine/gfx/Texture.h"

namespace engine::spans {

enum class BlendKind {
    Replace,        // blending off
    Over,           // colour SrcAlpha / OneMinusSrcAlpha, alpha One / OneMinusSrcAlpha
    OverStraight,   // SrcAlpha / OneMinusSrcAlpha for all four channels
    Premultiplied,  // One / OneMinusSrcAlpha
    AddAlpha,       // SrcAlpha / One
    AddOne,         // One / One
    General,        // anything else: per pixel through blend::Apply8
};

BlendKind Classify(const BlendState& b);

/// Whether the kernels may use AVX2 where the CPU has it (on by default). Off keeps them on SSE2;
/// both give the same bytes, which tests and benchmarks compare.
void SetWideKernels(bool on);
/// True when wide kernels are allowed and this CPU runs AVX2.
bool WideKernels();

/// dst[i] = blend(src[i], dst[i]).
void BlendRow(Color32* dst, const Color32* src, int n, BlendKind kind, const BlendState& b);
/// out[i] = round(src[i] * tint / 255) per channel; out may equal src.
void TintRow(const Color32* src, Color32* out, int n, Color32 tint);

/// Texels along a line in texel space: s16, t16 are 16.16 fixed texel-space coordinates of the
/// first pixel, ds16, dt16 the step per pixel.
void FetchAffine(const TextureLevel& lv, TextureWrapMode wrap, bool bilinear, int64_t s16, int64_t t16,
                 int64_t ds16, int64_t dt16, int n, Color32* out);
/// out[i] = round((r0[i] * (256 - fy) + r1[i] * fy) / 256), the first half of a bilinear sample.
void LerpRows(const Color32* r0, const Color32* r1, int fy, int n, Color32* out);
/// Second half: out[i] = lerp(row[ix0[i] - base], row[ix1[i] - base], fx[i] / 256).
void LerpColumns(const Color32* row, int base, const int32_t* ix0, const int32_t* ix1, const uint8_t* fx, int n,
                 Color32* out);
/// Both halves at once, reading only the texels each pixel takes: the same bytes as LerpRows
/// then LerpColumns, for art shrunk so far that most texels under a span are skipped.
void LerpTaps(const Color32* r0, const Color32* r1, int fy, const int32_t* ix0, const int32_t* ix1,
              const uint8_t* fx, int n, Color32* out);
/// out[i] = row[ix[i] - base].
void Gather(const Color32* row, int base, const int32_t* ix, int n, Color32* out);

}  // namespace engine::spans
