/*
 * Turns time and duration into progress by normalizing once and dispatching on the ease. Evaluate
 * settles both ends itself, so the curve helpers deal only with times between them. Many Out
 * curves are the In curve turned about the midpoint, 1 - in(1 - x), and the InOut curves join two
 * half-size pieces at 0.5. Back and elastic results can leave the range 0 to 1 on the way.
 */
#include "engine/anim/Ease.h"
#include <cmath>
#include "engine/core/Mathf.h"

namespace engine {
namespace {

constexpr float HalfPi = Mathf::PI * 0.5f;
constexpr float TwoPi = Mathf::PI * 2.0f;

// Four parabolas whose edges meet at 1. As k is d squared, the first reaches k * (1/d)^2 = 1 at x
// = 1/d. The second extends 0.5/d each side of its lowest point, so it peaks at 0.25 + 0.75 = 1.
float OutBounce(float x) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (x < 1.0f / d) return k * x * x;
    if (x < 2.0f / d) { x -= 1.5f / d; return k * x * x + 0.75f; }
    if (x < 2.5f / d) { x -= 2.25f / d; return k * x * x + 0.9375f; }
    x -= 2.625f / d;
    return k * x * x + 0.984375f;
}

// x is normalized time in (0, 1); d the real duration, which the period is measured against.
float Elastic(Ease ease, float x, float d, float amplitude, float period) {
    if (period == 0) period = d * (ease == Ease::InOutElastic ? 0.45f : 0.3f);
    float s;
    if (amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        // The shift makes wave(0) equal -1 / amplitude, which cancels the amplitude where the
        // decay factor is 1: In reaches 1, Out starts from 0 and the InOut halves join at 0.5.
        // asin needs an argument of at most 1, hence the floor on amplitude; at exactly 1 both
        // branches give period / 4.
        s = period / TwoPi * std::asin(1 / amplitude);
    }
    auto wave = [&](float u) { return std::sin((u * d - s) * TwoPi / period); };
    switch (ease) {
        case Ease::InElastic: {
            float u = x - 1;
            return -(amplitude * std::pow(2.0f, 10 * u) * wave(u));
        }
        case Ease::OutElastic: return amplitude * std::pow(2.0f, -10 * x) * wave(x) + 1;
        default: {
            float u = x * 2 - 1;
            if (u < 0) return -0.5f * (amplitude * std::pow(2.0f, 10 * u) * wave(u));
            return amplitude * std::pow(2.0f, -10 * u) * wave(u) * 0.5f + 1;
        }
    }
}

float Back(Ease ease, float x, float s) {
    switch (ease) {
        // Negative while x < s / (s + 1): with s = 1.70158, x = 0.5 gives about -0.088.
        case Ease::InBack: return x * x * ((s + 1) * x - s);
        case Ease::OutBack: { float u = x - 1; return u * u * ((s + 1) * u + s) + 1; }
        default: {
            s *= 1.525f;
            float u = x * 2;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
    }
}

// Polynomial eases of the given power.
float Power(float x, int n, int kind) {
    auto in = [n](float u) { return std::pow(u, static_cast<float>(n)); };
    switch (kind) {
        case 0: return in(x);
        case 1: return 1 - in(1 - x);
        // For n = 3, x = 0.25 gives 0.5^3 / 2 = 0.0625, and x = 0.75 mirrors it at 0.9375.
        default: return x < 0.5f ? in(x * 2) * 0.5f : 1 - in(2 - x * 2) * 0.5f;
    }
}

}  // namespace

float Evaluate(Ease ease, float t, float duration, float overshootOrAmplitude, float period) {
    // Comes before the division, so a zero duration never reaches it. The ends can't be left to
    // the curves either: InExpo at 0 would give 2^-10, not 0.
    if (duration <= 0 || t >= duration) return 1;
    if (t <= 0) return 0;
    float x = t / duration;
    switch (ease) {
        case Ease::Linear: return x;
        case Ease::InSine: return 1 - std::cos(x * HalfPi);
        case Ease::OutSine: return std::sin(x * HalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * x) - 1);
        case Ease::InQuad: return x * x;
        // AnimationCurve swaps Unset for Linear before it calls, so keyframes don't get this
        // default.
        case Ease::Unset:
        case Ease::OutQuad: return -x * (x - 2);
        case Ease::InOutQuad: return x < 0.5f ? 2 * x * x : -0.5f * ((2 * x - 1) * (2 * x - 3) - 1);
        case Ease::InCubic: return Power(x, 3, 0);
        case Ease::OutCubic: return Power(x, 3, 1);
        case Ease::InOutCubic: return Power(x, 3, 2);
        case Ease::InQuart: return Power(x, 4, 0);
        case Ease::OutQuart: return Power(x, 4, 1);
        case Ease::InOutQuart: return Power(x, 4, 2);
        case Ease::InQuint: return Power(x, 5, 0);
        case Ease::OutQuint: return Power(x, 5, 1);
        case Ease::InOutQuint: return Power(x, 5, 2);
        case Ease::InExpo: return std::pow(2.0f, 10 * (x - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * x);
        case Ease::InOutExpo:
            return x < 0.5f ? 0.5f * std::pow(2.0f, 10 * (x * 2 - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (x * 2 - 1)));
        case Ease::InCirc: return 1 - std::sqrt(std::fmax(0.0f, 1 - x * x));
        case Ease::OutCirc: return std::sqrt(std::fmax(0.0f, 1 - (x - 1) * (x - 1)));
        case Ease::InOutCirc: {
            float u = x * 2;
            if (u < 1) return -0.5f * (std::sqrt(std::fmax(0.0f, 1 - u * u)) - 1);
            u -= 2;
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1 - u * u)) + 1);
        }
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return Elastic(ease, x, duration, overshootOrAmplitude, period);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack: return Back(ease, x, overshootOrAmplitude);
        case Ease::InBounce: return 1 - OutBounce(1 - x);
        case Ease::OutBounce: return OutBounce(x);
        case Ease::InOutBounce: return x < 0.5f ? (1 - OutBounce(1 - x * 2)) * 0.5f : OutBounce(x * 2 - 1) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the enumerators, which then acts as linear.
    return x;
}

}  // namespace engine
