// Base of the 3D collider components: a shape on the entity, found by Physics ray casts.
#pragma once
#include <cstdint>
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider3D.h"

namespace engine {

/// The shape is made in the entity's local space around center and follows the entity's
/// Transform (scale included) and layer. It is in the casts from OnEnabled to OnDisabled, so a
/// disabled collider, one on an inactive entity and a destroyed one are never hit.
class Collider : public Behaviour {
public:
    Collider() = default;

    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    int layer() const;
    /// Whether this collider is in the casts now.
    bool registered() const { return _id != 0; }

protected:

    virtual Collider3D LocalCollider() const = 0;
    /// Subtypes call it when a field of their shape changed.
    void ShapeChanged();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Physics;
    template <class> friend struct ColliderSync;
    Vector3 _center;
    bool _isTrigger = false;
    Fresh<int> _id{0};
    Fresh<uint64_t> _syncedVersion{0};
    Fresh<int> _syncedLayer{0};
};

}  // namespace engine
