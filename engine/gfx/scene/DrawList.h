// What renderers hand a camera for one render: triangles in one shared arena, one item per
// material, and the sprite masks of the view. Built fresh for every camera render.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"

namespace engine {

class Camera;
class Material;
class Renderer;
class Texture;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// The camera as renderers see it while they build camera-facing geometry (lines, particles).
struct CameraView {
    const Camera* camera = nullptr;
    Vector3 position, forward, right, up;
    bool orthographic = true;
    Matrix4x4 worldToCamera, projection, viewProjection;
    /// The direction from the camera to a point, the way billboards and lines face it.
    Vector3 ViewDirection(Vector3 worldPoint) const;
};

struct GeometryRange {
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

struct DrawItem {
    const Renderer* renderer = nullptr;
    GeometryRange range;
    Matrix4x4 model;
    const Material* material = nullptr;
    /// Laid over the material as "_MainTex" when set (a sprite's texture).
    std::shared_ptr<Texture> mainTexture;
    /// World-space point the item sorts by (its distance from the camera).
    Vector3 sortPoint;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    /// Sorting layer rank and order packed into one number (see Renderer::SortValue).
    int64_t sortValue = 0;
    /// The sorting group the renderer draws in (SortingGroup.h): its sort value and its entity's
    /// place, or the renderer's own value and 0 when it has none.
    int64_t groupValue = 0;
    int groupId = 0;
    Vector3 groupPoint;
    int sequence = 0;
};

struct MaskItem {
    GeometryRange range;
    Matrix4x4 model;
    std::shared_ptr<Texture> texture;
    float alphaCutoff = 0.2f;
    bool customRange = false;
    /// With a custom range the mask applies to renderers with back < sortValue <= front.
    int64_t back = 0, front = 0;
    bool AppliesTo(int64_t sortValue) const { return !customRange || (sortValue > back && sortValue <= front); }
};

class DrawList {
public:
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<int> indices;
    std::vector<DrawItem> items;
    std::vector<MaskItem> masks;

    /// Starts a run of geometry; indices given to Triangle count from its first vertex.
    void BeginGeometry();
    int Vertex(Vector3 p, Vector2 uv, Color32 c);
    void Triangle(int a, int b, int c);
    void Quad(int a, int b, int c, int d) { Triangle(a, b, c); Triangle(a, c, d); }
    /// The run since BeginGeometry (empty runs have zero counts).
    GeometryRange EndGeometry();

    DrawItem& AddItem(const Renderer& renderer, GeometryRange range, const Material* material);
    void Clear();

private:
    GeometryRange _open;
};

}  // namespace engine
