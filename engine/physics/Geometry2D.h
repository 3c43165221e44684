// Plane geometry the 2D shapes are built on: segments, rays and outlines.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>
#include "engine/core/Vector.h"

namespace engine::Geometry2D {

using Path = std::vector<Vector2>;

float Cross(Vector2 a, Vector2 b);
/// Whether segments ab and cd share a point, touching ends and collinear overlaps included.
bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b);
/// Distance t >= 0 along the ray (dir of unit length) to segment ab; false when it misses or runs
/// parallel to it.
bool RaySegment(Vector2 origin, Vector2 dir, Vector2 a, Vector2 b, float& t);
/// Even-odd rule over every closed path, so a path inside another is a hole. A point on an edge
/// is inside.
bool InsidePaths(const std::vector<Path>& paths, Vector2 p);
/// The edges of closed paths sorted into horizontal bands, so that a point test reads only the
/// edges near the point's row: the same answers as InsidePaths on the same paths, at a cost that
/// stays small for outlines of thousands of vertices.
class EdgeBands {
public:
    explicit EdgeBands(const std::vector<Path>& paths);
    bool Inside(Vector2 p) const;

private:
    int Band(float y) const;

    float _y0 = 0, _scale = 0;
    int _count = 0;
    std::vector<uint32_t> _start;   // band b holds _edges[_start[b] .. _start[b + 1])
    std::vector<std::pair<Vector2, Vector2>> _edges;
};

/// Edge i of a path, closed (the last point joins the first) or open.
inline int EdgeCount(const Path& path, bool closed) {
    int n = static_cast<int>(path.size());
    return closed ? (n >= 2 ? n : 0) : (n >= 2 ? n - 1 : 0);
}

}  // namespace engine::Geometry2D
