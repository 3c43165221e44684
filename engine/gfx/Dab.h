// The one brush-dab kernel: a brush alpha stamp, scaled and placed at a sub-pixel centre, tinted
// by a colour (or by a tiled pattern) and blended into a region of an RGBA8 buffer, clipped to a
// rect. Every brush in the engine stamps through here, so edges, blending and rounding agree.
//
// Coordinates are the target's texel space: pixel (x, y) covers [x, x + 1) x [y, y + 1) and is
// sampled at its centre. The stamp covers the square centre +- radius; the brush texture is
// stretched over it and read bilinearly, so a dab's edge pixels get partial coverage (the
// default soft round brush fades to zero at its rim). Rows are bottom-up like every texture.
#pragma once
#include <cstdint>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {
class Texture2D;
}

namespace engine::dab {

enum class Blend {
    Normal,    // source-over with straight alpha
    Additive,  // colour added by coverage, alpha as source-over
    Erase,     // alpha reduced by coverage
    Replace,   // the stamp's colour replaces the target by coverage (lerp), alpha included
};

/// An RGBA8 buffer that holds the rect `area` of a larger texel space (a layer cropped to its
/// opaque bounds keeps its coordinates): texel (x, y) lives at pixels[(x - area.x) + (y - area.y) * stride].
struct Target {
    Color32* pixels = nullptr;
    int stride = 0;
    RectInt area;
};

/// A brush shape: its alpha channel is the coverage (RGB ignored).
struct Shape {
    const Color32* pixels = nullptr;
    int width = 0, height = 0;
};

/// A pattern tiled in the target's texel space: texel (x, y) shows pattern pixel
/// (x / scale.x + offset.x mod width, y / scale.y + offset.y mod height), tinted by the dab colour.
struct Pattern {
    const Color32* pixels = nullptr;
    int width = 0, height = 0;
    float scaleX = 1, scaleY = 1;
    float offsetX = 0, offsetY = 0;  // pattern pixels, so a pattern can be anchored off texel 0
    /// Read between pattern pixels (as a bilinear texture sample) rather than the nearest one,
    /// so a magnified pattern keeps smooth motif edges.
    bool bilinear = false;
};

/// Per-texel coverage limit in the target's texel space (a layer's mask): coverage is
/// multiplied by it, one byte a texel. Same addressing as Target.
struct Coverage {
    const uint8_t* alpha = nullptr;
    int stride = 0;
    RectInt area;
};

struct Params {
    float cx = 0, cy = 0;   // centre, texel space
    float radius = 1;       // half the stamp's side, texels
    Color32 color{0, 0, 0, 255};
    Blend blend = Blend::Normal;
    const Pattern* pattern = nullptr;
    const Coverage* coverage = nullptr;
    /// Texels whose centre lies strictly between these distances from the centre are known to
    /// hold what this dab would leave there; they are skipped (0, 0: none). See SolidReach.
    float skipInner = 0, skipOuter = 0;
    /// How far from the centre the shape has any coverage, as a fraction of the radius (the
    /// square's corner by default; ShapeReach measures a shape). Texels beyond are left alone.
    float reach = 1.4143f;
};

/// The overlap of two rects (zero-sized when they do not overlap).
inline RectInt Intersect(RectInt a, RectInt b) {
    const int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    const int x1 = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
    const int y1 = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

/// Rects of texel space a dab wrote, disjoint; empty when nothing changed.
using Changed = std::vector<RectInt>;

/// Stamps one dab into the target, clipped to `clip` (and to the target's area). Adds the rects
/// it wrote to `changed` (a few bands, not one box, so a thin ring reports a thin area).
void Stamp(const Target& target, const Shape& shape, const Params& p, RectInt clip, Changed* changed = nullptr);

/// What a shape's stamps reach, measured once per shape (a scan of its texels).
struct ShapeInfo {
    float reach = 1.4143f;  // Params::reach
    float solid = 0;        // full coverage within this fraction of the radius, less a texel
    float texel = 0;        // one shape texel as a fraction of the radius
};
ShapeInfo Measure(const Shape& shape);

/// A brush texture measured for the kernel: its shape's reach, and whether every texel with any
/// alpha is white (then tinting it is the same as giving its coverage the brush colour).
struct TextureShape {
    ShapeInfo info;
    bool white = false;
};
/// Measured once per texture and content version; a few textures are remembered, since a
/// stroke or a fill alternates between a brush and a gradient stamp.
TextureShape MeasureTexture(const Texture2D& texture);

/// The radius (texels) within which a dab of this shape and radius covers fully, so an opaque
/// Normal dab leaves exactly its colour there; 0 when the shape never reaches full coverage.
float SolidReach(const ShapeInfo& info, float radius);
inline float SolidReach(const Shape& shape, float radius) { return SolidReach(Measure(shape), radius); }

/// The reach of a shape's coverage, see Params::reach.
inline float ShapeReach(const Shape& shape) { return Measure(shape).reach; }

/// A round brush of side n: full at the centre, fading smoothly to 0 over the outer `soft`
/// part of its radius.
std::vector<Color32> SoftRound(int n, float soft = 0.3f);

/// The scalar kernel alone, for tests comparing it with the SIMD one (same bytes).
void StampScalar(const Target& target, const Shape& shape, const Params& p, RectInt clip, Changed* changed = nullptr);

}  // namespace engine::dab
