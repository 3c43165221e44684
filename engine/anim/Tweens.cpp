/*
 * Builds punches and shakes as curves that map progress 0..1 to an offset, and hands each to an
 * OffsetTween that Offset registers with the TweenManager. Both size their curve from vibrato
 * times duration through Swings and reach a zero offset at progress 1. A delayed call is instead a
 * sequence holding nothing but an interval.
 */
#include "engine/anim/Tweens.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "engine/anim/OffsetTween.h"
#include "engine/anim/Sequence.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

namespace engine::Tweens {
namespace {

// Whole number of swings for the entire duration: vibrato 10 over 0.5 s gives 5. The floor `least`
// covers very short or zero durations.
int Swings(int vibrato, float duration, int least) {
    return std::max(least, Mathf::RoundToInt(static_cast<float>(vibrato) * duration));
}

TweenPtr Offset(std::function<Vector3()> getter, std::function<void(Vector3)> setter, OffsetTween::Curve curve,
                float duration) {
    auto t = std::make_shared<OffsetTween>(std::move(getter), std::move(setter), std::move(curve), duration);
    TweenManager::Add(t);
    return t;
}

}  // namespace

TweenPtr Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
               int vibrato, float elasticity) {
    // A whole number of half sine waves, at least one, since zero would make the punch flat.
    float halfSwings = static_cast<float>(Swings(vibrato, duration, 1));
    elasticity = Mathf::Clamp01(elasticity);
    auto curve = [=](float p) {
        // With 5 half swings, p = 0.1 is the first peak, at 0.9 of punch; p = 0.3 is the first
        // swing back, at -0.7 times elasticity.
        float wave = std::sin(Mathf::PI * halfSwings * p);
        if (wave < 0) wave *= elasticity;
        return punch * (wave * (1 - p));
    };
    return Offset(std::move(getter), std::move(setter), curve, duration);
}

TweenPtr Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 strength, float duration,
               int vibrato, float randomness, bool fadeOut) {
    // At least 2, because both end points stay zero and a single jolt would leave no point between
    // them to move.
    int jolts = Swings(vibrato, duration, 2);
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    // Offsets at evenly spaced moments, still at both ends; the value moves straight between them.
    std::vector<Vector3> points(static_cast<size_t>(jolts) + 1);
    Vector3 dir = Random::onUnitSphere();
    for (int i = 1; i < jolts; ++i) {
        Vector3 axis = Random::onUnitSphere();
        // Starts from the reverse of the last direction and turns it by a random angle, so
        // randomness 0 flips straight back and forth. The number and order of random draws here
        // decide what a seeded run produces.
        dir = (Quaternion::AngleAxis(Random::Range(-randomness, randomness), axis) * -dir).normalized();
        // With 5 jolts the inner points shrink through 0.8, 0.6, 0.4 and 0.2 of strength.
        float size = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(jolts) : 1.0f;
        points[static_cast<size_t>(i)] = Vector3::Scale(dir, strength) * size;
    }
    auto curve = [points = std::move(points), jolts](float p) {
        float x = p * static_cast<float>(jolts);
        // At p = 1 with 5 jolts, x is 5 but i is held at 4, so the blend lands on points[5] and
        // does not read beyond it.
        int i = std::clamp(static_cast<int>(x), 0, jolts - 1);
        return Vector3::LerpUnclamped(points[static_cast<size_t>(i)], points[static_cast<size_t>(i) + 1],
                                      x - static_cast<float>(i));
    };
    return Offset(std::move(getter), std::move(setter), std::move(curve), duration);
}

TweenPtr Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float strength, float duration,
               int vibrato, float randomness, bool fadeOut) {
    return Shake(std::move(getter), std::move(setter), Vector3(strength, strength, strength), duration, vibrato,
                 randomness, fadeOut);
}

// The callback hangs on the sequence's completion, so the interval alone sets when it runs.
TweenPtr DelayedCall(float delay, TweenCallback f, bool ignoreTimeScale) {
    auto s = Sequence::Create();
    s->AppendInterval(delay);
    return s->OnComplete(std::move(f))->SetUpdate(ignoreTimeScale);
}

}  // namespace engine::Tweens
