// The 3D query layer: registered colliders and ray casts against them.
#pragma once
#include <cstdint>
#include <vector>
#include "engine/core/Matrix4x4.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

/// Colliders are registered in an owner's local space with its local-to-world matrix, on a layer
/// 0..31, and are found only while enabled. Ids start at 1 and are never reused. RaycastAll is
/// nearest first (one hit per collider); queries take a layer mask (bit n for layer n).
class Physics3DWorld {
public:
    static constexpr int32_t AllLayers = -1;

    bool queriesHitTriggers = true;
    bool queriesHitBackfaces = false;

    int Add(const Collider3D& collider, const Matrix4x4& localToWorld, const void* owner, int layer = 0,
            bool isTrigger = false);
    void Remove(int id);
    bool Contains(int id) const { return Find(id) != nullptr; }
    void SetTransform(int id, const Matrix4x4& localToWorld);
    void SetCollider(int id, const Collider3D& collider);
    void SetEnabled(int id, bool enabled);
    void SetLayer(int id, int layer);
    void SetTrigger(int id, bool isTrigger);
    const void* Owner(int id) const;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int32_t layerMask = AllLayers) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask = AllLayers) const;

private:
    struct Entry {
        int id = 0;
        Collider3D collider;
        Matrix4x4 toWorld, toLocal;
        const void* owner = nullptr;
        int layer = 0;
        bool trigger = false;
        bool enabled = true;
    };
    Entry* Find(int id);
    const Entry* Find(int id) const;
    static int CheckLayer(int layer);

    std::vector<Entry> _entries;   // by id
    int _nextId = 1;
};

}  // namespace engine
