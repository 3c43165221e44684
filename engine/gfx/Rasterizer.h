// The one rasterizer: every drawable becomes triangles drawn here with a bound pass.
//
// Vertices go through model-view-projection into clip space, are clipped against the near and far
// planes (and a guard band far outside the viewport), then snapped to 1/256 pixel. Coverage uses
// integer edge functions with a top-left rule, so triangles sharing an edge cover each pixel on it
// exactly once. Attributes are interpolated perspective-correct at pixel centres.
//
// Standard-program passes into 8-bit targets take fast spans (copy, point and bilinear fetch,
// SSE2 blends); everything else runs the pass's fragment program per pixel. Big draws, and the
// batches a frame's cameras and canvases record, are split into bands of rows across worker
// threads; every pixel is computed the same way either way. Still upright art drawn at another
// scale is copied from a picture resampled at that scale (ScaledArt.h).
#pragma once
#include <cstdint>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/gfx/BoundPass.h"

namespace engine {

struct RasterTarget {
    int width = 0, height = 0;
    Color32* color8 = nullptr;
    Color* colorF = nullptr;
    float* depth = nullptr;
    bool valid() const { return width > 0 && height > 0 && (color8 || colorF); }
};

struct RasterGeometry {
    const Vector3* positions = nullptr;
    const Vector2* uvs = nullptr;      // null: all (0, 0)
    const Color32* colors = nullptr;   // null: all white
    int vertexCount = 0;
    const int* indices = nullptr;
    int indexCount = 0;
};

struct RasterTransform {
    Matrix4x4 model;
    Matrix4x4 viewProjection;
    RectInt viewport;
    bool scissor = false;
    RectInt scissorRect;
};

namespace raster {

void Draw(const RasterTarget& target, const RasterGeometry& geometry, const RasterTransform& transform,
          const BoundPass& pass);
/// Clears the area (clipped to the target).
void Clear(const RasterTarget& target, RectInt area, bool color, Color value, bool depth, float depthValue);

/// The draws and clears between BeginBatch and EndBatch are recorded and run at EndBatch: the
/// target is cut into bands of rows, and each band runs every recorded step in order, the bands
/// shared out across the workers. Each pixel sees the same steps in the same order as drawn one
/// by one, so the bytes are the same. A step into another target runs what was recorded first.
/// Everything a recorded draw reads (textures, mask buffers, depth) must live until EndBatch.
void BeginBatch();
void EndBatch();
/// Forgets what the open batch recorded, unrun.
void CancelBatch();
/// A batch for the length of a scope (or until End); left by a throw, it is cancelled.
class BatchScope {
public:
    BatchScope();
    ~BatchScope();
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;
    void End();
};

/// Limits every draw and clear into the target whose colour buffer is `pixels` to the rects,
/// which must not overlap (the parts of a frame that changed). A null target lifts the limit.
void SetDamage(const void* pixels, std::vector<RectInt> rects);
/// The rects draws into the target whose colour buffer is `pixels` are limited to this frame;
/// null when they are not limited.
const std::vector<RectInt>* DamageOf(const void* pixels);

/// 0 draws everything on the calling thread. Defaults to the machine's cores, at most 8.
void SetWorkerThreads(int count);
int WorkerThreads();
/// Off makes every triangle take the general per-pixel path (for tests comparing the two).
void SetFastPaths(bool on);
bool FastPaths();

/// Triangles drawn by each path since the last reset; lets tests see which path ran.
struct Counters {
    int64_t fastTriangles = 0;
    int64_t genericTriangles = 0;
    int64_t bandedDraws = 0;   // draws or batches shared out in bands
};
Counters GetCounters();
void ResetCounters();

}  // namespace raster
}  // namespace engine
