// A tween of one value read through a getter and written through a setter.
#pragma once
#include <functional>
#include <type_traits>
#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

template <class T>
inline constexpr bool IsTweenable = std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Color> ||
    std::is_same_v<T, Quaternion>;

/// Values move in a straight line (quaternions along the shortest arc). For a quaternion a relative
/// end value is a rotation applied after the start, in the target's own frame (start * end).
template <class T>
class ValueTween : public Tween {
    static_assert(IsTweenable<T>, "tweens animate float, Vector2, Vector3, Vector4, Color or Quaternion");

public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration);

    using Tween::From;
    /// Starts from `value` instead: the target jumps there now and tweens to where it was.
    TweenPtr From(T value, bool relative = false);
    T StartValue() const { return _start; }
    T EndValue() const { return _end; }

protected:
    bool Startup() override;
    bool ApplyRange(int prevLoop, float prevPosition, int loop, float position, Notify notify) override;
    void DoFrom(bool relative) override;

private:
    void SetFrom(T value, bool relative);

    Getter _getter;
    Setter _setter;
    T _given;
    T _start{}, _end{};
    bool _fromSet = false;
    bool _gone = false;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vector2>;
extern template class ValueTween<Vector3>;
extern template class ValueTween<Vector4>;
extern template class ValueTween<Color>;
extern template class ValueTween<Quaternion>;

}  // namespace engine
