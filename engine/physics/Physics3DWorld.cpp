/*
 * Keeps colliders in one vector and answers ray casts by testing them one after another. New ids
 * only grow and are appended, so the vector stays sorted by id and a lookup can be a binary
 * search; the setters go through that lookup and do nothing for an unknown id. The single-hit cast
 * is the first result of the full, sorted one.
 */
#include "engine/physics/Physics3DWorld.h"
#include <algorithm>
#include "engine/core/Log.h"

namespace engine {

int Physics3DWorld::CheckLayer(int layer) {
    if (layer >= 0 && layer < 32) return layer;
    Log::Warning(Str("Physics3DWorld: layer ", layer, " is outside 0..31; using 0"));
    return 0;
}

Physics3DWorld::Entry* Physics3DWorld::Find(int id) {
    // The returned pointer lasts only until the next Add or Remove, either of which may move
    // entries.
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id, [](const Entry& e, int v) { return e.id < v; });
    return it != _entries.end() && it->id == id ? &*it : nullptr;
}

const Physics3DWorld::Entry* Physics3DWorld::Find(int id) const { return const_cast<Physics3DWorld*>(this)->Find(id); }

int Physics3DWorld::Add(const Collider3D& collider, const Matrix4x4& localToWorld, const void* owner, int layer,
                        bool isTrigger) {
    Entry e;
    e.id = _nextId++;
    e.collider = collider;
    e.toWorld = localToWorld;
    // The inverse is stored so that casts need not compute it; SetTransform has to renew both
    // matrices together.
    e.toLocal = localToWorld.inverse();
    e.owner = owner;
    e.layer = CheckLayer(layer);
    e.trigger = isTrigger;
    _entries.push_back(std::move(e));
    return _entries.back().id;
}

void Physics3DWorld::Remove(int id) {
    std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
}

void Physics3DWorld::SetTransform(int id, const Matrix4x4& m) {
    if (Entry* e = Find(id)) {
        e->toWorld = m;
        e->toLocal = m.inverse();
    }
}

void Physics3DWorld::SetCollider(int id, const Collider3D& c) { if (Entry* e = Find(id)) e->collider = c; }
void Physics3DWorld::SetEnabled(int id, bool enabled) { if (Entry* e = Find(id)) e->enabled = enabled; }
void Physics3DWorld::SetLayer(int id, int layer) { if (Entry* e = Find(id)) e->layer = CheckLayer(layer); }
void Physics3DWorld::SetTrigger(int id, bool isTrigger) { if (Entry* e = Find(id)) e->trigger = isTrigger; }

const void* Physics3DWorld::Owner(int id) const {
    const Entry* e = Find(id);
    return e ? e->owner : nullptr;
}

std::vector<RaycastHit> Physics3DWorld::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) const {
    std::vector<RaycastHit> hits;
    for (const Entry& e : _entries) {
        // Shifted as unsigned so that bit 31 is an ordinary bit: for layer 3, mask 8 gives 8 >> 3
        // & 1 = 1. CheckLayer keeps the shift count within 0..31.
        if (!e.enabled || !(static_cast<uint32_t>(layerMask) >> e.layer & 1u) || (e.trigger && !queriesHitTriggers))
            continue;
        RaycastHit hit;
        if (!e.collider.Raycast(e.toWorld, e.toLocal, ray, maxDistance, hit, queriesHitBackfaces)) continue;
        hit.id = e.id;
        hit.owner = e.owner;
        hits.push_back(hit);
    }
    // Stable, so colliders hit at equal distance stay in id order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics3DWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int32_t layerMask) const {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace engine
