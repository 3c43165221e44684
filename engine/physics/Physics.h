// The 3D ray casts over the collider components in the scene.
#pragma once
#include <cstdint>
#include <limits>
#include <vector>
#include "engine/physics/Physics3DWorld.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// Main thread only. Every enabled Collider on an active entity is in the casts; transforms and
/// layers are read at the start of each cast. Masks have bit n for layer n; the default leaves out
/// layer 2 ("Ignore Raycast").
class Physics {
public:
    static constexpr int32_t AllLayers = -1;
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The nearest hit within maxDistance; false (and hit untouched) when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int32_t layerMask = DefaultRaycastLayers);
    /// Every collider the ray meets, nearest first, one hit each.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int32_t layerMask = DefaultRaycastLayers);
    /// How many colliders are in the casts.
    static int colliderCount();

    /// The world underneath, for its settings (queriesHitTriggers, queriesHitBackfaces).
    static Physics3DWorld& world();

    // ---- used by Collider ----
    static void Register(Collider* c);
    static void Unregister(Collider* c);
    static void Sync();
};

}  // namespace engine
