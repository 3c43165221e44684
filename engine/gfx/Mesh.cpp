/*
 * Holds the vertex and index lists of a mesh and checks them as they are set. Positions come
 * first: the other setters compare their input with the current vertex count, so colours or
 * triangles given before the vertices are rejected unless empty.
 */
#include "engine/gfx/Mesh.h"

#include "engine/core/Log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> v) {
    _vertices = std::move(v);
    RecalculateBounds();
}

// Zero always passes, which is how an optional per-vertex list is removed.
bool Mesh::SizeMatches(size_t n, const char* what) const {
    if (n == 0 || n == _vertices.size()) return true;
    Log::Error(Str("Mesh", name.empty() ? "" : " '" + name + "'", ": ", n, " ", what, " for ", _vertices.size(),
                   " vertices"));
    return false;
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    if (SizeMatches(uv.size(), "uvs")) _uv = std::move(uv);
}

void Mesh::SetColors(std::vector<Color32> colors) {
    if (SizeMatches(colors.size(), "colours")) _colors = std::move(colors);
}

void Mesh::SetColors(const std::vector<Color>& colors) { SetColors(std::vector<Color32>(colors.begin(), colors.end())); }

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error(Str("Mesh: triangle list of ", triangles.size(), " indices is not a multiple of 3"));
        return;
    }
    // The whole list is checked before anything is stored, so a bad index cannot leave half of a
    // new list behind. With 4 vertices the valid indices are 0 to 3.
    for (int i : triangles)
        if (i < 0 || i >= vertexCount()) {
            Log::Error(Str("Mesh: triangle index ", i, " is outside the ", vertexCount(), " vertices"));
            return;
        }
    _triangles = std::move(triangles);
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box when the
    // mesh lies away from it.
    Vector3 mn = _vertices[0], mx = _vertices[0];
    for (const Vector3& v : _vertices) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    _bounds.SetMinMax(mn, mx);
}

void Mesh::Clear() {
    _vertices.clear();
    _uv.clear();
    _colors.clear();
    _triangles.clear();
    _bounds = Bounds();
}

}  // namespace engine
