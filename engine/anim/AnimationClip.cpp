/*
 * Stores keyframes per target path and writes them to transforms at a given time. The Add calls
 * build one track per path and return the clip so they chain; Sample evaluates the tracks, while
 * EventsIn only picks out callbacks and leaves running them to the caller. The clip keeps no
 * playhead, so one clip time always evaluates to the same values.
 */
#include "engine/anim/AnimationClip.h"
#include <algorithm>
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

namespace engine {

// Finds the path's track or appends an empty one. The reference holds only until another path is
// added, since push_back can move the vector; callers use it at once.
AnimationClip::Track& AnimationClip::TrackFor(const std::string& path) {
    for (Track& t : _tracks)
        if (t.path == path) return t;
    _tracks.push_back(Track{path, {}, {}, {}, {}, {}});
    return _tracks.back();
}

AnimationClip& AnimationClip::AddPosition(float time, Vector3 value, Ease ease, const std::string& path) {
    TrackFor(path).position.Add(time, value, ease);
    return *this;
}

AnimationClip& AnimationClip::AddScale(float time, Vector3 value, Ease ease, const std::string& path) {
    TrackFor(path).scale.Add(time, value, ease);
    return *this;
}

AnimationClip& AnimationClip::AddRotation(float time, Vector3 euler, Ease ease, const std::string& path) {
    TrackFor(path).rotation.Add(time, euler, ease);
    return *this;
}

AnimationClip& AnimationClip::AddAlpha(float time, float alpha, Ease ease, const std::string& path) {
    TrackFor(path).alpha.Add(time, alpha, ease);
    return *this;
}

AnimationClip& AnimationClip::AddActive(float time, bool active, const std::string& path) {
    TrackFor(path).active.Add(time, active);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, Event f) {
    // upper_bound lands after events of equal time, so ties stay in the order added, and the
    // sorting lets length() take back() as the latest event.
    auto it = std::upper_bound(_events.begin(), _events.end(), time,
                               [](float t, const TimedEvent& e) { return t < e.time; });
    _events.insert(it, TimedEvent{time, std::move(f)});
    return *this;
}

float AnimationClip::length() const {
    // A negative _length means unset, so SetLength(0) really gives a zero-length clip.
    if (_length >= 0) return _length;
    float end = 0;
    for (const Track& t : _tracks)
        end = std::max({end, t.position.endTime(), t.scale.endTime(), t.rotation.endTime(), t.alpha.endTime(),
                        t.active.endTime()});
    if (!_events.empty()) end = std::max(end, _events.back().time);
    return end;
}

void AnimationClip::SetLength(float seconds) { _length = std::max(0.0f, seconds); }

void AnimationClip::Sample(float time, const Resolver& resolve, const AlphaSetter& alpha) const {
    for (const Track& track : _tracks) {
        Transform* t = resolve ? resolve(track.path) : nullptr;
        if (!t) continue;
        // Activation first, so a target switched on shows the pose of this very sample.
        if (!track.active.empty()) t->entity()->SetActive(track.active.Evaluate(time));
        if (!track.position.empty()) t->SetLocalPosition(track.position.Evaluate(time));
        if (!track.rotation.empty()) t->SetLocalEulerAngles(track.rotation.Evaluate(time));
        if (!track.scale.empty()) t->SetLocalScale(track.scale.Evaluate(time));
        if (!track.alpha.empty() && alpha) alpha(t, track.alpha.Evaluate(time));
    }
}

// The pointers aim into _events, so a later AddEvent can leave them dangling. With windows (0, 1]
// and (1, 2], an event at 1 is returned once, by the first.
std::vector<const AnimationClip::Event*> AnimationClip::EventsIn(float from, float to, bool includeFrom) const {
    std::vector<const Event*> out;
    for (const TimedEvent& e : _events)
        if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to && e.f) out.push_back(&e.f);
    return out;
}

}  // namespace engine
