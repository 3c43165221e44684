// toolkit/controllers/Approach.cpp
#include "toolkit/controllers/Approach.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Mathf.h"

namespace Tervane::Controllers {
namespace {
// Brings any angle into (-180, 180]. fmod keeps the sign of its input, so d lies strictly between
// -360 and 360 and a single correction is enough: 350 becomes -10, -190 becomes 170, and -180
// becomes 180.
float Signed(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
}  // namespace

bool HasAxis(AxisSet set, int axis) {
    // The rows are indexed by the numeric value of AxisSet, so the enum and this table must change
    // together.
    static constexpr bool Table[7][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    const int i = static_cast<int>(set);
    return i >= 0 && i < 7 && axis >= 0 && axis < 3 && Table[i][axis];
}

engine::Vector3 Mask(engine::Vector3 v, AxisSet set) {
    for (int a = 0; a < 3; ++a)
        if (!HasAxis(set, a)) v[a] = 0;
    return v;
}

Step StepToward(engine::Vector3 position, engine::Vector3 target, AxisSet axes, float distance, float stopDistance) {
    Step s;
    s.offset = Mask(target - position, axes);
    const float left = s.offset.magnitude();
    s.position = position + s.offset.normalized() * std::min(distance, left);
    // Uses the distance from before the move. With 0.3 left, a step of 0.5 and a stop distance of
    // 0.2, this call lands on the target but reports false; the next one finds 0 left and reports
    // true.
    s.arrived = left < stopDistance;
    return s;
}

engine::Quaternion TurnToward(engine::Quaternion current, engine::Vector3 direction, float share,
                              const TurnLimits& limits) {
    if (direction.sqrMagnitude() < 1e-12f) return current;
    const engine::Quaternion look = engine::Quaternion::LookRotation(direction);
    engine::Vector3 e = engine::Quaternion::Slerp(current, look, engine::Mathf::Clamp01(share)).eulerAngles();
    for (int a = 0; a < 3; ++a) {
        e[a] = Signed(e[a]);
        // The limits are signed, so the angle has to be as well: within -30 to 30, a reading of
        // 350 stays at -10, where the raw value would be clamped to 30.
        if (limits.clamp) e[a] = engine::Mathf::Clamp(e[a], limits.min[a], limits.max[a]);
    }
    // Angles outside the mask become 0; they are not carried over from current.
    return engine::Quaternion::Euler(Mask(e, limits.axes));
}

}  // namespace Tervane::Controllers
