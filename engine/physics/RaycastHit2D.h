// What a 2D ray cast found.
#pragma once
#include "engine/core/Vector.h"

namespace engine {

struct RaycastHit2D {
    Vector2 point;
    /// Faces back along the ray; for a ray that starts inside a shape, the reverse of its direction.
    Vector2 normal;
    float distance = 0;
    /// distance over the length of the cast; 0 for a cast of unbounded length.
    float fraction = 0;
    /// The shape's id in its world (0 for a lone shape) and the owner it was registered with.
    int collider = 0;
    const void* owner = nullptr;
    explicit operator bool() const { return collider != 0 || owner != nullptr; }
};

}  // namespace engine
