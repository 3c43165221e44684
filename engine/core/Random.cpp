#include "engine/core/Random.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Mathf.h"
#include "engine/core/Reset.h"

namespace engine::Random {
namespace {
// xorshift128: small, fast and the same sequence on every machine.
constexpr uint32_t Start[4] = {123456789u, 362436069u, 521288629u, 88675123u};
uint32_t s[4] = {Start[0], Start[1], Start[2], Start[3]};
uint32_t Next() {
    uint32_t t = s[3];
    uint32_t x = s[0];
    s[3] = s[2]; s[2] = s[1]; s[1] = x;
    t ^= t << 11; t ^= t >> 8;
    return s[0] = t ^ x ^ (x >> 19);
}
const ResetEntry reset{"core.random", ResetPhase::Services, [] { std::copy(Start, Start + 4, s); }};
}  // namespace

void InitState(uint32_t seed) {
    s[0] = seed;
    for (int i = 1; i < 4; ++i) s[i] = s[i - 1] * 1812433253u + 1u;
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
    for (int i = 0; i < 8; ++i) Next();
}

int Range(int first, int second) {
    if (first == second) return first;
    // Bounds in either order draw from the same span: the first bound can come out, the second
    // never does. Reversed bounds (2, -2) give -1 .. 2, not a constant.
    const int64_t lo = first < second ? first : static_cast<int64_t>(second) + 1;
    const uint64_t span = static_cast<uint64_t>(first < second ? static_cast<int64_t>(second) - first
                                                               : static_cast<int64_t>(first) - second);
    return static_cast<int>(lo + static_cast<int64_t>(Next() % span));
}

float value() { return static_cast<float>(Next() & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu); }
float Range(float lo, float hi) { return lo + (hi - lo) * value(); }

Vector2 insideUnitCircle() {
    float a = value() * 2.0f * Mathf::PI, r = std::sqrt(value());
    return {std::cos(a) * r, std::sin(a) * r};
}
Vector3 onUnitSphere() {
    float z = Range(-1.0f, 1.0f), a = value() * 2.0f * Mathf::PI, r = std::sqrt(std::fmax(0.0f, 1 - z * z));
    return {std::cos(a) * r, std::sin(a) * r, z};
}
Vector3 insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace engine::Random
