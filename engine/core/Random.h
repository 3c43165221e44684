// The engine's random source. The headless host seeds it with a fixed value.
#pragma once
#include <cstdint>
#include "engine/core/Vector.h"

namespace engine::Random {

void InitState(uint32_t seed);
/// Integer in [minInclusive, maxExclusive); returns min when max <= min.
int Range(int minInclusive, int maxExclusive);
/// Float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
/// Float in [0, 1].
float value();
Vector2 insideUnitCircle();
Vector3 insideUnitSphere();
Vector3 onUnitSphere();

}  // namespace engine::Random
