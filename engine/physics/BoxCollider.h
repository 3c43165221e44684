// A box collider: an axis-aligned box in the entity's space, turning and scaling with it.
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size() const { return _size; }
    /// Negative sizes are taken as their magnitude.
    void SetSize(Vector3 size);

protected:
    Collider3D LocalCollider() const override;

private:
    Vector3 _size = Vector3::one();
};

}  // namespace engine
