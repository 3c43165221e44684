// A Vector3 moved about its start value by an offset curve: the body of punches and shakes.
#pragma once
#include <functional>
#include "engine/anim/Tween.h"
#include "engine/core/Vector.h"

namespace engine {

/// The curve maps progress 0..1 to an offset from the start value. Whatever the curve gives at 1,
/// the last write is the start value itself, so the target always comes back exactly.
class OffsetTween : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;
    using Curve = std::function<Vector3(float progress)>;

    OffsetTween(Getter getter, Setter setter, Curve curve, float duration);
    Vector3 StartValue() const { return _start; }

protected:
    bool Startup() override;
    bool ApplyRange(int prevLoop, float prevPosition, int loop, float position, Notify notify) override;

private:
    Getter _getter;
    Setter _setter;
    Curve _curve;
    Vector3 _start;
};

}  // namespace engine
