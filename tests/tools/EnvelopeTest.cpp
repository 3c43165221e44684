#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/synth/Envelope.h"

namespace zsynth {
namespace {

TEST(Envelope, HasNoStepAnywhere) {
    struct Case { Adsr adsr; double gate; };
    const std::vector<Case> cases = {
        {{0.01, 0.2, 0.6, 0.3}, 1.0},   // the whole shape
        {{0.05, 0.2, 0.6, 0.3}, 0.02},  // released during the attack
        {{0.01, 0.5, 0.3, 0.1}, 0.1},   // released during the decay
        {{0.0, 0.0, 0.5, 0.0}, 0.5},    // zero times still ramp
        {{0.0, 0.0, 1.0, 0.0}, 0.0},    // a zero-length note
        {{0.002, 0.0, 1.0, 0.08}, 0.3}, // a pluck's organ-like hold
    };
    const double dt = 1.0 / SampleRate;
    for (const Case& c : cases) {
        Envelope env(c.adsr, c.gate);
        EXPECT_EQ(env.At(0.0), 0.0);
        EXPECT_EQ(env.At(env.End()), 0.0);
        EXPECT_EQ(env.At(env.End() + 1.0), 0.0);
        double prev = 0.0, maxStep = 0.0;
        for (double t = 0; t <= env.End() + dt; t += dt) {
            double v = env.At(t);
            EXPECT_GE(v, 0.0);
            EXPECT_LE(v, 1.0);
            maxStep = std::max(maxStep, std::abs(v - prev));
            prev = v;
        }
        // The fastest allowed ramp is the 1 ms attack: about 2/48 per sample at its steepest.
        EXPECT_LT(maxStep, 0.05) << "attack " << c.adsr.attack << " gate " << c.gate;
    }
}

TEST(Envelope, ReachesPeakThenSustain) {
    Envelope env({0.01, 0.1, 0.4, 0.2}, 1.0);
    EXPECT_NEAR(env.At(0.01), 1.0, 1e-9);
    EXPECT_NEAR(env.At(0.11), 0.4, 1e-9);
    EXPECT_NEAR(env.At(0.9), 0.4, 1e-9);
    EXPECT_NEAR(env.End(), 1.2, 1e-12);
    EXPECT_LT(env.At(1.1), 0.4);
}

}  // namespace
}  // namespace zsynth
