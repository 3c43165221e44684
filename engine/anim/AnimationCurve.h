// Keyframes of one value over time, read at any time between them.
#pragma once
#include <algorithm>
#include <type_traits>
#include <vector>
#include "engine/anim/Ease.h"
#include "engine/core/Vector.h"

namespace engine {

/// Keys are kept in time order; a key added at the time of another replaces it. Before the first
/// key the value is the first key's, after the last the last's. Between two keys the value moves
/// along the later key's ease (linear by default); bool values step: each holds until the next key.
template <class T>
class AnimationCurve {
public:
    struct Key {
        float time;
        T value;
        Ease ease;
    };

    void Add(float time, T value, Ease ease = Ease::Linear) {
        auto it = std::lower_bound(_keys.begin(), _keys.end(), time,
                                   [](const Key& k, float t) { return k.time < t; });
        if (it != _keys.end() && it->time == time) *it = Key{time, value, ease};
        else _keys.insert(it, Key{time, value, ease});
    }
    bool empty() const { return _keys.empty(); }
    float endTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }
    const std::vector<Key>& keys() const { return _keys; }

    /// Needs at least one key.
    T Evaluate(float time) const {
        auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
        if (next == _keys.begin()) return _keys.front().value;
        if (next == _keys.end()) return _keys.back().value;
        const Key& a = *(next - 1);
        const Key& b = *next;
        if constexpr (std::is_same_v<T, bool>) {
            return a.value;
        } else {
            float p = Progress(b.ease == Ease::Unset ? Ease::Linear : b.ease, time - a.time, b.time - a.time);
            return a.value + (b.value - a.value) * p;
        }
    }

private:
    static float Progress(Ease ease, float t, float duration) { return engine::Evaluate(ease, t, duration); }
    std::vector<Key> _keys;
};

}  // namespace engine
