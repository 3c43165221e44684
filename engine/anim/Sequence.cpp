/*
 * Plays child tweens and callbacks along one shared timeline. The adding calls fill a list sorted
 * by start time and grow the duration, and are refused once playback has started. From then on
 * ApplyRange splits each step into laps, LocalTime turns lap and position into a time on the list,
 * and Segment moves the items that stretch touches. Callbacks may end the sequence midway, so the
 * loops keep checking _killed and _generation.
 */
#include "engine/anim/Sequence.h"
#include <algorithm>
#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// A frame that spans more laps than this plays only the last ones; nothing visible is lost.
constexpr int MaxLapsPerStep = 64;
}  // namespace

SequencePtr Sequence::Create() {
    auto s = std::make_shared<Sequence>();
    TweenManager::Add(s);
    return s;
}

// Linear lets LocalTime pass position straight through, so children keep their own pace.
Sequence::Sequence() : Tween(0) { _ease = Ease::Linear; }

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::Open() const {
    if (_started || !IsActive()) Log::Warning("Sequence: items can only be added before it starts");
    return !_started && IsActive();
}

bool Sequence::Accepts(const TweenPtr& t) const {
    if (!Open()) return false;
    if (!t || !t->IsActive() || t->_sequenced || t->_started || t.get() == this) {
        Log::Warning("Sequence: only a new tween of its own can be added");
        return false;
    }
    return true;
}

void Sequence::Place(float atTime, TweenPtr t) {
    // The child's delay becomes part of its start. A tween with delay 0.5 placed at 2 starts at
    // 2.5, and _lastPlaced becomes 2.5, so a Join after it starts there too.
    atTime = std::max(0.0f, atTime) + t->_delay;
    t->_delay = t->_elapsedDelay = 0;
    t->_delayDone = true;
    t->_sequenced = true;
    // Segment and RewindChildren skip killed children, so one killed on finishing could not replay
    // on later laps.
    t->_autoKill = false;
    if (t->_loops < 0) {
        Log::Warning("Sequence: a tween inside a sequence cannot loop for ever; it plays once");
        t->_loops = 1;
    }
    _duration = std::max(_duration, atTime + t->Duration(true));
    // Equal starts keep the order added, and Segment relies on the sorting to run items in time
    // order.
    auto at = std::upper_bound(_items.begin(), _items.end(), atTime,
                               [](float time, const Item& item) { return time < item.start; });
    _items.insert(at, Item{atTime, std::move(t), nullptr});
    _lastPlaced = atTime;
}

void Sequence::PlaceCallback(float atTime, TweenCallback f) {
    atTime = std::max(0.0f, atTime);
    _duration = std::max(_duration, atTime);
    auto at = std::upper_bound(_items.begin(), _items.end(), atTime,
                               [](float time, const Item& item) { return time < item.start; });
    _items.insert(at, Item{atTime, nullptr, std::move(f)});
    _lastPlaced = atTime;
}

void Sequence::Shift(float seconds) {
    for (Item& item : _items) item.start += seconds;
    _duration += seconds;
}

SequencePtr Sequence::Append(TweenPtr t) {
    if (Accepts(t)) Place(_duration, std::move(t));
    return Self();
}

SequencePtr Sequence::Prepend(TweenPtr t) {
    if (Accepts(t)) {
        // Shifting comes first: Place zeroes the delay this sum needs, and a later shift would
        // move the new tween too.
        Shift(t->_delay + t->Duration(true));
        Place(0, std::move(t));
    }
    return Self();
}

SequencePtr Sequence::Join(TweenPtr t) {
    if (Accepts(t)) Place(_lastPlaced, std::move(t));
    return Self();
}

SequencePtr Sequence::Insert(float atTime, TweenPtr t) {
    if (Accepts(t)) Place(atTime, std::move(t));
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (Open()) {
        // A Join after an interval starts with the gap: from duration 2, AppendInterval(1) makes
        // Join start at 2 and Append at 3.
        _lastPlaced = _duration;
        _duration += std::max(0.0f, seconds);
    }
    return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (Open()) {
        Shift(std::max(0.0f, seconds));
        _lastPlaced = 0;
    }
    return Self();
}

SequencePtr Sequence::AppendCallback(TweenCallback f) {
    if (Open()) PlaceCallback(_duration, std::move(f));
    return Self();
}

SequencePtr Sequence::InsertCallback(float atTime, TweenCallback f) {
    if (Open()) PlaceCallback(atTime, std::move(f));
    return Self();
}

float Sequence::LocalTime(int loop, float position) const {
    if (_duration <= 0) return 0;
    // Odd yoyo laps run backwards: with duration 4, position 1 on lap 1 is time 3.
    if (_ease == Ease::Linear) return _loopType == LoopType::Yoyo && (loop & 1) ? _duration - position : position;
    return Progress(loop, position) * _duration;
}

void Sequence::Segment(float from, float to, bool includeFrom, Notify notify) {
    unsigned generation = _generation;
    auto interrupted = [&] { return _killed || generation != _generation; };
    bool forward = to >= from;
    size_t n = _items.size();
    for (size_t k = 0; k < n && !interrupted(); ++k) {
        const Item& item = _items[forward ? k : n - 1 - k];
        float start = item.start;
        if (item.callback) {
            // Forward covers (from, to] and backward [to, from), so a yoyo turning at a callback's
            // time fires it once, not once each way.
            bool passed = forward ? (start > from || (includeFrom && start == from)) && start <= to
                                  : start >= to && start < from;
            if (passed && notify == Notify::All) Fire(item.callback);
            continue;
        }
        TweenPtr t = item.tween;   // held: a callback may end this sequence and drop its items
        if (!t || t->_killed) continue;
        float full = t->Duration(true);
        // The clamp finishes a child the step jumped over and, going back, returns to 0 a child
        // that starts after to.
        float local = std::clamp(to - start, 0.0f, full);
        if (forward ? start > to : !t->_started) continue;   // not reached yet
        if (t->_started && t->Elapsed() == local) continue;
        t->GotoTime(local, notify);
    }
}

void Sequence::RewindChildren() {
    // Latest first, so where children share a property the earliest one's start value stays.
    for (size_t k = _items.size(); k-- > 0;) {
        TweenPtr t = _items[k].tween;
        if (t && t->_started && !t->_killed) t->GotoTime(0, Notify::None);
    }
}

bool Sequence::ApplyRange(int prevLoop, float prevPosition, int loop, float position, Notify notify) {
    unsigned generation = _generation;
    auto interrupted = [&] { return _killed || generation != _generation; };
    bool backwards = loop < prevLoop || (loop == prevLoop && position < prevPosition);
    if (backwards && loop != prevLoop) {
        // Only rewinds go back across laps: start over from the top.
        RewindChildren();
        _fresh = true;
        // A full rewind ends here; a partial one replays from 0 up to the target lap and position.
        if (loop == 0 && position == 0) return true;
        prevLoop = 0;
        prevPosition = 0;
    }
    if (loop == prevLoop) {
        float from = LocalTime(prevLoop, prevPosition), to = LocalTime(loop, position);
        Segment(from, to, _fresh, notify);
        // Going back without callbacks (a rewind) leaves those at the playhead due again.
        _fresh = notify != Notify::All && (to < from || (to == from && _fresh));
        return true;
    }
    // Plays out the lap being left, so its remaining callbacks and child end values come before
    // the next lap.
    Segment(LocalTime(prevLoop, prevPosition), LocalTime(prevLoop, _duration), _fresh, notify);
    _fresh = false;
    // Laps before first are skipped, callbacks included: from lap 0 to lap 200, laps 72 to 200 are
    // played.
    int first = std::max(prevLoop + 1, loop - MaxLapsPerStep * 2);
    for (int lap = first; lap <= loop && !interrupted(); ++lap) {
        float end = LocalTime(lap, lap == loop ? position : _duration);
        // A yoyo lap leaves out its starting time, which belongs to the lap before. Other loop
        // types jump back to 0, so children are rewound and callbacks at 0 are due again.
        if (_loopType == LoopType::Yoyo) {
            Segment(LocalTime(lap, 0), end, false, notify);
        } else {
            RewindChildren();
            if (!interrupted()) Segment(0, end, true, notify);
        }
    }
    return true;
}

void Sequence::OnKilled(bool silent) {
    // The list is emptied first, so code run by a child's kill finds no items left here.
    std::vector<Item> items = std::move(_items);
    _items.clear();
    for (Item& item : items)
        if (item.tween) item.tween->DoKill(silent);
}

}  // namespace engine
