// A timeline of tweens, intervals and callbacks that plays as one tween.
#pragma once
#include <memory>
#include <vector>
#include "engine/anim/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

/// Build it before it first updates; items added later are refused with a warning. A tween placed
/// in a sequence is removed from the TweenManager and owned here; set it up (ease, loops, delay,
/// callbacks) before adding it. Its delay shifts its place; its callbacks still run.
/// Times are seconds from the start of the sequence. Children start when the sequence reaches
/// them, and read their start values then. Items that start at the same time play in the order
/// they were added, so the last one added wins a shared property. Callbacks run when the playhead
/// passes their time, in either direction (a yoyo runs them on the way back too).
/// A Restart loop puts every child back to its start before the next lap.
class Sequence : public Tween {
public:
    /// A new, empty sequence, handed to the TweenManager.
    static SequencePtr Create();
    Sequence();

    /// At the end.
    SequencePtr Append(TweenPtr tween);
    /// At the start, moving everything else later by its length.
    SequencePtr Prepend(TweenPtr tween);
    /// At the same time as the item added last.
    SequencePtr Join(TweenPtr tween);
    SequencePtr Insert(float atTime, TweenPtr tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(TweenCallback f);
    SequencePtr InsertCallback(float atTime, TweenCallback f);

protected:
    bool Startup() override { return true; }
    bool ApplyRange(int prevLoop, float prevPosition, int loop, float position, Notify notify) override;
    void OnKilled(bool silent) override;

private:
    struct Item {
        float start = 0;
        TweenPtr tween;
        TweenCallback callback;
    };

    SequencePtr Self();
    bool Open() const;
    bool Accepts(const TweenPtr& tween) const;
    void Place(float atTime, TweenPtr tween);
    void PlaceCallback(float atTime, TweenCallback f);
    void Shift(float seconds);
    /// Moves the playhead from one time to another within a lap.
    void Segment(float from, float to, bool includeFrom, Notify notify);
    void RewindChildren();
    float LocalTime(int loop, float position) const;

    std::vector<Item> _items;   // by start time; equal starts in the order added
    float _lastPlaced = 0;
    bool _fresh = true;         // items at the playhead's time are still to run
};

}  // namespace engine
