/*
 * Animates one value from a start to an end, with the arithmetic for each type supplied by Motion.
 * The two ends are fixed once, either by DoFrom when the tween is turned into a from-tween or by
 * Startup otherwise, and ApplyRange then computes each value from them instead of from the last
 * one written. Getter and setter calls go through TargetCall, whose failure is passed on as false
 * or remembered in _gone.
 */
#include "engine/anim/ValueTween.h"
#include <cmath>
#include "engine/core/Mathf.h"

namespace engine {
namespace {

// How each kind of value moves: linear values by arithmetic, rotations by composition.
template <class T>
struct Motion {
    static T Lerp(T a, T b, float t) { return a + (b - a) * t; }
    static T Add(T a, T b) { return a + b; }
    // `v` moved on by k steps of start -> end, for incremental loops.
    static T Shift(T v, T start, T end, int k) { return v + (end - start) * static_cast<float>(k); }
};

template <>
struct Motion<Color> {
    // Unclamped, so progress beyond 0..1 carries on past the ends, as the plain arithmetic version
    // does.
    static Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
    static Color Add(Color a, Color b) { return a + b; }
    static Color Shift(Color v, Color start, Color end, int k) { return v + (end - start) * static_cast<float>(k); }
};

template <>
struct Motion<Quaternion> {
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
    // Multiplying on the right applies b in a's own frame; swapping the operands would turn about
    // the parent's axes.
    static Quaternion Add(Quaternion a, Quaternion b) { return (a * b).normalized(); }
    static Quaternion Shift(Quaternion v, Quaternion start, Quaternion end, int k) {
        if (k == 0) return v;
        // The rotation that leads from start to end when applied on the left, which is why the
        // result below is also multiplied on the left of v.
        Quaternion d = (end * Quaternion::Inverse(start)).normalized();
        // A quaternion and its negation are the same rotation; the one with w of at least 0 turns
        // by 180 degrees or less.
        if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
        // Clamped because rounding can push w slightly past 1, where acos gives NaN.
        float half = std::acos(Mathf::Clamp(d.w, -1.0f, 1.0f));
        float s = std::sin(half);
        // Start and end are practically the same rotation, so there is no axis to divide out and
        // no step to add.
        if (s < 1e-6f) return v;
        Vector3 axis(d.x / s, d.y / s, d.z / s);
        // For a 90 degree step, half is 45 degrees, so k = 2 turns v by 180.
        return (Quaternion::AngleAxis(2.0f * half * Mathf::Rad2Deg * static_cast<float>(k), axis) * v).normalized();
    }
};

}  // namespace

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T endValue, float duration)
    : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _given(endValue) {}

template <class T>
TweenPtr ValueTween<T>::From(T value, bool relative) {
    // Once started, the ends are in use, so a late call changes nothing and still returns the
    // tween for chaining.
    if (!Started()) {
        _given = value;
        DoFrom(relative);
    }
    return shared_from_this();
}

template <class T>
void ValueTween<T>::DoFrom(bool relative) {
    T current{};
    if (!Alive() || !_getter || !TargetCall([&] { current = _getter(); })) {
        // Remembered so that Startup refuses to run a tween whose current value could not be read.
        _gone = true;
        return;
    }
    // The value read now becomes the end. With a current value of 10, From(3) runs 3 to 10, and a
    // relative From(3) runs 13 to 10.
    _start = relative ? Motion<T>::Add(current, _given) : _given;
    _end = current;
    _fromSet = true;
    // A from-tween shows its first value at once, not a frame later.
    if (_setter && !TargetCall([&] { _setter(_start); })) _gone = true;
}

template <class T>
bool ValueTween<T>::Startup() {
    if (_gone || !_getter || !_setter) return false;
    // DoFrom has already fixed both ends; reading the getter again would return the start value it
    // has just written.
    if (_fromSet) return true;
    if (!TargetCall([&] { _start = _getter(); })) return false;
    _end = _relative ? Motion<T>::Add(_start, _given) : _given;
    return true;
}

template <class T>
bool ValueTween<T>::ApplyRange(int, float, int loop, float position, Notify) {
    T a = _start, b = _end;
    // Each loop carries on where the last ended: from 0 to 10, loop 2 runs 20 to 30.
    if (_loopType == LoopType::Incremental) {
        a = Motion<T>::Shift(_start, _start, _end, loop);
        b = Motion<T>::Shift(_end, _start, _end, loop);
    }
    float p = Progress(loop, position);
    // The ends are written as they are, not through the interpolation, so they land exactly.
    T value = p == 1.0f ? b : (p == 0.0f ? a : Motion<T>::Lerp(a, b, p));
    return TargetCall([&] { _setter(value); });
}

// The template bodies live in this file, so each type that IsTweenable admits needs its
// instantiation here, matching the extern declarations in the header.
template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Vector4>;
template class ValueTween<Color>;
template class ValueTween<Quaternion>;

}  // namespace engine
