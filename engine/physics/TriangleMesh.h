// Triangles for ray casts against a mesh, with a bounding volume tree over large ones.
#pragma once
#include <vector>
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

struct TriangleHit {
    float distance = 0;
    int triangle = -1;
    Vector3 barycentric;   // weights of corners 0, 1, 2
    Vector3 normal;        // the face normal, unit length, in the mesh's space
    Vector2 uv;
};

/// Front faces wind so that cross(b - a, c - a) points out of them, the winding the content's
/// meshes are built with. Triangles with an index out of range are dropped with a logged error.
/// Missing or short uvs read as zero.
class TriangleMesh {
public:
    /// Meshes with more triangles than this get a tree; smaller ones are tested one by one.
    static constexpr int TreeThreshold = 1000;

    TriangleMesh() = default;
    TriangleMesh(std::vector<Vector3> vertices, std::vector<Vector2> uv, const std::vector<int>& triangles);

    /// Nearest triangle the ray (direction need not be unit length; distance is measured in its
    /// lengths) meets within maxDistance. Back faces only when asked.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, bool hitBackfaces, TriangleHit& hit) const;
    const Bounds& bounds() const { return _bounds; }
    int triangleCount() const { return static_cast<int>(_tris.size()); }
    bool hasTree() const { return !_nodes.empty(); }

private:
    struct Tri { int a, b, c, index; };
    struct Node {
        Vector3 lo, hi;
        int left = -1, right = -1;   // children, or -1 for a leaf
        int first = 0, count = 0;    // leaf range in _tris
    };

    int Build(int first, int count, int depth);
    bool HitTri(const Tri& t, Vector3 o, Vector3 d, float maxT, bool backfaces, TriangleHit& hit) const;

    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uv;
    std::vector<Tri> _tris;
    std::vector<Node> _nodes;
    Bounds _bounds;
};

}  // namespace engine
