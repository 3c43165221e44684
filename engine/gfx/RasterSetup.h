// Triangle setup for the rasterizer: transform, clip, snap, edge functions, attribute planes and
// the choice of fast span for each triangle. Internal to engine/gfx.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/gfx/FastSpans.h"
#include "engine/gfx/Rasterizer.h"

namespace engine::raster {

struct RowRuns;

/// value(x, y) = a0 + dx * x + dy * y, with x, y relative to the triangle's origin (in pixels).
struct Plane {
    float a0 = 0, dx = 0, dy = 0;
    float At(float x, float y) const { return a0 + dx * x + dy * y; }
};

enum class Fetch { Solid, Copy, Separable, Affine };

struct FastSetup {
    Fetch fetch = Fetch::Solid;
    bool bilinear = false;
    TextureLevel level;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    Color32 tint;
    bool tintWhite = true;
    // Texel-space coordinates as planes relative to the triangle origin, in double.
    double s0 = 0, dsdx = 0, dsdy = 0, t0 = 0, dtdx = 0, dtdy = 0;
    int64_t ds16 = 0, dt16 = 0;
    int copyDx = 0, copyDy = 0;
    // Separable: per column of the bounding box, the texel pair and weight; rows come from t.
    std::vector<int32_t> ix0, ix1;
    std::vector<uint8_t> fx;
    bool monotonic = true;  // columns map to texels in order, so a span's texels lie between its ends
    bool ascending = true;  // ... and in ascending order
    double rowX = 0;  // x (relative to origin) where rows evaluate t
    std::vector<Color32> solid;
    std::shared_ptr<const void> hold;  // what level points into, when it is not the texture's own
    // The level's runs of texels that are not clear, where clear texels leave the target alone.
    std::shared_ptr<const RowRuns> runs;
    int64_t RowT8(int y) const;
    float oy = 0;
};

struct Tri {
    int64_t A[3], B[3], C[3];  // edge i: A * px + B * py + C >= 0 inside, px, py in 1/256 pixel
    double invA[3];            // 1 / (256 A), 0 for horizontal edges: a first guess of each crossing
    int xMin = 0, xMax = -1, yMin = 0, yMax = -1;
    int64_t fullX0 = 0, fullX1 = -1, fullY0 = 0, fullY1 = -1;  // the box before clipping
    float ox = 0, oy = 0;
    bool affine = true;
    bool useFast = false;
    Plane invW, uw, vw, cr, cg, cb, ca, wx, wy, wz, z;
    FastSetup fast;
};

struct DrawJob {
    const RasterTarget* target = nullptr;
    const BoundPass* pass = nullptr;
    bool depthTest = false, depthWrite = false;
    spans::BlendKind kind = spans::BlendKind::General;
    // Triangles tris[0..count); the vector only grows, so a draw after the first allocates nothing.
    std::vector<Tri> tris;
    int count = 0;
    int yMin = 0, yMax = -1, xMin = 0, xMax = -1;
    double coveredPixels = 0;

    Tri& Scratch() {
        if (static_cast<int>(tris.size()) <= count) tris.emplace_back();
        return tris[static_cast<size_t>(count)];
    }
};

void SetupTriangles(DrawJob& job, const RasterGeometry& geometry, const RasterTransform& transform,
                    bool fastAllowed);

}  // namespace engine::raster
