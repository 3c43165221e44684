// app/foundation/extensions/Vector2Extension.cpp
#include "app/foundation/extensions/Vector2Extension.h"
#include <cmath>
#include "engine/core/Mathf.h"

namespace Library::Extensions {
namespace { constexpr float DegToRad = 0.017453292f; }

// Returned by value: a shared scratch vector would gain nothing and break reentrant callers.
engine::Vector2 Vector2Extension::Lerp(engine::Vector2 start, engine::Vector2 end, float alpha, const EasingFunction::Function& easing) {
    alpha = engine::Mathf::Clamp(alpha, 0.0f, 1.0f);
    return {easing(start.x, end.x, alpha), easing(start.y, end.y, alpha)};
}

engine::Vector2 Vector2Extension::Rotate(engine::Vector2 point, engine::Vector2 origin, float degrees) {
    float t = degrees * DegToRad;
    float dx = point.x - origin.x, dy = point.y - origin.y;
    float c = std::cos(t), s = std::sin(t);
    return {origin.x + dx * c - dy * s, origin.y + dx * s + dy * c};
}

}  // namespace Library::Extensions
