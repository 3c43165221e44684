// What a 3D ray cast found.
#pragma once
#include "engine/core/Vector.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vector3 point;
    /// The surface normal in world space, of unit length; for a mesh, the face's own normal.
    Vector3 normal;
    float distance = 0;
    /// Mesh hits only (-1 and zero otherwise): the triangle (index into the triangle list / 3),
    /// where in it (weights of its three corners) and the interpolated texture coordinate.
    int triangleIndex = -1;
    Vector3 barycentricCoordinate;
    Vector2 textureCoord;
    /// The collider's id in its world (0 for a lone collider) and its owner.
    int id = 0;
    const void* owner = nullptr;
    /// The collider component hit, for casts through Physics (nullptr for a bare world). Valid for
    /// this frame; keep a Ref to hold on to it longer.
    Collider* collider = nullptr;
};

}  // namespace engine
