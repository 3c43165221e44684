// A triangle mesh collider: ray casts give the triangle hit and its texture coordinate.
#pragma once
#include <memory>
#include <vector>
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

/// The mesh is in the entity's local space (center is not applied to it). Casts hit front faces
/// only, unless Physics::world().queriesHitBackfaces is set. With no mesh nothing is hit.
class MeshCollider : public Collider {
public:
    /// Copies the arrays: triangles are index triples into vertices, uv is per vertex.
    void SetMesh(std::vector<Vector3> vertices, std::vector<Vector2> uv, const std::vector<int>& triangles);
    /// Shares a mesh already built, so many colliders can use one.
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
    /// Any mesh type with vertices(), uv() and triangles() arrays, such as a render mesh.
    template <class M>
    void SetMeshFrom(const M& mesh) { SetMesh(mesh.vertices(), mesh.uv(), mesh.triangles()); }
    const std::shared_ptr<const TriangleMesh>& sharedMesh() const { return _mesh; }

protected:
    Collider3D LocalCollider() const override;

private:
    std::shared_ptr<const TriangleMesh> _mesh;
};

}  // namespace engine
