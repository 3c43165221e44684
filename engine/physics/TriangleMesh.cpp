/*
 * Finds the nearest triangle of an indexed mesh that a ray meets. The constructor filters the
 * triangle list, takes the bounds and, above TreeThreshold triangles, has Build split them into a
 * tree of boxes. Build reorders _tris in place so that a leaf is just a range of it. Raycast walks
 * the tree with HitBox, or the plain list when _nodes is empty, and hands the triangles it reaches
 * to HitTri. The best distance so far is passed back into both tests, so the search narrows as it
 * goes.
 */
#include "engine/physics/TriangleMesh.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {
constexpr int LeafSize = 4;
constexpr int MaxDepth = 40;

Vector3 Centroid(const std::vector<Vector3>& v, int a, int b, int c) {
    return (v[static_cast<size_t>(a)] + v[static_cast<size_t>(b)] + v[static_cast<size_t>(c)]) / 3.0f;
}

// Slab test; the ray's inverse direction is precomputed.
bool HitBox(Vector3 lo, Vector3 hi, Vector3 o, Vector3 inv, float maxT) {
    float t0 = 0, t1 = maxT;
    for (int i = 0; i < 3; ++i) {
        float a = (lo[i] - o[i]) * inv[i], b = (hi[i] - o[i]) * inv[i];
        // A zero direction component has an infinite inverse, and zero times infinity is NaN.
        // Comparisons with NaN are false, so without this branch the slab would be judged on
        // garbage.
        if (std::isnan(a) || std::isnan(b)) {   // parallel to the slab, on its plane
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}
}  // namespace

TriangleMesh::TriangleMesh(std::vector<Vector3> vertices, std::vector<Vector2> uv, const std::vector<int>& triangles)
    : _vertices(std::move(vertices)), _uv(std::move(uv)) {
    // HitTri reads _uv with vertex indices, so the two arrays must have equal length.
    _uv.resize(_vertices.size());
    int n = static_cast<int>(_vertices.size());
    int dropped = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            ++dropped;
            continue;
        }
        // The number in the caller's list is kept because dropping and Build both shift positions:
        // indices 6 to 8 stay triangle 2 even when triangle 1 was dropped.
        _tris.push_back(Tri{a, b, c, static_cast<int>(i / 3)});
    }
    if (dropped) Log::Error(Str("TriangleMesh: ", dropped, " triangles index past the ", n, " vertices; dropped"));
    if (triangles.size() % 3) Log::Error("TriangleMesh: the triangle list is not a multiple of three; the rest is dropped");
    // The bounds take in vertices that no triangle uses; without vertices they keep their default.
    if (!_vertices.empty()) {
        Vector3 lo = _vertices[0], hi = _vertices[0];
        for (Vector3 v : _vertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        _bounds.SetMinMax(lo, hi);
    }
    if (static_cast<int>(_tris.size()) > TreeThreshold) {
        _nodes.reserve(_tris.size() / LeafSize * 2 + 1);
        Build(0, static_cast<int>(_tris.size()), 0);
    }
}

int TriangleMesh::Build(int first, int count, int depth) {
    int index = static_cast<int>(_nodes.size());
    _nodes.emplace_back();
    // The box starts inside out, so the first point sets both corners.
    Vector3 lo(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity), hi = -lo, clo = lo, chi = hi;
    for (int i = first; i < first + count; ++i) {
        const Tri& t = _tris[static_cast<size_t>(i)];
        for (int v : {t.a, t.b, t.c}) {
            lo = Vector3::Min(lo, _vertices[static_cast<size_t>(v)]);
            hi = Vector3::Max(hi, _vertices[static_cast<size_t>(v)]);
        }
        Vector3 c = Centroid(_vertices, t.a, t.b, t.c);
        clo = Vector3::Min(clo, c);
        chi = Vector3::Max(chi, c);
    }
    // The node is reached by index, not by a held reference, because the recursive calls below add
    // nodes and can move the vector's storage.
    _nodes[static_cast<size_t>(index)].lo = lo;
    _nodes[static_cast<size_t>(index)].hi = hi;
    Vector3 span = chi - clo;
    int axis = span.x >= span.y && span.x >= span.z ? 0 : (span.y >= span.z ? 1 : 2);
    // A zero span means the centroids coincide and no split would separate them, so such a leaf
    // may hold more than LeafSize triangles.
    if (count <= LeafSize || depth >= MaxDepth || span[axis] <= 0) {
        _nodes[static_cast<size_t>(index)].first = first;
        _nodes[static_cast<size_t>(index)].count = count;
        return index;
    }
    // Median split on the widest axis of the centroids.
    auto begin = _tris.begin() + first, mid = begin + count / 2, end = begin + count;
    // A full sort is not needed: nth_element puts no larger centroid before mid than after it. It
    // must run before the recursion, which takes the two ranges as they stand; 9 triangles split
    // into 4 and 5.
    std::nth_element(begin, mid, end, [&](const Tri& x, const Tri& y) {
        return Centroid(_vertices, x.a, x.b, x.c)[axis] < Centroid(_vertices, y.a, y.b, y.c)[axis];
    });
    int left = Build(first, count / 2, depth + 1);
    int right = Build(first + count / 2, count - count / 2, depth + 1);
    _nodes[static_cast<size_t>(index)].left = left;
    _nodes[static_cast<size_t>(index)].right = right;
    return index;
}

// Solves for the hit point as p0 + u * e1 + v * e2, leaving as soon as a weight or the distance is
// out of range. The hit is written only on success.
bool TriangleMesh::HitTri(const Tri& t, Vector3 o, Vector3 d, float maxT, bool backfaces, TriangleHit& hit) const {
    Vector3 p0 = _vertices[static_cast<size_t>(t.a)], p1 = _vertices[static_cast<size_t>(t.b)],
            p2 = _vertices[static_cast<size_t>(t.c)];
    Vector3 e1 = p1 - p0, e2 = p2 - p0;
    Vector3 p = Vector3::Cross(d, e2);
    float det = Vector3::Dot(e1, p);   // positive when the ray meets the front face
    // Scaling the threshold by the lengths makes the parallel test independent of mesh size and
    // ray length: unit edges and a direction of length 2 reject a det up to 2e-8. A zero-length
    // edge or direction gives scale 0 and no hit.
    float scale = e1.magnitude() * e2.magnitude() * d.magnitude();
    if (scale <= 0 || std::fabs(det) <= 1e-8f * scale || (!backfaces && det < 0)) return false;
    float inv = 1.0f / det;
    Vector3 s = o - p0;
    float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) return false;
    Vector3 q = Vector3::Cross(s, e1);
    float v = Vector3::Dot(d, q) * inv;
    if (v < 0 || u + v > 1) return false;
    // Counted in lengths of d: a hit 10 units away with a direction of length 2 gives 5.
    float dist = Vector3::Dot(e2, q) * inv;
    if (dist < 0 || dist > maxT) return false;
    hit.distance = dist;
    hit.triangle = t.index;
    hit.barycentric = Vector3(1 - u - v, u, v);
    hit.normal = Vector3::Cross(e1, e2).normalized();
    const Vector2 &t0 = _uv[static_cast<size_t>(t.a)], &t1 = _uv[static_cast<size_t>(t.b)], &t2 = _uv[static_cast<size_t>(t.c)];
    hit.uv = t0 * (1 - u - v) + t1 * u + t2 * v;
    return true;
}

bool TriangleMesh::Raycast(Vector3 o, Vector3 d, float maxDistance, bool hitBackfaces, TriangleHit& hit) const {
    bool any = false;
    float best = maxDistance;
    auto test = [&](const Tri& t) {
        TriangleHit h;
        // HitTri accepts a distance equal to best, so among exact ties the triangle tested last
        // wins.
        if (HitTri(t, o, d, best, hitBackfaces, h)) {
            best = h.distance;
            hit = h;
            any = true;
        }
    };
    if (_nodes.empty()) {
        for (const Tri& t : _tris) test(t);
        return any;
    }
    Vector3 inv(1.0f / d.x, 1.0f / d.y, 1.0f / d.z);
    // Each inner node pops one entry and pushes two, a net gain of one per level, so a tree
    // limited to MaxDepth fits.
    int stack[2 * MaxDepth + 8];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = _nodes[static_cast<size_t>(stack[--top])];
        if (!HitBox(n.lo, n.hi, o, inv, best)) continue;
        if (n.left < 0) {
            for (int i = n.first; i < n.first + n.count; ++i) test(_tris[static_cast<size_t>(i)]);
        } else {
            // The left child is visited first whatever the ray's direction; the result rests on
            // best, not on the visiting order.
            stack[top++] = n.right;
            stack[top++] = n.left;
        }
    }
    return any;
}

}  // namespace engine
