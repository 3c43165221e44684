#include "engine/physics/Physics.h"
#include <map>
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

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

Matrix4x4 MatrixOf(const Collider* c) {
    Transform* t = c->transform();
    return t ? t->localToWorldMatrix() : Matrix4x4::identity();
}

RaycastHit WithCollider(RaycastHit hit) {
    auto it = S().live.find(hit.id);
    hit.collider = it != S().live.end() ? it->second.get() : nullptr;
    return hit;
}

}  // namespace

Physics3DWorld& Physics::world() { return S().world; }

void Physics::Register(Collider* c) {
    if (!c || c->_id) return;
    State& s = S();
    Transform* t = c->transform();
    c->_syncedVersion = t ? t->version() : 0;
    c->_syncedLayer = c->layer();
    c->_id = s.world.Add(c->LocalCollider(), MatrixOf(c), c, c->_syncedLayer, c->_isTrigger);
    s.live[c->_id] = Ref<Collider>(c);
}

void Physics::Unregister(Collider* c) {
    if (!c || !c->_id) return;
    S().world.Remove(c->_id);
    S().live.erase(c->_id);
    c->_id = 0;
}

void Physics::Sync() {
    State& s = S();
    for (auto it = s.live.begin(); it != s.live.end();) {
        Collider* c = it->second.get();
        if (!c) {
            s.world.Remove(it->first);
            it = s.live.erase(it);
            continue;
        }
        Transform* t = c->transform();
        uint64_t v = t ? t->version() : 0;
        if (v != c->_syncedVersion) {
            c->_syncedVersion = v;
            s.world.SetTransform(c->_id, MatrixOf(c));
        }
        if (c->layer() != c->_syncedLayer) {
            c->_syncedLayer = c->layer();
            s.world.SetLayer(c->_id, c->_syncedLayer);
        }
        ++it;
    }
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
