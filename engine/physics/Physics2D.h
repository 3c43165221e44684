// The 2D queries over the collider components in the scene, and their trigger contacts.
#pragma once
#include <cstdint>
#include <limits>
#include <vector>
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

/// How far apart two colliders are, and the nearest points of each.
struct ColliderDistance2D {
    /// False when either collider is not in the queries.
    bool isValid = false;
    /// 0 when they overlap (the points then say nothing).
    float distance = 0;
    bool isOverlapped = false;
    Vector2 pointA, pointB;
};

/// Main thread only. Every enabled Collider2D on an active entity is in the queries. Transforms
/// and layers are read at the start of each query, so a collider moved this frame is found where it
/// is now. Order rules are those of Physics2DWorld: casts nearest first, point overlaps by lowest
/// world z. Masks have bit n for layer n; the default leaves out layer 2 ("Ignore Raycast").
class Physics2D {
public:
    static constexpr int32_t AllLayers = -1;
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// A hit that reads false when nothing was found.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int32_t layerMask = DefaultRaycastLayers);
    /// The collider containing point (edge colliders never do), or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = DefaultRaycastLayers);
    /// Whether the two colliders touch now (both must be in the queries).
    static bool IsTouching(const Collider2D* a, const Collider2D* b);
    static ColliderDistance2D Distance(const Collider2D* a, const Collider2D* b);

    /// Layers that ignore each other raise no trigger contacts.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Whether casts and overlaps find trigger colliders (true by default).
    static void SetQueriesHitTriggers(bool on);
    static bool queriesHitTriggers();

    /// Reports trigger contacts that began or ended since the last call to the ITriggerHandler2D
    /// behaviours of both entities. physics::Install runs it every fixed step.
    static void StepTriggers();
    /// How many colliders are in the queries.
    static int colliderCount();

    // ---- used by Collider2D ----
    static Physics2DWorld& world();
    static void Register(Collider2D* c);
    static void Unregister(Collider2D* c);
    /// Pushes changed transforms and layers into the world and drops colliders freed without
    /// their hooks running.
    static void Sync();
};

}  // namespace engine
