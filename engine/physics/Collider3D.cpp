/*
 * Casts rays against a box, sphere or mesh and fills in a world-space hit. Raycast hands spheres
 * to RaycastSphere, which works in world space; for the other kinds it takes the ray into local
 * space, tests it there and brings the normal back.
 */
#include "engine/physics/Collider3D.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Mathf.h"

namespace engine {
namespace {
// Normals go through the inverse transpose, so they stay square to surfaces under uneven scale.
Vector3 NormalToWorld(const Matrix4x4& worldToLocal, Vector3 n) {
    // Reading m by columns instead of rows applies the transpose without building it.
    const Matrix4x4& m = worldToLocal;
    return Vector3(m(0, 0) * n.x + m(1, 0) * n.y + m(2, 0) * n.z, m(0, 1) * n.x + m(1, 1) * n.y + m(2, 1) * n.z,
                   m(0, 2) * n.x + m(1, 2) * n.y + m(2, 2) * n.z)
        .normalized();
}
}  // namespace

Collider3D Collider3D::Box(Vector3 center, Vector3 size) {
    Collider3D c;
    c._kind = Kind::Box;
    c._center = center;
    c._size = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z));
    return c;
}

Collider3D Collider3D::Sphere(Vector3 center, float radius) {
    Collider3D c;
    c._kind = Kind::Sphere;
    c._center = center;
    c._radius = std::fabs(radius);
    return c;
}

Collider3D Collider3D::Mesh(std::shared_ptr<const TriangleMesh> mesh) {
    Collider3D c;
    c._kind = Kind::Mesh;
    c._mesh = std::move(mesh);
    return c;
}

bool Collider3D::RaycastSphere(const Matrix4x4& m, const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 center = m.MultiplyPoint3x4(_center);
    float scale = std::max({m.MultiplyVector(Vector3::right()).magnitude(), m.MultiplyVector(Vector3::up()).magnitude(),
                            m.MultiplyVector(Vector3::forward()).magnitude()});
    float r = _radius * scale;
    Vector3 oc = ray.origin - center;
    // Solves t*t + 2*b*t + c = 0, which holds only for a direction of length 1. From 5 units away,
    // straight at a sphere of radius 1: b = -5, c = 24, disc = 1, so t = 4.
    float b = Vector3::Dot(oc, ray.direction), c = oc.sqrMagnitude() - r * r;
    // An origin exactly on the surface gives c = 0 and counts as inside.
    if (c <= 0) return false;   // starts inside
    float disc = b * b - c;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - center).normalized();
    return true;
}

bool Collider3D::Raycast(const Matrix4x4& localToWorld, const Matrix4x4& worldToLocal, const Ray& ray, float maxDistance,
                         RaycastHit& hit, bool hitBackfaces) const {
    if (ray.direction == Vector3() || maxDistance < 0) return false;
    // These are reset before the shape is tested, so a miss changes them too.
    hit.triangleIndex = -1;
    hit.barycentricCoordinate = Vector3();
    hit.textureCoord = Vector2();
    if (_kind == Kind::Sphere) return RaycastSphere(localToWorld, ray, maxDistance, hit);
    // Into local space without normalizing the direction, so distances stay in world units.
    Vector3 o = worldToLocal.MultiplyPoint3x4(ray.origin);
    // Since o + d * t is the local image of the world point at t, a local t can be compared with
    // maxDistance as it is, whatever the scale.
    Vector3 d = worldToLocal.MultiplyVector(ray.direction);
    if (_kind == Kind::Mesh) {
        TriangleHit th;
        if (!_mesh || !_mesh->Raycast(o, d, maxDistance, hitBackfaces, th)) return false;
        Vector3 n = th.normal;
        if (Vector3::Dot(n, d) > 0) n = -n;   // a back face hit faces the ray too
        hit.distance = th.distance;
        hit.point = ray.GetPoint(th.distance);
        hit.normal = NormalToWorld(worldToLocal, n);
        hit.triangleIndex = th.triangle;
        hit.barycentricCoordinate = th.barycentric;
        hit.textureCoord = th.uv;
        return true;
    }
    Vector3 lo = _center - _size * 0.5f, hi = _center + _size * 0.5f;
    // The ray is inside the box where its spans between the three pairs of faces overlap; tNear is
    // the latest entry so far, tFar the earliest exit.
    float tNear = -Mathf::Infinity, tFar = Mathf::Infinity;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, and dividing by d[i] would give
        // infinities or NaN; it misses unless it already runs between them.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        // With faces at -1 and 1, o = -3 and d = 1, a = 2 and b = 4: entry through the low face,
        // normal -1 on this axis.
        float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        float enterSign = -1;   // entering through the low face
        if (a > b) {
            std::swap(a, b);
            enterSign = 1;
        }
        if (a > tNear) {
            tNear = a;
            axis = i;
            sign = enterSign;
        }
        tFar = std::min(tFar, b);
        if (tNear > tFar) return false;
    }
    // A negative tNear also covers a box wholly behind the origin.
    if (axis < 0 || tNear < 0 || tNear > maxDistance) return false;   // starts inside, or too far
    Vector3 n;
    n[axis] = sign;
    hit.distance = tNear;
    hit.point = ray.GetPoint(tNear);
    hit.normal = NormalToWorld(worldToLocal, n);
    return true;
}

}  // namespace engine
