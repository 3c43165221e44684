// toolkit/controllers/Approach.h
// The stepping and turning rules the follow camera and the point-and-click mover share.
#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace Tervane::Controllers {

/// Axis sets for movement and for rotation: masking a vector by one zeroes the components outside it.
enum class AxisSet { X = 0, Y = 1, Z = 2, XY = 3, XZ = 4, YZ = 5, XYZ = 6 };

bool HasAxis(AxisSet set, int axis);
engine::Vector3 Mask(engine::Vector3 v, AxisSet set);

struct Step {
    /// Target minus position before the move, masked.
    engine::Vector3 offset;
    /// The position after the move.
    engine::Vector3 position;
    /// The masked offset before the move was below the stop distance.
    bool arrived = false;
};
/// One constant-speed step of `distance` units toward target on the masked axes. The step is cut
/// to what is left, so the mover lands on the point rather than hopping across it for ever.
Step StepToward(engine::Vector3 position, engine::Vector3 target, AxisSet axes, float distance, float stopDistance);

struct TurnLimits {
    AxisSet axes = AxisSet::X;
    bool clamp = false;
    /// Degrees, signed (-180 to 180).
    engine::Vector3 min, max;
};
/// One turning step from current toward looking along direction (world up), by the fraction
/// share (clamped to 1); the Euler angles are read signed before the limits and the axis mask.
/// A zero direction leaves current as it is: there is no way to face along it.
engine::Quaternion TurnToward(engine::Quaternion current, engine::Vector3 direction, float share,
                              const TurnLimits& limits);

}  // namespace Tervane::Controllers
