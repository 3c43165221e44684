// The 2D query layer: registered shapes, ray casts, point and shape overlaps, trigger contacts.
#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>
#include "engine/core/Matrix4x4.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Shape2D.h"

namespace engine {

struct TriggerEvent2D {
    enum class Phase { Enter, Stay, Exit };
    Phase phase = Phase::Enter;
    /// The trigger shape (of two triggers, the one registered first) and the shape it touched.
    int trigger = 0, other = 0;
    /// Owners as they were registered; after a removal they may name something already gone.
    const void* triggerOwner = nullptr;
    const void* otherOwner = nullptr;
};

/// Shapes are registered in an owner's local space with its local-to-world matrix, on a layer
/// 0..31, and are found only while enabled. Ids start at 1 and are never reused.
/// Order rules: RaycastAll is nearest first; OverlapPoint gives the shape whose matrix puts it at
/// the lowest z (ties: registered first), OverlapPointAll the same order. Queries take a layer
/// mask (bit n for layer n).
class Physics2DWorld {
public:
    static constexpr int32_t AllLayers = -1;

    /// Whether casts and overlaps find trigger shapes.
    bool queriesHitTriggers = true;
    /// Whether a ray that starts inside a shape hits it at once (distance 0).
    bool queriesStartInColliders = true;

    int Add(const Shape2D& localShape, const Matrix4x4& localToWorld, const void* owner, int layer = 0,
            bool isTrigger = false);
    void Remove(int id);
    bool Contains(int id) const { return Find(id) != nullptr; }
    void SetTransform(int id, const Matrix4x4& localToWorld);
    void SetShape(int id, const Shape2D& localShape);
    void SetEnabled(int id, bool enabled);
    void SetLayer(int id, int layer);
    void SetTrigger(int id, bool isTrigger);
    /// The shape in world space; nullptr for an unknown id.
    const Shape2D* WorldShape(int id) const;
    const void* Owner(int id) const;

    bool Raycast(Vector2 origin, Vector2 direction, float distance, RaycastHit2D& hit, int32_t layerMask = AllLayers) const;
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                         int32_t layerMask = AllLayers) const;
    /// The id of the shape containing p, 0 for none.
    int OverlapPoint(Vector2 p, int32_t layerMask = AllLayers) const;
    std::vector<int> OverlapPointAll(Vector2 p, int32_t layerMask = AllLayers) const;
    /// Ids of the shapes overlapping a shape given in world space, in the OverlapPoint order.
    std::vector<int> OverlapShapeAll(const Shape2D& worldShape, int32_t layerMask = AllLayers) const;
    bool Overlaps(int a, int b) const;

    /// Layers that ignore each other raise no trigger contacts. All layers meet by default.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    /// Compares every enabled trigger with the enabled shapes it may meet and reports what
    /// changed since the last step: Enter once when a pair starts touching, Exit once when it stops
    /// (a shape disabled or removed stops touching), Stay in between when asked.
    std::vector<TriggerEvent2D> StepTriggers(bool reportStay = false);

private:
    struct Entry {
        int id = 0;
        Shape2D local, world;
        Matrix4x4 matrix;
        const void* owner = nullptr;
        int layer = 0;
        bool trigger = false;
        bool enabled = true;
    };
    struct Contact { const void* triggerOwner; const void* otherOwner; };

    Entry* Find(int id);
    const Entry* Find(int id) const;
    bool Queryable(const Entry& e, int32_t mask) const;
    std::vector<int> ByDepth(std::vector<const Entry*> found) const;
    static int CheckLayer(int layer);

    std::vector<Entry> _entries;   // by id
    int _nextId = 1;
    uint32_t _ignore[32] = {};
    std::map<std::pair<int, int>, Contact> _contacts;   // (trigger, other)
};

}  // namespace engine
