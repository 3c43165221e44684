// Triangles to draw: positions, texture coordinates, vertex colours and indices.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<Color32>& colors() const { return _colors; }
    const std::vector<int>& triangles() const { return _triangles; }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

    /// Recomputes the bounds.
    void SetVertices(std::vector<Vector3> v);
    /// Per vertex; a list of another length is logged and ignored (empty clears: uv 0, white).
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color32> colors);
    void SetColors(const std::vector<Color>& colors);
    /// Three indices per triangle; a count that is not a multiple of three or an index outside
    /// the vertices is logged and the triangles are left as they were.
    void SetTriangles(std::vector<int> triangles);

    const Bounds& bounds() const { return _bounds; }
    void SetBounds(const Bounds& b) { _bounds = b; }
    void RecalculateBounds();
    /// Removes every vertex and index.
    void Clear();

private:
    bool SizeMatches(size_t n, const char* what) const;

    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uv;
    std::vector<Color32> _colors;
    std::vector<int> _triangles;
    Bounds _bounds;
};

}  // namespace engine
