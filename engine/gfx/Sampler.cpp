/*
 * Turns a uv and a level of detail into a colour. Sample picks one mip level, or two to blend, and
 * SampleLevel follows the storage the level has: 8-bit and palette texels use ToFixed8 and integer
 * weights, float texels use float arithmetic. Both paths bound the coordinate before converting it
 * to int, and WrapIndex then settles taps at the edges.
 */
#include "engine/gfx/Sampler.h"

#include <cmath>

namespace engine::sampler {

int64_t ToFixed8(float uv, int size, TextureWrapMode wrap) {
    if (!std::isfinite(uv)) uv = 0.0f;
    if (wrap == TextureWrapMode::Repeat) {
        uv -= std::floor(uv);
        // For a tiny negative uv such as -1e-9 the float subtraction rounds up to exactly 1.
        if (uv >= 1.0f) uv = 0.0f;
    } else {
        // Past one texel outside, every clamped coordinate reads the same edge texel.
        uv = uv < -1.0f ? -1.0f : (uv > 2.0f ? 2.0f : uv);
    }
    return RoundToInt64((static_cast<double>(uv) * size - 0.5) * 256.0);
}

// The two weights of a blend add up to 256, so equal texels come out unchanged and the result fits
// a byte. Blending 0 and 255 with weight 128 gives (32640 + 128) >> 8 = 128.
Color32 Lerp4(Color32 p00, Color32 p01, Color32 p10, Color32 p11, int fx, int fy) {
    auto ch = [fx, fy](int a00, int a01, int a10, int a11) {
        int c0 = (a00 * (256 - fy) + a10 * fy + 128) >> 8;
        int c1 = (a01 * (256 - fy) + a11 * fy + 128) >> 8;
        return static_cast<uint8_t>((c0 * (256 - fx) + c1 * fx + 128) >> 8);
    };
    return {ch(p00.r, p01.r, p10.r, p11.r), ch(p00.g, p01.g, p10.g, p11.g), ch(p00.b, p01.b, p10.b, p11.b),
            ch(p00.a, p01.a, p10.a, p11.a)};
}

namespace {
Color32 IndexedTexel(const TextureLevel& lv, int x, int y) {
    return lv.palette[lv.index8[static_cast<size_t>(y) * lv.width + x]];
}
}  // namespace

Color32 Bilinear8(const TextureLevel& lv, int64_t s8, int64_t t8, TextureWrapMode wrap) {
    // The shift rounds down for negative values too, and the mask gives the matching fraction:
    // -128 becomes texel -1 with weight 128.
    int ix = static_cast<int>(s8 >> 8), iy = static_cast<int>(t8 >> 8);
    int fx = static_cast<int>(s8 & 255), fy = static_cast<int>(t8 & 255);
    if (lv.index8) {
        int x0 = WrapIndex(ix, lv.width, wrap), x1 = WrapIndex(ix + 1, lv.width, wrap);
        int y0 = WrapIndex(iy, lv.height, wrap), y1 = WrapIndex(iy + 1, lv.height, wrap);
        return Lerp4(IndexedTexel(lv, x0, y0), IndexedTexel(lv, x1, y0), IndexedTexel(lv, x0, y1),
                     IndexedTexel(lv, x1, y1), fx, fy);
    }
    // The unsigned compare rejects negative indices along with the last column and row, so all
    // four taps can be read without wrapping.
    if (static_cast<unsigned>(ix) < static_cast<unsigned>(lv.width - 1) &&
        static_cast<unsigned>(iy) < static_cast<unsigned>(lv.height - 1)) {
        const Color32* p = lv.rgba8 + static_cast<size_t>(iy) * lv.width + ix;
        return Lerp4(p[0], p[1], p[lv.width], p[lv.width + 1], fx, fy);
    }
    int x0 = WrapIndex(ix, lv.width, wrap), x1 = WrapIndex(ix + 1, lv.width, wrap);
    int y0 = WrapIndex(iy, lv.height, wrap), y1 = WrapIndex(iy + 1, lv.height, wrap);
    const Color32* r0 = lv.rgba8 + static_cast<size_t>(y0) * lv.width;
    const Color32* r1 = lv.rgba8 + static_cast<size_t>(y1) * lv.width;
    return Lerp4(r0[x0], r0[x1], r1[x0], r1[x1], fx, fy);
}

Color32 Point8(const TextureLevel& lv, int64_t s8, int64_t t8, TextureWrapMode wrap) {
    // Adding 128 undoes the half-texel shift: uv 0.5 at width 4 gives 384 + 128 = 512, which is
    // texel 2.
    int x = WrapIndex(static_cast<int>((s8 + 128) >> 8), lv.width, wrap);
    int y = WrapIndex(static_cast<int>((t8 + 128) >> 8), lv.height, wrap);
    if (lv.index8) return IndexedTexel(lv, x, y);
    return lv.rgba8[static_cast<size_t>(y) * lv.width + x];
}

namespace {
// Repeat can return exactly 1 here; WrapIndex in the callers brings the index past the end back to
// 0.
float Wrapped(float uv, TextureWrapMode wrap) {
    if (!std::isfinite(uv)) return 0.0f;
    if (wrap == TextureWrapMode::Repeat) return uv - std::floor(uv);
    return uv < -1.0f ? -1.0f : (uv > 2.0f ? 2.0f : uv);
}
}  // namespace

Color BilinearF(const TextureLevel& lv, float u, float v, TextureWrapMode wrap) {
    float s = Wrapped(u, wrap) * lv.width - 0.5f, t = Wrapped(v, wrap) * lv.height - 0.5f;
    float fs = std::floor(s), ft = std::floor(t);
    int ix = static_cast<int>(fs), iy = static_cast<int>(ft);
    float wx = s - fs, wy = t - ft;
    int x0 = WrapIndex(ix, lv.width, wrap), x1 = WrapIndex(ix + 1, lv.width, wrap);
    int y0 = WrapIndex(iy, lv.height, wrap), y1 = WrapIndex(iy + 1, lv.height, wrap);
    const Color* r0 = lv.rgbaf + static_cast<size_t>(y0) * lv.width;
    const Color* r1 = lv.rgbaf + static_cast<size_t>(y1) * lv.width;
    Color a = r0[x0] * (1 - wy) + r1[x0] * wy;
    Color b = r0[x1] * (1 - wy) + r1[x1] * wy;
    return a * (1 - wx) + b * wx;
}

Color PointF(const TextureLevel& lv, float u, float v, TextureWrapMode wrap) {
    int x = WrapIndex(static_cast<int>(std::floor(Wrapped(u, wrap) * lv.width)), lv.width, wrap);
    int y = WrapIndex(static_cast<int>(std::floor(Wrapped(v, wrap) * lv.height)), lv.height, wrap);
    return lv.rgbaf[static_cast<size_t>(y) * lv.width + x];
}

namespace {
inline Color ToColor(Color32 c) {
    constexpr float k = 1.0f / 255.0f;
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}
}  // namespace

Color SampleLevel(const TextureLevel& lv, Vector2 uv, FilterMode filter, TextureWrapMode wrap) {
    if (lv.rgba8 || lv.index8) {
        int64_t s = ToFixed8(uv.x, lv.width, wrap), t = ToFixed8(uv.y, lv.height, wrap);
        return ToColor(filter == FilterMode::Point ? Point8(lv, s, t, wrap) : Bilinear8(lv, s, t, wrap));
    }
    if (lv.rgbaf) return filter == FilterMode::Point ? PointF(lv, uv.x, uv.y, wrap) : BilinearF(lv, uv.x, uv.y, wrap);
    // A level with no texel pointers set has nothing to read.
    return Color::clear();
}

// rho2 is the squared length, in texels, of the longer of the two pixel steps, so half its log2 is
// the level: 4 texels per pixel gives 16, then 2. Magnification gives a negative value.
float LodFromDerivatives(const Texture& t, Vector2 dx, Vector2 dy) {
    float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    float ax = dx.x * w, ay = dx.y * h, bx = dy.x * w, by = dy.y * h;
    float rho2 = std::fmax(ax * ax + ay * ay, bx * bx + by * by);
    if (!(rho2 > 0.0f)) return 0.0f;
    return 0.5f * std::log2(rho2);
}

// A lod of 1.5 gives level 2, but exactly 0.5 stays at level 0. The negated test also sends NaN
// there.
int NearestLevel(const Texture& t, float lod) {
    int count = t.mipmapCount();
    if (count <= 1 || !(lod > 0.5f)) return 0;
    int level = static_cast<int>(std::floor(lod + 0.5f));
    return level < count - 1 ? level : count - 1;
}

Color Sample(const Texture& t, Vector2 uv, float lod) {
    int count = t.mipmapCount();
    if (t.filterMode != FilterMode::Trilinear || count <= 1 || !(lod > 0.0f))
        return SampleLevel(t.Level(NearestLevel(t, lod)), uv, t.filterMode, t.wrapMode);
    int l0 = static_cast<int>(std::floor(lod));
    if (l0 >= count - 1) return SampleLevel(t.Level(count - 1), uv, FilterMode::Bilinear, t.wrapMode);
    // A lod of 1.25 takes three quarters of level 1 and one quarter of level 2.
    float f = lod - static_cast<float>(l0);
    Color a = SampleLevel(t.Level(l0), uv, FilterMode::Bilinear, t.wrapMode);
    Color b = SampleLevel(t.Level(l0 + 1), uv, FilterMode::Bilinear, t.wrapMode);
    return a * (1.0f - f) + b * f;
}

}  // namespace engine::sampler
