// The engine's random source. The headless host seeds it with a fixed value.
#pragma once
#include <cstdint>
#include "engine/core/Vector.h"

namespace engine::Random {

void InitState(uint32_t seed);
/// Integer between the bounds, the first included and the second not: [first, second) when first
/// is the smaller, (second, first] when the bounds come reversed; first when they are equal.
int Range(int first, int second);
/// Float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
/// Float in [0, 1].
float value();
Vector2 insideUnitCircle();
Vector3 insideUnitSphere();
Vector3 onUnitSphere();

}  // namespace engine::Random
