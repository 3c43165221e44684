/*
 * Turns begin, move, end and cancel events into a list of touches in which a finger shows one
 * phase per frame. The events all go through Apply, which changes the finger's entry at once or
 * puts the event in _waiting when the current phase still has to be seen. NewFrame clears away
 * finished touches, resets the others and then replays the waiting events in order, so it has to
 * run before the events of the frame it opens.
 */
#include "engine/input/TouchTracker.h"
#include <algorithm>

namespace engine {
namespace {
bool Over(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

void TouchTracker::NewFrame(float now) {
    _now = now;
    // Ended entries go before the replay: a waiting Begin for the same id then finds no entry and
    // starts a new touch.
    std::erase_if(_entries, [](const Entry& e) { return e.transient || Over(e.touch.phase); });
    for (Entry& e : _entries) {
        // Deltas are measured from here, so moves within a frame add up: from x 10 to 14 and then
        // to 20 gives 10, not 6.
        e.frameStart = e.touch.position;
        e.touch.deltaPosition = {};
        e.touch.phase = TouchPhase::Stationary;
    }
    // Apply may queue events again while this loop runs, so it walks its own list. _waiting must
    // start empty, or each replayed event would just queue again behind itself.
    std::vector<Op> ops = std::move(_waiting);
    _waiting.clear();
    for (const Op& op : ops) Apply(op);
}

void TouchTracker::Begin(int id, Vector2 p) { Apply({OpKind::Begin, id, p, true}); }
void TouchTracker::Move(int id, Vector2 p) { Apply({OpKind::Move, id, p, true}); }
void TouchTracker::End(int id, Vector2 p) { Apply({OpKind::End, id, p, true}); }
void TouchTracker::End(int id) { Apply({OpKind::End, id, {}, false}); }
void TouchTracker::Cancel(int id) { Apply({OpKind::Cancel, id, {}, false}); }

void TouchTracker::Apply(const Op& op) {
    if (Waiting(op.id)) {  // keep this finger's order
        _waiting.push_back(op);
        return;
    }
    Entry* e = FindEntry(op.id);
    switch (op.kind) {
    case OpKind::Begin:
        if (e && Over(e->touch.phase)) {
            // For Begin, End, Begin in one frame, frame 1 shows Began, frame 2 Ended and frame 3
            // the second Began.
            _waiting.push_back(op);
        } else if (e) {
            Apply({OpKind::Move, op.id, op.p, true});
        } else {
            Entry n;
            n.touch = {op.id, op.p, {}, TouchPhase::Began, TapCountFor(op.p)};
            n.frameStart = op.p;
            // Worked out before the entry is added, so it does not count itself.
            n.first = !FirstFingerDown();
            _entries.push_back(n);
        }
        break;
    case OpKind::Move:
        if (!e || Over(e->touch.phase)) break;
        e->touch.position = op.p;
        if (e->touch.phase == TouchPhase::Began) {
            e->frameStart = op.p;  // a finger reports no motion on the frame it goes down
            break;
        }
        e->touch.deltaPosition = op.p - e->frameStart;
        // A finger that comes back to its frame start reads Stationary again.
        e->touch.phase = e->touch.deltaPosition == Vector2() ? TouchPhase::Stationary : TouchPhase::Moved;
        break;
    case OpKind::End:
    case OpKind::Cancel:
        if (!e || Over(e->touch.phase)) break;
        if (e->touch.phase == TouchPhase::Began) {
            _waiting.push_back(op);
            break;
        }
        if (op.hasPosition) {
            e->touch.position = op.p;
            e->touch.deltaPosition = op.p - e->frameStart;
        }
        if (op.kind == OpKind::Cancel) {
            e->touch.phase = TouchPhase::Canceled;
        } else {
            e->touch.phase = TouchPhase::Ended;
            // A cancelled touch never gets here, so it leaves the last tap as it was.
            _lastTapTime = _now;
            _lastTapPosition = e->touch.position;
            _lastTapCount = e->touch.tapCount;
        }
        break;
    }
}

void TouchTracker::AddTransient(int id, Vector2 p, Vector2 delta) {
    Entry n;
    n.touch = {id, p, delta, TouchPhase::Moved, 1};
    n.frameStart = p - delta;
    n.first = !FirstFingerDown();
    n.transient = true;
    _entries.push_back(n);
}

bool TouchTracker::IsDown(int id) const {
    const Touch* t = Find(id);
    return t && !Over(t->phase);
}

const Touch* TouchTracker::Find(int id) const {
    for (const Entry& e : _entries)
        if (e.touch.fingerId == id) return &e.touch;
    return nullptr;
}

std::vector<Touch> TouchTracker::Touches(bool firstOnly) const {
    std::vector<Touch> out;
    for (const Entry& e : _entries)
        if (!firstOnly || e.first) out.push_back(e.touch);
    return out;
}

std::vector<int> TouchTracker::DownIds() const {
    std::vector<int> ids;
    for (const Entry& e : _entries)
        if (!e.transient && !Over(e.touch.phase)) ids.push_back(e.touch.fingerId);
    // A finger whose new Begin still waits counts as down, even if its listed touch has ended.
    for (const Op& op : _waiting)
        if (op.kind == OpKind::Begin && std::find(ids.begin(), ids.end(), op.id) == ids.end()) ids.push_back(op.id);
    return ids;
}

void TouchTracker::Reset() { *this = TouchTracker(); }

bool TouchTracker::Waiting(int id) const {
    return std::any_of(_waiting.begin(), _waiting.end(), [id](const Op& op) { return op.id == id; });
}

TouchTracker::Entry* TouchTracker::FindEntry(int id) {
    for (Entry& e : _entries)
        if (e.touch.fingerId == id) return &e;
    return nullptr;
}

bool TouchTracker::FirstFingerDown() const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [](const Entry& e) { return e.first && !Over(e.touch.phase); });
}

int TouchTracker::TapCountFor(Vector2 p) const {
    // Both limits are inclusive, and time runs from the frame in which the last touch showed
    // Ended.
    bool again = _now - _lastTapTime <= MultiTapSeconds && Vector2::Distance(p, _lastTapPosition) <= MultiTapPixels;
    return again ? _lastTapCount + 1 : 1;
}

}  // namespace engine
