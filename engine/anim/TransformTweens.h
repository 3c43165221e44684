// Tweens of an entity's Transform: moves, scales, rotations, punches and shakes.
//
// Each tween takes the transform as its target, so TweenManager::Kill(transform) ends them all,
// and holds it by a weak handle: once the entity or transform is destroyed the tween stops
// writing and dies quietly (OnKill runs, OnComplete does not, nothing is logged). A null
// transform gives an already-dead tween that never writes. Like every tween, they start at the
// next TweenManager update and read their start values then.
#pragma once
#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"

namespace engine::Tweens {

/// How a rotation gets to its end angles: the shortest way (at most half a turn per axis), or
/// through the angles themselves, so an end of (0, 0, 720) spins twice.
enum class RotateMode { Fast, FastBeyond360 };

TweenPtr Move(Transform* t, Vector3 endValue, float duration);
TweenPtr MoveX(Transform* t, float endValue, float duration);
TweenPtr MoveY(Transform* t, float endValue, float duration);
TweenPtr LocalMove(Transform* t, Vector3 endValue, float duration);
TweenPtr LocalMoveX(Transform* t, float endValue, float duration);
TweenPtr LocalMoveY(Transform* t, float endValue, float duration);

/// Local scale.
TweenPtr Scale(Transform* t, Vector3 endValue, float duration);
TweenPtr Scale(Transform* t, float endValue, float duration);

/// Euler angles in degrees, in world or local space.
TweenPtr Rotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr LocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);

/// Punches and shakes of the local scale and the local position; they end exactly where they
/// started. See Tweens::Punch and Tweens::Shake for the parameters.
TweenPtr PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// A punch of the local euler angles, in degrees.
TweenPtr PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr ShakeScale(Transform* t, Vector3 strength, float duration, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
TweenPtr ShakeScale(Transform* t, float strength, float duration, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
TweenPtr ShakePosition(Transform* t, Vector3 strength, float duration, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenPtr ShakePosition(Transform* t, float strength, float duration, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);

}  // namespace engine::Tweens
