/*
 * Gathers the geometry and items of a render in flat arrays shared by all items. Callers open a
 * range with BeginGeometry, add vertices and triangles, close it with EndGeometry and give it to
 * AddItem. One range can be open at a time.
 */
#include "engine/gfx/scene/DrawList.h"

namespace engine {

Vector3 CameraView::ViewDirection(Vector3 p) const {
    if (orthographic) return forward;
    Vector3 d = p - position;
    float m = d.magnitude();
    // A point at the camera has no direction, so forward stands in.
    return m > 1e-6f ? d / m : forward;
}

void DrawList::BeginGeometry() {
    _open.firstVertex = static_cast<int>(positions.size());
    _open.firstIndex = static_cast<int>(indices.size());
}

int DrawList::Vertex(Vector3 p, Vector2 uv, Color32 c) {
    positions.push_back(p);
    uvs.push_back(uv);
    colors.push_back(c);
    // Relative to the open range: with 8 vertices stored before BeginGeometry, the next one
    // returns 0.
    return static_cast<int>(positions.size()) - 1 - _open.firstVertex;
}

void DrawList::Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

GeometryRange DrawList::EndGeometry() {
    GeometryRange r = _open;
    r.vertexCount = static_cast<int>(positions.size()) - r.firstVertex;
    r.indexCount = static_cast<int>(indices.size()) - r.firstIndex;
    return r;
}

DrawItem& DrawList::AddItem(const Renderer& renderer, GeometryRange range, const Material* material) {
    DrawItem& it = items.emplace_back();
    it.renderer = &renderer;
    it.range = range;
    it.material = material;
    it.sequence = static_cast<int>(items.size()) - 1;
    // The reference holds until the next AddItem, which may move the items.
    return it;
}

void DrawList::Clear() {
    positions.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    items.clear();
    masks.clear();
    _open = {};
}

}  // namespace engine
