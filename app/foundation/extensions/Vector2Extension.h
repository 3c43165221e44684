// app/foundation/extensions/Vector2Extension.h
#pragma once
#include <functional>
#include "engine/core/Vector.h"

namespace Library::EasingFunction {
/// Given a start, an end and a progress, the eased value.
using Function = std::function<float(float start, float end, float value)>;
}  // namespace Library::EasingFunction

namespace Library::Extensions {

class Vector2Extension {
public:
    static engine::Vector2 SetX(engine::Vector2 v, float x) { v.x = x; return v; }
    static engine::Vector2 SetY(engine::Vector2 v, float y) { v.y = y; return v; }
    static engine::Vector2 SetXY(engine::Vector2, float x, float y) { return {x, y}; }
    /// alpha is clamped to 0..1 before easing each axis.
    static engine::Vector2 Lerp(engine::Vector2 start, engine::Vector2 end, float alpha, const EasingFunction::Function& easing);
    /// Counter-clockwise about origin.
    static engine::Vector2 Rotate(engine::Vector2 point, engine::Vector2 origin, float degrees);
};

}  // namespace Library::Extensions
