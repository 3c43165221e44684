/*
 * Builds triangle lists in parallel arrays: entry i of positions, uvs and colors describes one
 * vertex, and indices refers to it. Adding to one array alone would break vertexCount and the
 * indices that follow.
 */
#include "engine/ui/UiMesh.h"
#include <cmath>

namespace engine {

void UiMesh::Clear() {
    positions.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
}

int UiMesh::AddVertex(Vector2 p, Vector2 uv, Color32 c) {
    positions.emplace_back(p.x, p.y, 0.0f);
    uvs.push_back(uv);
    colors.push_back(c);
    return vertexCount() - 1;
}

void UiMesh::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void UiMesh::AddQuad(const Rect& p, const Rect& uv, Color32 c) {
    if (p.width == 0 || p.height == 0) return;
    int i = AddVertex({p.xMin(), p.yMin()}, {uv.xMin(), uv.yMin()}, c);
    AddVertex({p.xMin(), p.yMax()}, {uv.xMin(), uv.yMax()}, c);
    AddVertex({p.xMax(), p.yMax()}, {uv.xMax(), uv.yMax()}, c);
    AddVertex({p.xMax(), p.yMin()}, {uv.xMax(), uv.yMin()}, c);
    // Both triangles share the diagonal: on an empty mesh the indices are 0, 1, 2 and 2, 3, 0.
    AddTriangle(i, i + 1, i + 2);
    AddTriangle(i + 2, i + 3, i);
}

void UiMesh::Append(const UiMesh& o) {
    // Taken before the insert: appended to 4 vertices, the other mesh's index 2 becomes 6.
    int base = vertexCount();
    positions.insert(positions.end(), o.positions.begin(), o.positions.end());
    uvs.insert(uvs.end(), o.uvs.begin(), o.uvs.end());
    colors.insert(colors.end(), o.colors.begin(), o.colors.end());
    for (int i : o.indices) indices.push_back(base + i);
}

void UiMesh::MultiplyAlpha(float alpha) {
    if (alpha >= 1) return;
    // Rounded to nearest: 255 at 0.5 gives 128.
    for (Color32& c : colors) c.a = static_cast<uint8_t>(std::lround(c.a * (alpha < 0 ? 0 : alpha)));
}

void UiMesh::Translate(Vector2 d) {
    for (Vector3& p : positions) {
        p.x += d.x;
        p.y += d.y;
    }
}

}  // namespace engine
