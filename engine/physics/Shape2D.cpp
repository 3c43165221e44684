/*
 * Builds 2D shapes and answers point, ray and overlap questions about them. The factories and
 * Transformed fill in a shape and finish with ComputeBounds, which derives the bounding rectangle
 * and, for long closed outlines, the edge bands; both depend on the final points, so that call has
 * to come last. Circles are handled by formula, the other kinds by walking the edges of their
 * paths.
 */
#include "engine/physics/Shape2D.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {
using namespace Geometry2D;

namespace {
// Treats p as a point at z = 0, so the matrix's z column plays no part; the translation comes from
// column 3.
Vector2 Apply(const Matrix4x4& m, Vector2 p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 3), m(1, 0) * p.x + m(1, 1) * p.y + m(1, 3)};
}
// A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }
}  // namespace

Shape2D Shape2D::Box(Vector2 center, Vector2 size, float angle) {
    Shape2D s;
    s._kind = Kind::Box;
    s._center = center;
    float c = std::cos(angle * Mathf::Deg2Rad), sn = std::sin(angle * Mathf::Deg2Rad);
    Vector2 ax(c, sn), ay(-sn, c);
    // Half extents along the turned axes. Size (2, 1) at 90 degrees gives hx = (0, 1) and hy =
    // (-0.5, 0), so the first corner is the centre plus (0.5, -1). Taking magnitudes keeps the
    // corners counter-clockwise for negative sizes.
    Vector2 hx = ax * (std::fabs(size.x) * 0.5f), hy = ay * (std::fabs(size.y) * 0.5f);
    s._paths = {{center - hx - hy, center + hx - hy, center + hx + hy, center - hx + hy}};
    s.ComputeBounds();
    return s;
}

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D s;
    s._kind = Kind::Circle;
    s._center = center;
    s._radius = std::fabs(radius);
    s.ComputeBounds();
    return s;
}

Shape2D Shape2D::Polygon(std::vector<Vector2> points) {
    return Polygon(std::vector<std::vector<Vector2>>{std::move(points)});
}

Shape2D Shape2D::Polygon(std::vector<std::vector<Vector2>> paths) {
    Shape2D s;
    s._kind = Kind::Polygon;
    for (auto& p : paths) {
        if (p.size() >= 3) s._paths.push_back(std::move(p));
        else Log::Warning("Shape2D: a polygon path needs three points; path ignored");
    }
    s.ComputeBounds();
    return s;
}

Shape2D Shape2D::Edges(std::vector<Vector2> points) {
    Shape2D s;
    s._kind = Kind::Edges;
    if (points.size() >= 2) s._paths.push_back(std::move(points));
    else Log::Warning("Shape2D: an edge chain needs two points");
    s.ComputeBounds();
    return s;
}

Shape2D Shape2D::Transformed(const Matrix4x4& m) const {
    Shape2D s = *this;
    s._center = Apply(m, _center);
    for (auto& path : s._paths)
        for (Vector2& p : path) p = Apply(m, p);
    // The lengths of the first two columns are the axis scales, whatever the rotation about z:
    // scales 2 and 3 turn a radius of 0.5 into 1.5.
    float sx = Vector2(m(0, 0), m(1, 0)).magnitude(), sy = Vector2(m(0, 1), m(1, 1)).magnitude();
    s._radius = _radius * std::max(sx, sy);
    s.ComputeBounds();
    return s;
}

void Shape2D::ComputeBounds() {
    if (_kind == Kind::Circle) {
        _bounds = Rect(_center.x - _radius, _center.y - _radius, _radius * 2, _radius * 2);
        return;
    }
    // Starting from opposite infinities lets the first point set both corners; with no path they
    // would remain, hence the empty Rect below.
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(-Mathf::Infinity, -Mathf::Infinity);
    for (auto& path : _paths)
        for (Vector2 p : path) {
            lo = Vector2::Min(lo, p);
            hi = Vector2::Max(hi, p);
        }
    _bounds = _paths.empty() ? Rect() : Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    // Below this many vertices a plain pass over the edges is as quick as finding a band.
    constexpr size_t BandedFrom = 64;
    size_t vertices = 0;
    for (auto& path : _paths) vertices += path.size();
    // Transformed starts from a copy that still shares the source's bands, so they must be
    // replaced or cleared here, or point tests would use the outline from before the move.
    _bands = closed() && vertices >= BandedFrom ? std::make_shared<const EdgeBands>(_paths) : nullptr;
}

bool Shape2D::OverlapPoint(Vector2 p) const {
    switch (_kind) {
        case Kind::Circle: return (p - _center).sqrMagnitude() <= _radius * _radius;
        case Kind::Edges: return false;
        default: {
            // Outside the bounds (with room for the on-edge tolerance) nothing can hold p; most
            // shapes of a world are passed over here without reading their outline.
            constexpr float Slack = 1e-4f;
            if (p.x < _bounds.xMin() - Slack || p.x > _bounds.xMax() + Slack || p.y < _bounds.yMin() - Slack ||
                p.y > _bounds.yMax() + Slack)
                return false;
            return _bands ? _bands->Inside(p) : InsidePaths(_paths, p);
        }
    }
}

// Distances are measured along the normalized direction, so the length of the given one does not
// matter. The hit is written only on success, and its id and owner are left for the caller to fill
// in.
bool Shape2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit2D& hit, bool startInside) const {
    Vector2 dir = direction.normalized();
    if (maxDistance < 0) return false;
    // A ray with no direction in the plane (a camera ray straight along z) is the point test:
    // it hits what contains its origin.
    if (dir == Vector2()) {
        if (!startInside || !OverlapPoint(origin)) return false;
        hit.point = origin;
        hit.normal = Vector2();
        hit.distance = 0;
        hit.fraction = 0;
        return true;
    }
    auto found = [&](float t, Vector2 normal) {
        hit.point = origin + dir * t;
        hit.normal = normal;
        hit.distance = t;
        // A hit at 2 on a cast of length 8 gives 0.25. The zero-length case is split off because a
        // start inside would divide 0 by 0.
        hit.fraction = std::isinf(maxDistance) || maxDistance <= 0 ? 0.0f : t / maxDistance;
        return true;
    };
    if (startInside && OverlapPoint(origin)) return found(0, -dir);
    float best = Mathf::Infinity;
    Vector2 normal;
    if (_kind == Kind::Circle) {
        Vector2 oc = origin - _center;
        // Solves t * t + 2 * b * t + c = 0, with c positive when the origin is outside. From (-3,
        // 0) along (1, 0) to a unit circle at the origin, b = -3, c = 8, disc = 1 and t = 3 - 1 =
        // 2.
        float b = Vector2::Dot(oc, dir), c = oc.sqrMagnitude() - _radius * _radius;
        float disc = b * b - c;
        if (disc < 0) return false;
        float root = std::sqrt(disc);
        float t = c > 0 ? -b - root : -b + root;   // from inside, the way out
        // From outside, a negative t means the circle lies behind the origin.
        if (t < 0) return false;
        best = t;
        normal = (origin + dir * t - _center).normalized();
        // On the way out the outward normal points along the ray, so it is turned to face back.
        if (c <= 0) normal = -normal;
    } else {
        for (auto& path : _paths) {
            int edges = EdgeCount(path, closed());
            for (int i = 0; i < edges; ++i) {
                Vector2 a = path[static_cast<size_t>(i)], b = path[(static_cast<size_t>(i) + 1) % path.size()];
                float t;
                // The strict comparison keeps the earlier edge when two are met at the same
                // distance, as at a shared corner.
                if (RaySegment(origin, dir, a, b, t) && t < best) {
                    best = t;
                    normal = Perp(b - a).normalized();
                }
            }
        }
        // Perp's side depends on the order of the path's points; this flip makes the normal face
        // the ray for either winding.
        if (Vector2::Dot(normal, dir) > 0) normal = -normal;
    }
    // The infinity test is needed for unbounded casts, where a miss would pass as infinity <=
    // infinity. The negated comparison also rejects a NaN distance.
    if (!(best <= maxDistance) || std::isinf(best)) return false;   // nothing met, or too far
    return found(best, normal);
}

bool Shape2D::CircleTouches(Vector2 c, float r) const {
    if (_kind == Kind::Circle) return (c - _center).magnitude() <= r + _radius;
    // Needed besides the edge test: a circle of radius 1 in the middle of a 10 by 10 box is 5 away
    // from each edge. A centre in a hole counts as outside, so there the circle must reach an
    // edge.
    if (closed() && InsidePaths(_paths, c)) return true;
    for (auto& path : _paths) {
        int edges = EdgeCount(path, closed());
        for (int i = 0; i < edges; ++i)
            if (DistanceToSegment(c, path[static_cast<size_t>(i)], path[(static_cast<size_t>(i) + 1) % path.size()]) <= r)
                return true;
    }
    return false;
}

// Outlines overlap when their edges cross, or else when one lies wholly inside the other; with no
// crossing each path is all on one side, so one point of it tells which.
bool Shape2D::PathsOverlap(const Shape2D& o) const {
    for (auto& pa : _paths) {
        int ea = EdgeCount(pa, closed());
        for (int i = 0; i < ea; ++i) {
            Vector2 a = pa[static_cast<size_t>(i)], b = pa[(static_cast<size_t>(i) + 1) % pa.size()];
            for (auto& pb : o._paths) {
                int eb = EdgeCount(pb, o.closed());
                for (int j = 0; j < eb; ++j)
                    if (SegmentsIntersect(a, b, pb[static_cast<size_t>(j)], pb[(static_cast<size_t>(j) + 1) % pb.size()]))
                        return true;
            }
        }
    }
    // Containment is tested both ways because either shape may be the inner one. An edge chain can
    // lie inside a closed outline but can never be the container.
    if (o.closed())
        for (auto& pa : _paths)
            if (!pa.empty() && InsidePaths(o._paths, pa.front())) return true;
    if (closed())
        for (auto& pb : o._paths)
            if (!pb.empty() && InsidePaths(_paths, pb.front())) return true;
    return false;
}

bool Shape2D::Overlaps(const Shape2D& a, const Shape2D& b) {
    const Rect &ra = a._bounds, &rb = b._bounds;
    // Strict comparisons let rectangles that merely share a border through to the exact tests,
    // since touching counts as overlapping.
    if (ra.xMin() > rb.xMax() || rb.xMin() > ra.xMax() || ra.yMin() > rb.yMax() || rb.yMin() > ra.yMax()) return false;
    // Circles are dealt with first because they have no paths; PathsOverlap would find nothing to
    // compare.
    if (a._kind == Kind::Circle) return b.CircleTouches(a._center, a._radius);
    if (b._kind == Kind::Circle) return a.CircleTouches(b._center, b._radius);
    return a.PathsOverlap(b);
}

}  // namespace engine
