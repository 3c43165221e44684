// A clip of keyframed properties on an entity and its children, with events at set times.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector.h"

namespace engine {

class Transform;

/// Each track names its target by a path of child names from the animated entity ("" for the
/// entity itself, "arm/hand" for a grandchild). Position, scale and rotation (euler degrees, so
/// keys past 360 spin) are local values. Alpha goes to the animator's alpha setter, since what
/// alpha means depends on the renderer. Active switches the target entity on and off; switching
/// off the animated entity itself stops its animator. Properties with no keys are left alone.
class AnimationClip {
public:
    using Event = std::function<void()>;
    using Resolver = std::function<Transform*(const std::string& path)>;
    using AlphaSetter = std::function<void(Transform* target, float alpha)>;

    AnimationClip() = default;
    explicit AnimationClip(std::string name_, bool loop_ = false) : name(std::move(name_)), loop(loop_) {}

    std::string name;
    /// A looping clip starts over at its end; one that does not holds its last values.
    bool loop = false;

    AnimationClip& AddPosition(float time, Vector3 value, Ease ease = Ease::Linear, const std::string& path = {});
    AnimationClip& AddScale(float time, Vector3 value, Ease ease = Ease::Linear, const std::string& path = {});
    AnimationClip& AddRotation(float time, Vector3 euler, Ease ease = Ease::Linear, const std::string& path = {});
    AnimationClip& AddAlpha(float time, float alpha, Ease ease = Ease::Linear, const std::string& path = {});
    AnimationClip& AddActive(float time, bool active, const std::string& path = {});
    /// Runs f when playback passes time (once per loop for a looping clip).
    AnimationClip& AddEvent(float time, Event f);

    /// The last key or event time, unless set.
    float length() const;
    void SetLength(float seconds);

    /// Writes every keyed property at time (seconds into the clip, already wrapped or clamped).
    /// Targets the resolver cannot find are skipped.
    void Sample(float time, const Resolver& resolve, const AlphaSetter& alpha) const;
    /// The events in the clip-time window (from, to], or [from, to] when includeFrom, in time order.
    std::vector<const Event*> EventsIn(float from, float to, bool includeFrom) const;

private:
    struct Track {
        std::string path;
        AnimationCurve<Vector3> position, scale, rotation;
        AnimationCurve<float> alpha;
        AnimationCurve<bool> active;
    };
    struct TimedEvent {
        float time;
        Event f;
    };
    Track& TrackFor(const std::string& path);

    std::vector<Track> _tracks;
    std::vector<TimedEvent> _events;   // time order, ties in the order added
    float _length = -1;
};

}  // namespace engine
