/*
 * Reads the start value once at startup, then writes that value plus the curve's offset, so
 * offsets never pile up from step to step.
 */
#include "engine/anim/OffsetTween.h"

namespace engine {

OffsetTween::OffsetTween(Getter getter, Setter setter, Curve curve, float duration)
    : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _curve(std::move(curve)) {}

bool OffsetTween::Startup() {
    return _getter && _setter && _curve && TargetCall([&] { _start = _getter(); });
}

bool OffsetTween::ApplyRange(int, float, int loop, float position, Notify) {
    float p = Progress(loop, position);
    Vector3 value = _start;
    // At 0 and 1 the curve isn't called at all.
    if (p > 0 && p < 1) value = _start + _curve(p);
    return TargetCall([&] { _setter(value); });
}

}  // namespace engine
