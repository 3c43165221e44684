// A circle collider; the radius grows with the larger axis scale of the entity, so it stays round.
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    /// Negative radii are taken as their magnitude.
    void SetRadius(float radius);

protected:
    Shape2D LocalShape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
