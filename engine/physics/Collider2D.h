// Base of the 2D collider components: a shape on the entity, found by Physics2D queries.
#pragma once
#include <cstdint>
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/physics/Shape2D.h"

namespace engine {

/// The shape is made in the entity's local space, moved by offset, and follows the entity's
/// Transform (its x, y part) and layer. It is in the queries from OnEnabled to OnDisabled, so a
/// disabled collider, one on an inactive entity and a destroyed one are never found. Changes of the
/// transform, layer or fields show in the next query.
class Collider2D : public Behaviour {
public:
    Collider2D() = default;

    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    /// A trigger reports contacts to ITriggerHandler2D behaviours instead of blocking anything.
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    int layer() const;

    /// World-space bounding box; empty (all zero) while the collider is not in the queries.
    Rect bounds() const;
    /// Whether the world point lies inside this collider (never for an edge collider).
    bool OverlapPoint(Vector2 point) const;
    /// The shape in world space, as the queries see it.
    Shape2D WorldShape() const;
    /// Whether this collider is in the queries now.
    bool registered() const { return _id != 0; }

protected:

    /// The shape in the entity's local space, offset included.
    virtual Shape2D LocalShape() const = 0;
    /// Subtypes call it when a field of their shape changed.
    void ShapeChanged();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Physics2D;
    friend class ParticleColliders2D;
    template <class> friend struct ColliderSync;
    Vector2 _offset;
    bool _isTrigger = false;
    Fresh<int> _id{0};
    Fresh<uint64_t> _syncedVersion{0};
    Fresh<int> _syncedLayer{0};
};

}  // namespace engine
