/*
 * Holds a shared, read-only triangle mesh and wraps it as the collider's shape; setting arrays
 * builds a mesh, then takes the same path as sharing one.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<Vector2> uv, const std::vector<int>& triangles) {
    SetMesh(std::make_shared<const TriangleMesh>(std::move(vertices), std::move(uv), triangles));
}

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

Collider3D MeshCollider::LocalCollider() const { return Collider3D::Mesh(_mesh); }

}  // namespace engine
