// app/foundation/extensions/Collider2DExtension.h
#pragma once
#include "engine/physics/Collider2D.h"

namespace Library::Extensions {

class Collider2DExtension {
public:
    /// The source's shape (box size, polygon points or circle radius) and its offset; the
    /// destination is meant to be of the same kind, else only the offset is copied.
    static void CopyFrom(engine::Collider2D* destination, const engine::Collider2D* source);
    /// Overlap in the x-y plane: depth never keeps two colliders apart.
    static bool IsOverlapping(const engine::Collider2D* self, const engine::Collider2D* other);
};

}  // namespace Library::Extensions
