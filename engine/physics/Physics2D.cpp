/*
 * Runs 2D queries and trigger callbacks over one static State: the shape world and maps from its
 * ids to collider handles. Casts, overlap tests and distances call Sync first, so they see current
 * transforms, then turn the ids the world returns into colliders. Distance tests for overlap and
 * only then searches the outlines for the nearest points. StepTriggers takes the contact changes
 * from the world and tells the listeners on both entities, which may destroy objects while it
 * runs, so it works on handles.
 */
#include "engine/physics/Physics2D.h"
#include <algorithm>
#include <cmath>
#include <map>
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderSync.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/ITriggerHandler2D.h"

namespace engine {
namespace {

struct State {
    Physics2DWorld world;
    std::map<int, Ref<Collider2D>> live;
    // Colliders taken out since the last trigger step, kept so their exits can still be told.
    std::map<int, Ref<Collider2D>> parted;
};

State& S() {
    static State s;
    return s;
}
// Colliders destroyed with the world never ran their exits; their shapes and contacts go too.
const ResetEntry reset{"physics.2d", ResetPhase::Services, [] { S() = State{}; }};

// Looks in live first, then in parted, so an exit event can still name a collider unregistered
// since the last trigger step. An id in neither map gives nullptr.
Collider2D* Resolve(int id) {
    State& s = S();
    if (auto it = s.live.find(id); it != s.live.end()) return it->second.get();
    if (auto it = s.parted.find(id); it != s.parted.end()) return it->second.get();
    return nullptr;
}

using Sync2D = ColliderSync<Collider2D>;

RaycastHit2D WithCollider(RaycastHit2D hit) {
    hit.collider = Resolve(hit.id);
    return hit;
}

// ---- distance between world shapes ----

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = Vector2::Dot(ab, ab);
    // The clamp keeps the result on the segment. For p (3, 4), a (0, 0), b (2, 0), t is 6 / 4 =
    // 1.5, cut to 1, which gives b. A segment of zero length gives a, without dividing by zero.
    float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

struct Segment { Vector2 a, b; };

std::vector<Segment> Outline(const Shape2D& s) {
    std::vector<Segment> out;
    for (const auto& path : s.paths()) {
        int n = static_cast<int>(path.size());
        // The modulo joins the last point to the first on closed paths: three points give three
        // segments when closed and two when open.
        for (int i = 0; i < Geometry2D::EdgeCount(path, s.closed()); ++i)
            out.push_back({path[static_cast<size_t>(i)], path[static_cast<size_t>((i + 1) % n)]});
    }
    return out;
}

// Starts at infinity and keeps the first of equal candidates. A distance still infinite at the end
// means that nothing was offered, which Distance reports as invalid.
struct Nearest {
    float distance = std::numeric_limits<float>::infinity();
    Vector2 a, b;
    void Offer(Vector2 pa, Vector2 pb) {
        float d = Vector2::Distance(pa, pb);
        if (d < distance) { distance = d; a = pa; b = pb; }
    }
};

// Nearest points between the outlines (a circle counts as its centre, its radius taken off later).
Nearest NearestPoints(const Shape2D& x, const Shape2D& y) {
    Nearest n;
    bool xc = x.kind() == Shape2D::Kind::Circle, yc = y.kind() == Shape2D::Kind::Circle;
    if (xc && yc) {
        n.Offer(x.center(), y.center());
    } else if (xc || yc) {
        const Shape2D& circle = xc ? x : y;
        const Shape2D& other = xc ? y : x;
        for (const Segment& s : Outline(other)) {
            Vector2 q = ClosestOnSegment(circle.center(), s.a, s.b);
            // The order matters: the first point belongs to x and the second to y, whichever of
            // them is the circle.
            if (xc) n.Offer(circle.center(), q); else n.Offer(q, circle.center());
        }
    } else {
        auto xs = Outline(x), ys = Outline(y);
        for (const Segment& s : xs)
            for (const Segment& t : ys) {
                // When two segments do not cross, an end of one of them is always among the
                // nearest points, so these four tests are enough. Crossing outlines never get
                // here, because Distance returns early on overlap.
                n.Offer(s.a, ClosestOnSegment(s.a, t.a, t.b));
                n.Offer(s.b, ClosestOnSegment(s.b, t.a, t.b));
                n.Offer(ClosestOnSegment(t.a, s.a, s.b), t.a);
                n.Offer(ClosestOnSegment(t.b, s.a, s.b), t.b);
            }
    }
    // Pull the circle ends out to their rims.
    Vector2 dir = n.b - n.a;
    float len = dir.magnitude();
    // Circles at (0, 0) with radius 1 and (5, 0) with radius 2 start 5 apart. The unit vector is
    // (1, 0), the points move to (1, 0) and (3, 0), and the distance becomes 5 - 1 - 2 = 2.
    Vector2 unit = len > 0 ? dir * (1 / len) : Vector2();
    if (xc) { n.a = n.a + unit * x.radius(); n.distance -= x.radius(); }
    if (yc) { n.b = n.b - unit * y.radius(); n.distance -= y.radius(); }
    return n;
}

// Behaviours of the entity that listen, held by handle: a callback may destroy any of them.
std::vector<std::pair<Ref<Component>, ITriggerHandler2D*>> Listeners(Collider2D* c) {
    // The list is complete before any callback runs, so a callback that adds or removes components
    // does not disturb the loop over them.
    std::vector<std::pair<Ref<Component>, ITriggerHandler2D*>> out;
    if (!c || !c->entity()) return out;
    for (const auto& comp : c->entity()->components())
        if (auto* h = dynamic_cast<ITriggerHandler2D*>(comp.get()))
            if (comp->IsAlive()) out.emplace_back(Ref<Component>(comp.get()), h);
    return out;
}

void Tell(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter) {
    if (!self || !other) return;
    for (auto& [ref, handler] : Listeners(self.get())) {
        // Checked again before each call, since the previous handler may have destroyed this
        // listener or the other collider.
        if (!ref || !other) continue;
        ITriggerHandler2D* h = handler;
        Guard(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", ref.get(), [&] {
            if (enter) h->OnTriggerEnter2D(other.get());
            else h->OnTriggerExit2D(other.get());
        });
    }
}

}  // namespace

Physics2DWorld& Physics2D::world() { return S().world; }

void Physics2D::Register(Collider2D* c) {
    if (!c || c->_id) return;
    State& s = S();
    Sync2D::Mark(c);
    c->_id = s.world.Add(c->LocalShape(), Sync2D::MatrixOf(c), c, c->_syncedLayer, c->_isTrigger);
    s.live[c->_id] = Ref<Collider2D>(c);
}

void Physics2D::Unregister(Collider2D* c) {
    if (!c || !c->_id) return;
    State& s = S();
    s.world.Remove(c->_id);
    if (auto it = s.live.find(c->_id); it != s.live.end()) {
        // The handle moves to parted until the next StepTriggers. Registering the collider again
        // gives it a new id, so the contact under the old id still ends, and one under the new id
        // may begin in the same step.
        s.parted[c->_id] = it->second;
        s.live.erase(it);
    }
    c->_id = 0;
}

void Physics2D::Sync() {
    State& s = S();
    Sync2D::Sync(s.world, s.live);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    Sync();
    RaycastHit2D hit;
    if (!S().world.Raycast(origin, direction, distance, hit, layerMask)) return {};
    return WithCollider(hit);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int32_t layerMask) {
    Sync();
    auto hits = S().world.RaycastAll(origin, direction, distance, layerMask);
    for (RaycastHit2D& h : hits) h = WithCollider(h);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask) {
    Sync();
    int id = S().world.OverlapPoint(point, layerMask);
    // The world returns 0 when no shape holds the point.
    return id ? Resolve(id) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int32_t layerMask) {
    Sync();
    std::vector<Collider2D*> out;
    for (int id : S().world.OverlapPointAll(point, layerMask))
        if (Collider2D* c = Resolve(id)) out.push_back(c);
    return out;
}

bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) {
    if (!a || !b || !a->_id || !b->_id || a == b) return false;
    Sync();
    return S().world.Overlaps(a->_id, b->_id);
}

ColliderDistance2D Physics2D::Distance(const Collider2D* a, const Collider2D* b) {
    ColliderDistance2D d;
    if (!a || !b || !a->_id || !b->_id) return d;
    Sync();
    const Shape2D* x = S().world.WorldShape(a->_id);
    const Shape2D* y = S().world.WorldShape(b->_id);
    if (!x || !y) return d;
    d.isValid = true;
    if (Shape2D::Overlaps(*x, *y)) {
        d.isOverlapped = true;
        return d;
    }
    Nearest n = NearestPoints(*x, *y);
    if (!std::isfinite(n.distance)) {
        d.isValid = false;   // a shape with no outline
        return d;
    }
    // Taking off the radii can round to just below zero.
    d.distance = std::max(0.0f, n.distance);
    d.pointA = n.a;
    d.pointB = n.b;
    return d;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { S().world.IgnoreLayerCollision(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return S().world.GetIgnoreLayerCollision(a, b); }
void Physics2D::SetQueriesHitTriggers(bool on) { S().world.queriesHitTriggers = on; }
bool Physics2D::queriesHitTriggers() { return S().world.queriesHitTriggers; }
int Physics2D::colliderCount() { return static_cast<int>(S().live.size()); }

void Physics2D::StepTriggers() {
    Sync();
    State& s = S();
    // Stay events are not asked for; only changes reach the handlers.
    auto events = s.world.StepTriggers(false);
    struct Pair { Ref<Collider2D> trigger, other; bool enter; };
    std::vector<Pair> pairs;
    for (const TriggerEvent2D& e : events) {
        if (e.phase == TriggerEvent2D::Phase::Stay) continue;
        // Ids become handles here, while parted still holds the colliders that left.
        pairs.push_back({Ref<Collider2D>(Resolve(e.trigger)), Ref<Collider2D>(Resolve(e.other)),
                         e.phase == TriggerEvent2D::Phase::Enter});
    }
    // Cleared before the callbacks, not after: a collider that a callback unregisters goes into
    // parted and must stay there for the next step's exits.
    s.parted.clear();
    for (const Pair& p : pairs) {
        // Shapes of one entity are one body: they never trigger each other.
        if (p.trigger && p.other && p.trigger->entity() == p.other->entity()) continue;
        // The trigger's side hears first. If its handlers destroy either collider, the second Tell
        // does nothing.
        Tell(p.trigger, p.other, p.enter);
        Tell(p.other, p.trigger, p.enter);
    }
}

}  // namespace engine
