/*
 * Answers 3D ray casts from one static State: a world of shapes and a map from its ids to collider
 * handles. A cast runs Sync, asks the world, then fills in hit.collider from the map. Colliders
 * enter through Register and leave through Unregister, and a nonzero _id marks one that is in.
 */
#include "engine/physics/Physics.h"
#include <map>
#include "engine/core/Reset.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSync.h"

namespace engine {
namespace {

struct State {
    Physics3DWorld world;
    std::map<int, Ref<Collider>> live;
};

State& S() {
    static State s;
    return s;
}
// World and map are replaced together, so live keeps no id of the old world.
const ResetEntry reset{"physics.3d", ResetPhase::Services, [] { S() = State{}; }};

using Sync3D = ColliderSync<Collider>;

RaycastHit WithCollider(RaycastHit hit) {
    // An id that is not in live gives a null collider.
    auto it = S().live.find(hit.id);
    hit.collider = it != S().live.end() ? it->second.get() : nullptr;
    return hit;
}

}  // namespace

Physics3DWorld& Physics::world() { return S().world; }

void Physics::Register(Collider* c) {
    if (!c || c->_id) return;
    State& s = S();
    // Mark comes before Add, which is passed _syncedLayer.
    Sync3D::Mark(c);
    c->_id = s.world.Add(c->LocalCollider(), Sync3D::MatrixOf(c), c, c->_syncedLayer, c->_isTrigger);
    s.live[c->_id] = Ref<Collider>(c);
}

void Physics::Unregister(Collider* c) {
    if (!c || !c->_id) return;
    S().world.Remove(c->_id);
    S().live.erase(c->_id);
    // Zeroed last, since both removals need the id; a second call then stops at the guard.
    c->_id = 0;
}

void Physics::Sync() {
    State& s = S();
    Sync3D::Sync(s.world, s.live);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    Sync();
    RaycastHit found;
    if (!S().world.Raycast(ray, maxDistance, found, layerMask)) return false;
    hit = WithCollider(found);
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) {
    Sync();
    auto hits = S().world.RaycastAll(ray, maxDistance, layerMask);
    for (RaycastHit& h : hits) h = WithCollider(h);
    return hits;
}

int Physics::colliderCount() { return static_cast<int>(S().live.size()); }

}  // namespace engine
