// Texel fetch and filtering shared by every drawing path, so the fast spans and the general
// fragment programs agree on what a sample is.
//
// Conventions: texel (i, j) has its centre at uv ((i + 0.5) / w, (j + 0.5) / h). Bilinear weights
// have 8 bits of sub-texel precision; the vertical pair is blended first, then the horizontal,
// each rounded to 8 bits. A coordinate in "texel space" is s = u * w - 0.5.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include "engine/gfx/Texture.h"

namespace engine::sampler {

inline int WrapIndex(int i, int n, TextureWrapMode wrap) {
    if (wrap == TextureWrapMode::Clamp) return i < 0 ? 0 : (i >= n ? n - 1 : i);
    int r = i % n;
    return r < 0 ? r + n : r;
}

/// Nearest integer, halves up; a plain conversion instead of a library call (hot in pixel loops).
/// Callers keep |x| well inside the int64 range.
inline int64_t RoundToInt64(double x) {
    double y = x + 0.5;
    int64_t r = static_cast<int64_t>(y);
    return r - (static_cast<double>(r) > y ? 1 : 0);
}

/// A texel-space coordinate brought into the texture (repeat) or just outside its edge (clamp),
/// where the fixed-point steps that follow cannot overflow.
inline double WrapTexel(double s, int size, TextureWrapMode wrap) {
    if (!std::isfinite(s)) return 0.0;
    if (wrap == TextureWrapMode::Repeat) {
        double k = s + 0.5;
        k -= std::floor(k / size) * size;
        return k - 0.5;
    }
    return std::clamp(s, -2.0, static_cast<double>(size) + 1.0);
}

/// Texel-space coordinate in 1/256 texel steps, kept in a range where integer maths cannot overflow.
int64_t ToFixed8(float uv, int size, TextureWrapMode wrap);

/// Bilinear blend of four texels with 8-bit weights fx, fy (0..255).
Color32 Lerp4(Color32 p00, Color32 p01, Color32 p10, Color32 p11, int fx, int fy);

/// s8, t8: texel-space coordinates in 1/256 texel (see ToFixed8).
Color32 Bilinear8(const TextureLevel& lv, int64_t s8, int64_t t8, TextureWrapMode wrap);
Color32 Point8(const TextureLevel& lv, int64_t s8, int64_t t8, TextureWrapMode wrap);
Color BilinearF(const TextureLevel& lv, float u, float v, TextureWrapMode wrap);
Color PointF(const TextureLevel& lv, float u, float v, TextureWrapMode wrap);

/// One level with the given filter (Trilinear reads as Bilinear within a level).
Color SampleLevel(const TextureLevel& lv, Vector2 uv, FilterMode filter, TextureWrapMode wrap);

/// Mip level of detail from the screen-space derivatives of uv (per pixel).
float LodFromDerivatives(const Texture& t, Vector2 dUVdx, Vector2 dUVdy);

/// The level a non-trilinear filter uses for a level of detail: the nearest one.
int NearestLevel(const Texture& t, float lod);

/// Full sample: level choice (nearest, or two levels blended for trilinear), filter and wrap.
Color Sample(const Texture& t, Vector2 uv, float lod);

}  // namespace engine::sampler
