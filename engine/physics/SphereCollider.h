// A sphere collider; the radius grows with the largest axis scale of the entity.
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return _radius; }
    /// Negative radii are taken as their magnitude.
    void SetRadius(float radius);

protected:
    Collider3D LocalCollider() const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
