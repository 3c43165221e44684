/*
 * Checks the easing function Evaluate(ease, time, duration), which turns elapsed time into
 * progress, through its return values alone. Broad rules run over the whole enum through AllEases,
 * while hand-worked points, overshoot and monotonic rise are checked on chosen curves. Failure
 * messages print the ease as an integer, its position in the enum.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "engine/anim/Ease.h"

using namespace engine;

namespace {
// Walks the enum by integer value, so it relies on the enumerators being contiguous, with Unset
// first and InOutBounce last. An ease declared after InOutBounce would not be covered.
std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) all.push_back(static_cast<Ease>(e));
    return all;
}
bool IsInOut(Ease e) {
    switch (e) {
        case Ease::InOutSine: case Ease::InOutQuad: case Ease::InOutCubic: case Ease::InOutQuart:
        case Ease::InOutQuint: case Ease::InOutExpo: case Ease::InOutCirc: case Ease::InOutElastic:
        case Ease::InOutBack: case Ease::InOutBounce: return true;
        default: return false;
    }
}
}  // namespace

TEST(Ease, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : AllEases()) {
        for (float d : {1.0f, 0.37f, 3.0f}) {
            // Exact equality is deliberate: a tween must land on its end value, not a rounding
            // error away from it.
            EXPECT_EQ(Evaluate(e, 0, d), 0.0f) << static_cast<int>(e);
            EXPECT_EQ(Evaluate(e, d, d), 1.0f) << static_cast<int>(e);
            // Times before zero or past the duration clamp to the two ends.
            EXPECT_EQ(Evaluate(e, -1, d), 0.0f) << static_cast<int>(e);
            EXPECT_EQ(Evaluate(e, d * 2, d), 1.0f) << static_cast<int>(e);
        }
        // A zero-length ease is already at its end.
        EXPECT_EQ(Evaluate(e, 0, 0), 1.0f) << static_cast<int>(e);
        // InOut curves cross the middle at half time.
        if (IsInOut(e)) {
            EXPECT_NEAR(Evaluate(e, 0.5f, 1), 0.5f, 1e-5f) << static_cast<int>(e);
        }
        // Progress depends on the fraction of time only (periods scale with the duration).
        for (float x : {0.1f, 0.3f, 0.62f, 0.9f})
            EXPECT_NEAR(Evaluate(e, x, 1), Evaluate(e, x * 2.5f, 2.5f), 1e-4f) << static_cast<int>(e) << " at " << x;
    }
}

TEST(Ease, MidValues) {
    struct Case { Ease ease; float t; float expect; };
    // Each expectation follows from the curve's formula. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125,
    // InExpo at 0.5 is 2^-5 = 0.03125, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. InBounce at
    // 0.5 is one minus OutBounce there.
    for (const Case& c : std::vector<Case>{
             {Ease::Linear, 0.25f, 0.25f},
             {Ease::Unset, 0.5f, 0.75f},   // the default ease
             {Ease::InQuad, 0.5f, 0.25f},
             {Ease::OutQuad, 0.5f, 0.75f},
             {Ease::InOutQuad, 0.25f, 0.125f},
             {Ease::InOutQuad, 0.75f, 0.875f},
             {Ease::InCubic, 0.5f, 0.125f},
             {Ease::OutCubic, 0.5f, 0.875f},
             {Ease::InQuart, 0.5f, 0.0625f},
             {Ease::OutQuint, 0.5f, 1 - 0.03125f},
             {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
             {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
             {Ease::InExpo, 0.5f, 0.03125f},
             {Ease::OutExpo, 0.5f, 0.96875f},
             {Ease::InCirc, 0.6f, 0.2f},
             {Ease::OutCirc, 0.4f, 0.8f},
             {Ease::OutBounce, 0.5f, 0.765625f},
             {Ease::InBounce, 0.5f, 0.234375f},
             {Ease::InBack, 0.5f, 0.125f * (2.70158f - 2 * 1.70158f)},
         }) {
        EXPECT_NEAR(Evaluate(c.ease, c.t, 1), c.expect, 1e-5f) << static_cast<int>(c.ease);
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    // Back dips below the start early and passes the end late; elastic swings past the end.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f, 1), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f, 1), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f, 1, 3.0f), Evaluate(Ease::InBack, 0.2f, 1));   // more overshoot
    // With no overshoot the back curve loses its dip term and becomes a plain cubic.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.8f, 1, 0), Evaluate(Ease::OutCubic, 0.8f, 1), 1e-6f);
    float peak = 0;
    // The peak is found by sampling, since its position depends on the elastic period.
    for (int i = 1; i < 100; ++i) peak = std::fmax(peak, Evaluate(Ease::OutElastic, i / 100.0f, 1));
    EXPECT_GT(peak, 1.1f);
    // Any amplitude below one reads as one.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutElastic, 0.3f, 1, 0.2f), Evaluate(Ease::OutElastic, 0.3f, 1, 1.0f));
}

TEST(Ease, SimpleCurvesNeverGoBack) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
                   Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc}) {
        // Progress at time zero is 0, so the first sample is compared with the true start. The
        // small slack below absorbs float rounding on flat stretches.
        float prev = 0;
        for (int i = 1; i <= 200; ++i) {
            float v = Evaluate(e, i / 200.0f, 1);
            EXPECT_GE(v, prev - 1e-6f) << static_cast<int>(e) << " at " << i;
            prev = v;
        }
    }
}
