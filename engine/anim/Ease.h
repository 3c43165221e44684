// Easing curves: progress along a tween as a function of time.
#pragma once

namespace engine {

enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

/// Progress of `ease` at time t of duration. Exactly 0 at t <= 0 and exactly 1 at t >= duration
/// (and whenever duration <= 0), so a finished tween lands on its end value to the bit.
/// Back eases take overshootOrAmplitude as their overshoot; elastic ones take it as their amplitude
/// (below 1 reads as 1) with `period` (0 picks 0.3 of the duration, 0.45 for InOut).
/// Unset reads as the default ease, OutQuad.
float Evaluate(Ease ease, float t, float duration, float overshootOrAmplitude = 1.70158f, float period = 0);

}  // namespace engine
