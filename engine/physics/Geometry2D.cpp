#include "engine/physics/Geometry2D.h"
#include <algorithm>
#include <cmath>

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

bool InsidePaths(const std::vector<Path>& paths, Vector2 p) {
    bool inside = false;
    for (const Path& path : paths) {
        size_t n = path.size();
        if (n < 3) continue;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            Vector2 a = path[j], b = path[i];
            // Only an edge whose box, grown by Eps, holds p can have p on it: the box test spares
            // the distance of almost every edge of a long outline.
            if (OnSegment(a, b, p) && DistanceToSegment(p, a, b) <= Eps) return true;
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
        }
    }
    return inside;
}

}  // namespace engine::Geometry2D
