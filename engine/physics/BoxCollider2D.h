// A box collider: a rectangle of size around the offset, turning with the entity.
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return _size; }
    /// Negative sizes are taken as their magnitude.
    void SetSize(Vector2 size);

protected:
    Shape2D LocalShape() const override;

private:
    Vector2 _size = Vector2::one();
};

}  // namespace engine
