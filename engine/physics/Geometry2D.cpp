#include "engine/physics/Geometry2D.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Geometry2D {
namespace {
constexpr float Eps = 1e-6f;

// Side of c from the line ab, zero within a tolerance that grows with the lengths involved.
int Orientation(Vector2 a, Vector2 b, Vector2 c) {
    float v = Cross(b - a, c - a);
    float scale = std::max({1.0f, (b - a).sqrMagnitude(), (c - a).sqrMagnitude()});
    if (std::fabs(v) <= Eps * scale) return 0;
    return v > 0 ? 1 : -1;
}

bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    return std::min(a.x, b.x) - Eps <= p.x && p.x <= std::max(a.x, b.x) + Eps &&
           std::min(a.y, b.y) - Eps <= p.y && p.y <= std::max(a.y, b.y) + Eps;
}
}  // namespace

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d);
    int o3 = Orientation(c, d, a), o4 = Orientation(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && OnSegment(a, b, c)) || (o2 == 0 && OnSegment(a, b, d)) ||
           (o3 == 0 && OnSegment(c, d, a)) || (o4 == 0 && OnSegment(c, d, b));
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).magnitude();
}

bool RaySegment(Vector2 origin, Vector2 dir, Vector2 a, Vector2 b, float& t) {
    Vector2 e = b - a;
    float denom = Cross(dir, e);
    if (std::fabs(denom) < 1e-9f) return false;
    Vector2 ao = a - origin;
    float along = Cross(ao, e) / denom;
    float s = Cross(ao, dir) / denom;
    if (along < 0 || s < -Eps || s > 1 + Eps) return false;
    t = along;
    return true;
}

namespace {
// One edge's part in the even-odd test: true when p lies on it; else flips inside when a ray from
// p towards +x crosses it. a and b in path order, so every caller rounds alike.
bool OnEdgeOrCross(Vector2 p, Vector2 a, Vector2 b, bool& inside) {
    // Only an edge whose box, grown by Eps, holds p can have p on it: the box test spares the
    // distance of almost every edge of a long outline.
    if (OnSegment(a, b, p) && DistanceToSegment(p, a, b) <= Eps) return true;
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    return false;
}
}  // namespace

bool InsidePaths(const std::vector<Path>& paths, Vector2 p) {
    bool inside = false;
    for (const Path& path : paths) {
        size_t n = path.size();
        if (n < 3) continue;
        for (size_t i = 0, j = n - 1; i < n; j = i++)
            if (OnEdgeOrCross(p, path[j], path[i], inside)) return true;
    }
    return inside;
}

// An edge matters to a point only when the point's y lies within the edge's y range grown by
// Eps (to be on it) or inside it (to be crossed), so each edge goes to the bands of that range.
// Band() only grows with y, so a point in the range falls in one of those bands.
EdgeBands::EdgeBands(const std::vector<Path>& paths) {
    size_t edges = 0;
    float lo = std::numeric_limits<float>::infinity(), hi = -lo;
    for (const Path& path : paths) {
        if (path.size() < 3) continue;
        edges += path.size();
        for (Vector2 v : path) {
            lo = std::min(lo, v.y);
            hi = std::max(hi, v.y);
        }
    }
    if (edges == 0) return;
    _count = static_cast<int>(std::clamp<size_t>(edges / 4, 1, 4096));
    _y0 = lo;
    _scale = hi > lo ? static_cast<float>(_count) / (hi - lo) : 0.0f;
    auto forEachEdge = [&](auto&& fn) {
        for (const Path& path : paths) {
            const size_t n = path.size();
            if (n < 3) continue;
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vector2 a = path[j], b = path[i];
                fn(a, b, Band(std::min(a.y, b.y) - Eps), Band(std::max(a.y, b.y) + Eps));
            }
        }
    };
    std::vector<uint32_t> counts(static_cast<size_t>(_count) + 1, 0);
    forEachEdge([&](Vector2, Vector2, int first, int last) {
        for (int band = first; band <= last; ++band) ++counts[static_cast<size_t>(band) + 1];
    });
    for (size_t band = 1; band < counts.size(); ++band) counts[band] += counts[band - 1];
    _start = counts;
    _edges.resize(counts.back());
    forEachEdge([&](Vector2 a, Vector2 b, int first, int last) {
        for (int band = first; band <= last; ++band) _edges[counts[static_cast<size_t>(band)]++] = {a, b};
    });
}

int EdgeBands::Band(float y) const {
    const float at = (y - _y0) * _scale;
    if (!(at > 0)) return 0;
    return at >= static_cast<float>(_count) ? _count - 1 : static_cast<int>(at);
}

bool EdgeBands::Inside(Vector2 p) const {
    if (_count == 0) return false;
    const size_t band = static_cast<size_t>(Band(p.y));
    bool inside = false;
    for (uint32_t e = _start[band]; e < _start[band + 1]; ++e)
        if (OnEdgeOrCross(p, _edges[e].first, _edges[e].second, inside)) return true;
    return inside;
}

}  // namespace engine::Geometry2D
