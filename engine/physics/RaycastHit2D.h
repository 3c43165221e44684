// What a 2D ray cast found.
#pragma once
#include "engine/core/Vector.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Vector2 point;
    /// Faces back along the ray; for a ray that starts inside a shape, the reverse of its direction.
    Vector2 normal;
    float distance = 0;
    /// distance over the length of the cast; 0 for a cast of unbounded length.
    float fraction = 0;
    /// The shape's id in its world (0 for a lone shape) and the owner it was registered with.
    int id = 0;
    const void* owner = nullptr;
    /// The collider component hit, for casts through Physics2D (nullptr for a bare world). Valid
    /// for this frame; keep a Ref to hold on to it longer.
    Collider2D* collider = nullptr;
    explicit operator bool() const { return id != 0 || owner != nullptr; }
};

}  // namespace engine
