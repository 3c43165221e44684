/*
 * Stores shapes with their matrix, owner, layer and flags, and answers casts, overlaps and trigger
 * steps by going through all entries in turn. Each entry keeps a local shape and a world copy,
 * rebuilt whenever the shape or matrix changes, so queries never transform anything. Entries stay
 * sorted by id, which Find relies on. StepTriggers also keeps the contacts of the last call, to
 * tell new ones from old.
 */
#include "engine/physics/Physics2DWorld.h"
#include <algorithm>
#include "engine/core/Log.h"

namespace engine {

int Physics2DWorld::CheckLayer(int layer) {
    if (layer >= 0 && layer < 32) return layer;
    Log::Warning(Str("Physics2DWorld: layer ", layer, " is outside 0..31; using 0"));
    return 0;
}

Physics2DWorld::Entry* Physics2DWorld::Find(int id) {
    // A binary search, so _entries must be in rising id order. Add appends growing ids and
    // erase_if keeps the order of what remains.
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id, [](const Entry& e, int v) { return e.id < v; });
    return it != _entries.end() && it->id == id ? &*it : nullptr;
}

const Physics2DWorld::Entry* Physics2DWorld::Find(int id) const {
    // The other Find only reads, so one search serves both forms.
    return const_cast<Physics2DWorld*>(this)->Find(id);
}

int Physics2DWorld::Add(const Shape2D& localShape, const Matrix4x4& localToWorld, const void* owner, int layer,
                        bool isTrigger) {
    Entry e;
    // Taken from a rising counter, so a removed entry's id does not come back for a later one.
    e.id = _nextId++;
    e.local = localShape;
    e.world = localShape.Transformed(localToWorld);
    e.matrix = localToWorld;
    e.owner = owner;
    e.layer = CheckLayer(layer);
    e.trigger = isTrigger;
    _entries.push_back(std::move(e));
    return _entries.back().id;
}

void Physics2DWorld::Remove(int id) {
    std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
}

void Physics2DWorld::SetTransform(int id, const Matrix4x4& m) {
    if (Entry* e = Find(id)) {
        e->matrix = m;
        e->world = e->local.Transformed(m);
    }
}

void Physics2DWorld::SetShape(int id, const Shape2D& localShape) {
    if (Entry* e = Find(id)) {
        e->local = localShape;
        // Uses the matrix stored by Add or SetTransform, so the caller need not pass it again.
        e->world = localShape.Transformed(e->matrix);
    }
}

void Physics2DWorld::SetEnabled(int id, bool enabled) { if (Entry* e = Find(id)) e->enabled = enabled; }
void Physics2DWorld::SetLayer(int id, int layer) { if (Entry* e = Find(id)) e->layer = CheckLayer(layer); }
void Physics2DWorld::SetTrigger(int id, bool isTrigger) { if (Entry* e = Find(id)) e->trigger = isTrigger; }

// The pointer leads into _entries, so do not keep it across Add or Remove. An unknown id gives
// nullptr.
const Shape2D* Physics2DWorld::WorldShape(int id) const {
    const Entry* e = Find(id);
    return e ? &e->world : nullptr;
}

const void* Physics2DWorld::Owner(int id) const {
    const Entry* e = Find(id);
    return e ? e->owner : nullptr;
}

bool Physics2DWorld::Queryable(const Entry& e, int32_t mask) const {
    // The mask is shifted as unsigned, and CheckLayer keeps the layer in 0..31, so the shift is
    // always defined. With mask ~(1 << 2), an entry on layer 2 reads bit 0 and is left out, while
    // layer 3 reads 1.
    return e.enabled && (static_cast<uint32_t>(mask) >> e.layer & 1u) && (queriesHitTriggers || !e.trigger);
}

std::vector<RaycastHit2D> Physics2DWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                     int32_t layerMask) const {
    std::vector<RaycastHit2D> hits;
    for (const Entry& e : _entries) {
        RaycastHit2D hit;
        if (!Queryable(e, layerMask) || !e.world.Raycast(origin, direction, distance, hit, queriesStartInColliders))
            continue;
        hit.id = e.id;
        hit.owner = e.owner;
        hits.push_back(hit);
    }
    // Stable, so hits at equal distance stay in the order they were registered.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics2DWorld::Raycast(Vector2 origin, Vector2 direction, float distance, RaycastHit2D& hit,
                             int32_t layerMask) const {
    // Costs as much as RaycastAll, since every hit is gathered and sorted to find the first.
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<int> Physics2DWorld::ByDepth(std::vector<const Entry*> found) const {
    // Element (2, 3) is the world z of the matrix. Shapes at equal z stay in registration order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Entry* a, const Entry* b) { return a->matrix(2, 3) < b->matrix(2, 3); });
    std::vector<int> ids;
    for (const Entry* e : found) ids.push_back(e->id);
    return ids;
}

std::vector<int> Physics2DWorld::OverlapPointAll(Vector2 p, int32_t layerMask) const {
    std::vector<const Entry*> found;
    for (const Entry& e : _entries)
        if (Queryable(e, layerMask) && e.world.OverlapPoint(p)) found.push_back(&e);
    return ByDepth(std::move(found));
}

int Physics2DWorld::OverlapPoint(Vector2 p, int32_t layerMask) const {
    auto ids = OverlapPointAll(p, layerMask);
    return ids.empty() ? 0 : ids.front();
}

std::vector<int> Physics2DWorld::OverlapShapeAll(const Shape2D& worldShape, int32_t layerMask) const {
    std::vector<const Entry*> found;
    for (const Entry& e : _entries)
        if (Queryable(e, layerMask) && Shape2D::Overlaps(worldShape, e.world)) found.push_back(&e);
    return ByDepth(std::move(found));
}

bool Physics2DWorld::Overlaps(int a, int b) const {
    // Looks at the shapes alone: enabled, layer and trigger flags play no part. An unknown id
    // gives false.
    const Entry *ea = Find(a), *eb = Find(b);
    return ea && eb && Shape2D::Overlaps(ea->world, eb->world);
}

void Physics2DWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    a = CheckLayer(a);
    b = CheckLayer(b);
    uint32_t bitA = 1u << a, bitB = 1u << b;
    // Both rows are written so that the order of the layers never matters: ignoring 1 and 3 sets
    // bit 3 in row 1 and bit 1 in row 3.
    _ignore[a] = ignore ? _ignore[a] | bitB : _ignore[a] & ~bitB;
    _ignore[b] = ignore ? _ignore[b] | bitA : _ignore[b] & ~bitA;
}

bool Physics2DWorld::GetIgnoreLayerCollision(int a, int b) const {
    // A layer out of range gives false here, whereas IgnoreLayerCollision warns and uses 0.
    return a >= 0 && a < 32 && b >= 0 && b < 32 && (_ignore[a] >> b & 1u);
}

// Finds every overlap afresh and compares it with _contacts, at a cost of triggers times entries.
// Exits are reported before enters and stays.
std::vector<TriggerEvent2D> Physics2DWorld::StepTriggers(bool reportStay) {
    std::map<std::pair<int, int>, Contact> now;
    for (const Entry& t : _entries) {
        if (!t.enabled || !t.trigger) continue;
        for (const Entry& o : _entries) {
            // A pair of triggers is counted once, under the one registered first.
            if (&o == &t || !o.enabled || (o.trigger && o.id < t.id)) continue;
            if (GetIgnoreLayerCollision(t.layer, o.layer) || !Shape2D::Overlaps(t.world, o.world)) continue;
            // The owners are stored with the contact, so an exit can name them after the entry is
            // removed.
            now[{t.id, o.id}] = Contact{t.owner, o.owner};
        }
    }
    std::vector<TriggerEvent2D> events;
    auto report = [&](TriggerEvent2D::Phase phase, const std::pair<int, int>& key, const Contact& c) {
        events.push_back(TriggerEvent2D{phase, key.first, key.second, c.triggerOwner, c.otherOwner});
    };
    for (auto& [key, c] : _contacts)
        if (!now.count(key)) report(TriggerEvent2D::Phase::Exit, key, c);
    for (auto& [key, c] : now) {
        bool known = _contacts.count(key) > 0;
        if (!known) report(TriggerEvent2D::Phase::Enter, key, c);
        else if (reportStay) report(TriggerEvent2D::Phase::Stay, key, c);
    }
    // Replaced only after both loops, which compare against the previous step's contacts.
    _contacts = std::move(now);
    return events;
}

}  // namespace engine
