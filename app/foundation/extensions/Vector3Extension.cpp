// app/foundation/extensions/Vector3Extension.cpp
#include "app/foundation/extensions/Vector3Extension.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

namespace Library::Extensions {

engine::Vector3 Vector3Extension::Lerp(engine::Vector3 start, engine::Vector3 end, float alpha, const EasingFunction::Function& easing) {
    // Clamped once for all three axes: an alpha of 1.5 eases each as 1.
    alpha = engine::Mathf::Clamp(alpha, 0.0f, 1.0f);
    return {easing(start.x, end.x, alpha), easing(start.y, end.y, alpha), easing(start.z, end.z, alpha)};
}

engine::Vector3 Vector3Extension::Rotate2D(engine::Vector3 point, engine::Vector2 origin, float degrees) {
    // Only x and y go in: (1, 0, 5) turned 90 degrees about (0, 0) gives about (0, 1, 0).
    engine::Vector2 r = Vector2Extension::Rotate({point.x, point.y}, origin, degrees);
    return {r.x, r.y, 0};
}

engine::Vector3 Vector3Extension::Random(engine::Vector3, engine::Vector3 min, engine::Vector3 max) {
    // A braced list is evaluated left to right, so the draws come in the order x, y, z.
    return {engine::Random::Range(min.x, max.x), engine::Random::Range(min.y, max.y), engine::Random::Range(min.z, max.z)};
}

// Scales each axis in place: (1, 2, 3) by (2, 0, 1) becomes (2, 0, 3).
void Vector3Extension::MultiplyMagnitude(engine::Vector3& v, engine::Vector3 factors) {
    v = {v.x * factors.x, v.y * factors.y, v.z * factors.z};
}

}  // namespace Library::Extensions
