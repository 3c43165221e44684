// The list of fingers on the screen, one phase per finger per frame.
#pragma once
#include <vector>
#include "engine/input/Touch.h"

namespace engine {

/// A finger that goes down and up inside one frame still reports Began, then Ended on the next
/// frame: a touch has one phase per frame, and a reader that waits for Began must see it. Any
/// change that cannot show this frame (an end after a begin, a begin after an end) waits for the
/// next frame, and so does everything queued after it for that finger.
class TouchTracker {
public:
    /// A new touch starting this soon and this near the last tap counts as the next tap.
    static constexpr float MultiTapSeconds = 0.5f;
    static constexpr float MultiTapPixels = 40.0f;

    /// Drops touches that ended, makes the rest Stationary and replays what waited.
    void NewFrame(float now);
    /// A begin for a finger already down is a move.
    void Begin(int id, Vector2 p);
    /// Ignored for a finger that is not down.
    void Move(int id, Vector2 p);
    void End(int id, Vector2 p);
    /// Ends at the finger's current position.
    void End(int id);
    void Cancel(int id);
    /// A finger that shows this frame only, in phase Moved, with no Began or Ended (the wheel's pinch).
    void AddTransient(int id, Vector2 p, Vector2 delta);

    /// Down and not ending this frame.
    bool IsDown(int id) const;
    /// The finger's touch, whatever its phase; nullptr when it is not listed.
    const Touch* Find(int id) const;
    /// No touch listed and nothing waiting.
    bool Empty() const { return _entries.empty() && _waiting.empty(); }
    /// Touches in the order they began. With firstOnly, only fingers that went down while no other
    /// such finger was down: the first finger of each gesture.
    std::vector<Touch> Touches(bool firstOnly) const;
    /// Ids of the fingers down, for releasing them all.
    std::vector<int> DownIds() const;
    void Reset();

private:
    enum class OpKind { Begin, Move, End, Cancel };
    struct Op {
        OpKind kind;
        int id;
        Vector2 p;
        bool hasPosition;
    };
    struct Entry {
        Touch touch;
        Vector2 frameStart;
        bool first = false;
        bool transient = false;
    };

    void Apply(const Op& op);
    bool Waiting(int id) const;
    Entry* FindEntry(int id);
    bool FirstFingerDown() const;
    int TapCountFor(Vector2 p) const;

    std::vector<Entry> _entries;
    std::vector<Op> _waiting;
    float _now = 0;
    float _lastTapTime = -1e9f;
    Vector2 _lastTapPosition;
    int _lastTapCount = 0;
};

}  // namespace engine
