// The ways to make a tween: "to" tweens of a value behind a getter and a setter, punches, shakes
// and delayed calls. Each is handed to the TweenManager and starts at its next update.
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include "engine/anim/TweenManager.h"
#include "engine/anim/ValueTween.h"

namespace engine::Tweens {

/// Tweens the value behind getter and setter to endValue over duration seconds. The type comes
/// from endValue: float, Vector2, Vector3, Vector4, Color or Quaternion (slerped).
template <class T>
std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                  std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    static_assert(IsTweenable<T>, "tweens animate float, Vector2, Vector3, Vector4, Color or Quaternion");
    auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
    TweenManager::Add(t);
    return t;
}

/// Swings the value towards start + punch and back like a struck spring, dying away to end
/// exactly on the start. vibrato: swings per second; elasticity 0..1: how far each swing back
/// goes past the start (0 never passes it, 1 as far as the swing out).
TweenPtr Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
               float duration, int vibrato = 10, float elasticity = 1);

/// Jolts the value to random offsets up to strength on each axis, ending exactly on the start.
/// vibrato: jolts per second; randomness 0..180: how far in degrees each jolt may turn from
/// straight back against the one before; fadeOut shrinks them towards the end. The offsets come
/// from engine::Random when the shake is made, so a seeded run repeats.
TweenPtr Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 strength,
               float duration, int vibrato = 10, float randomness = 90, bool fadeOut = true);
TweenPtr Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float strength,
               float duration, int vibrato = 10, float randomness = 90, bool fadeOut = true);

/// Runs f once after delay seconds, on unscaled time unless told otherwise.
TweenPtr DelayedCall(float delay, TweenCallback f, bool ignoreTimeScale = true);

}  // namespace engine::Tweens
