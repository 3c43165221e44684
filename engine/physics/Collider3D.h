// A 3D collision shape in its owner's local space: box, sphere or triangle mesh.
#pragma once
#include <memory>
#include "engine/core/Matrix4x4.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

/// Ray casts take the owner's local-to-world matrix and its inverse and work in world units,
/// scaling included. A ray that starts inside a box or sphere does not hit it; a mesh is hit on
/// its front faces only unless back faces are asked for (so from inside a closed mesh, nothing).
class Collider3D {
public:
    enum class Kind { Box, Sphere, Mesh };

    Collider3D() = default;
    static Collider3D Box(Vector3 center, Vector3 size);
    /// A sphere's radius grows with the largest axis scale, so it stays a sphere.
    static Collider3D Sphere(Vector3 center, float radius);
    /// The mesh is shared, so many colliders can use one.
    static Collider3D Mesh(std::shared_ptr<const TriangleMesh> mesh);

    Kind kind() const { return _kind; }
    Vector3 center() const { return _center; }
    Vector3 size() const { return _size; }
    float radius() const { return _radius; }
    const TriangleMesh* mesh() const { return _mesh.get(); }

    bool Raycast(const Matrix4x4& localToWorld, const Matrix4x4& worldToLocal, const Ray& ray, float maxDistance,
                 RaycastHit& hit, bool hitBackfaces = false) const;

private:
    bool RaycastSphere(const Matrix4x4& localToWorld, const Ray& ray, float maxDistance, RaycastHit& hit) const;

    Kind _kind = Kind::Box;
    Vector3 _center;
    Vector3 _size = Vector3::one();
    float _radius = 0.5f;
    std::shared_ptr<const TriangleMesh> _mesh;
};

}  // namespace engine
