/*
 * Runs made-up stereo signals through the Limiter and checks its output and gain. Loud input must
 * stay at or under Ceiling, input within Threshold must pass unchanged, and the gain must hold
 * still on steady sound and climb back smoothly after it. A limiter carries its state from one
 * Process() call to the next, so Limit() makes a new one for each signal, and cutting the signal
 * into other call sizes must not change the result.
 */
#include "engine/audio/Limiter.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <vector>
#include "engine/audio/AudioFormat.h"

using namespace engine;

namespace {

// Interleaved stereo of `seconds`, each side made by f(frame, side).
std::vector<float> Make(double seconds, const std::function<float(int, int)>& f) {
    std::vector<float> s(size_t(seconds * MixRate) * 2);
    // f is called for the left and then the right side of each frame, so noise differs between the
    // sides but repeats from run to run with a fixed seed.
    for (size_t i = 0; i < s.size() / 2; ++i)
        for (int side = 0; side < 2; ++side) s[2 * i + side] = f(int(i), side);
    return s;
}

// An amplitude over 1 is allowed and stands for a sum of several sounds.
float Sine(int frame, double hz, float amp) {
    return amp * float(std::sin(2 * std::numbers::pi * hz * frame / MixRate));
}

// Runs the limiter over the whole signal in calls of the given sizes, round and round.
std::vector<float> Limit(std::vector<float> s, std::vector<int> calls = {1024}) {
    // The signal is taken by value and limited in place, so the caller's copy stays intact for
    // comparison.
    Limiter lim;
    const int frames = int(s.size() / 2);
    for (int done = 0, k = 0; done < frames; ++k) {
        // The last call is cut to what is left: 1000 frames with sizes 1, 333, 1024 and 7 run as
        // 1, 333 and 666.
        int n = std::min(calls[size_t(k) % calls.size()], frames - done);
        lim.Process(s.data() + size_t(done) * 2, n);
        done += n;
    }
    return s;
}

// Looks at both sides together, since the fold runs over the interleaved floats.
float Peak(const std::vector<float>& s, size_t fromFrame = 0) {
    float p = 0;
    for (size_t i = fromFrame * 2; i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

}  // namespace

TEST(Limiter, NoSumReachesFullScale) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> noise(-3, 3);
    struct Case { const char* what; std::vector<float> signal; };
    // The square flips after 50 frames, so a cycle is 100 frames, or 480 Hz at 48000 frames a
    // second. The bursts last 4000 frames, about 83 ms, with gaps of the same length.
    const Case cases[] = {
        {"one full-scale sine", Make(0.5, [](int i, int) { return Sine(i, 440, 1); })},
        {"four full-scale sines in phase", Make(0.5, [](int i, int) { return Sine(i, 440, 4); })},
        {"full-scale bass and treble", Make(0.5, [](int i, int) { return Sine(i, 45, 1) + Sine(i, 3000, 1); })},
        {"a full-scale square", Make(0.2, [](int i, int) { return (i / 50) % 2 ? 1.0f : -1.0f; })},
        {"a held full-scale offset", Make(0.2, [](int, int) { return 1.0f; })},
        {"one side only, far over", Make(0.2, [](int i, int side) { return side ? Sine(i, 200, 6) : 0.0f; })},
        {"loud noise", Make(0.5, [&](int, int) { return noise(rng); })},
        {"a lone spike after silence", Make(0.2, [](int i, int) { return i == 4000 ? 50.0f : 0.0f; })},
        {"bursts with gaps longer than the hold",
         Make(1.0, [](int i, int) { return (i / 4000) % 2 ? Sine(i, 300, 3) : 0.0f; })},
        {"an infinite sample", Make(0.1, [](int i, int) {
             return i == 100 ? std::numeric_limits<float>::infinity() : Sine(i, 440, 1);
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Uneven call sizes, down to a single frame, put the call edges at changing places in the
        // waveform, where a limiter that looked at one call at a time could let a peak through.
        std::vector<float> out = Limit(c.signal, {1, 333, 1024, 7});
        EXPECT_LE(Peak(out), Limiter::Ceiling);
        EXPECT_LT(Peak(out), 1.0f);
    }
}

TEST(Limiter, PassesWhatFitsBitForBit) {
    std::mt19937 rng(3);
    // -1 dBFS is 10^(-1/20), about 0.8913, so 0.89 here and 0.891 in the sine stay just under it.
    std::uniform_real_distribution<float> noise(-0.89f, 0.89f);
    struct Case { const char* what; std::vector<float> signal; };
    const Case cases[] = {
        {"a sine peaking at -1 dBFS", Make(0.5, [](int i, int) { return Sine(i, 440, 0.891f); })},
        {"noise up to -1 dBFS", Make(0.5, [&](int, int) { return noise(rng); })},
        {"a held level at the threshold", Make(0.2, [](int, int) { return -Limiter::Threshold; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared exactly: even a gain a hair under 1 would change some samples and fail.
        EXPECT_EQ(Limit(c.signal), c.signal);
    }
}

TEST(Limiter, SteadyLoudSumGetsASteadyGain) {
    // A steady sum twice over full scale, with bass whose cycle nearly fills the hold: the gain
    // must not follow the waveform (that would be distortion) or breathe (pumping).
    struct Case { const char* what; double hz; float amp; };
    // A 41 Hz cycle lasts about 1171 frames, the longest stretch between peaks here, so this is
    // where the gain would most easily start to rise and fall with the wave.
    for (const Case& c : {Case{"treble", 440, 2}, Case{"bass", 41, 2}, Case{"just over", 1000, 0.95f}}) {
        SCOPED_TRACE(c.what);
        auto in = Make(1.0, [&](int i, int) { return Sine(i, c.hz, c.amp); });
        auto out = Limit(in);
        float lo = 10, hi = 0;
        // i counts floats, so the check starts at frame 4800, a tenth of a second in, once the
        // gain has settled.
        for (size_t i = MixRate / 10 * 2; i < in.size(); ++i) {
            // Near a zero crossing the division would blow up rounding errors, or divide by zero,
            // so small samples say nothing about the gain.
            if (std::fabs(in[i]) < 0.1f) continue;
            lo = std::min(lo, out[i] / in[i]);
            hi = std::max(hi, out[i] / in[i]);
        }
        // Even the highest gain is under 1, so the limiter was at work all the time and the
        // steadiness below isn't that of an idle one.
        EXPECT_LT(hi, 1.0f);
        // 0.05 dB lets the highest gain be about 0.6 percent above the lowest.
        EXPECT_LT(20 * std::log10(hi / lo), 0.05) << "gain from " << lo << " to " << hi;
    }
}

TEST(Limiter, ReleasesSmoothlyBackToUnity) {
    Limiter lim;
    auto loud = Make(0.5, [](int i, int) { return Sine(i, 440, 8); });
    lim.Process(loud.data(), int(loud.size() / 2));
    // An amplitude of 8 needs a gain of roughly 1/8, which leaves a long way to climb.
    EXPECT_LT(lim.Gain(), 0.2f);

    // Then a sound that fits: the gain climbs back without a step and never overshoots, and
    // within half a second the sound passes untouched.
    auto quiet = Make(1.0, [](int i, int) { return Sine(i, 440, 0.5f); });
    auto out = quiet;
    float last = lim.Gain();
    int unityAt = -1;
    for (int i = 0; i < int(out.size() / 2); ++i) {
        // One frame a call, so Gain() can be read after each frame and a single step in it can't
        // hide inside a block.
        lim.Process(out.data() + 2 * i, 1);
        ASSERT_GE(lim.Gain(), last) << "frame " << i;
        ASSERT_LT(lim.Gain() - last, 1e-3f) << "frame " << i;
        ASSERT_LE(lim.Gain(), 1.0f);
        last = lim.Gain();
        // Exactly 1.0 is meant: a gain that merely came close to it would still alter samples and
        // fail the last check.
        if (unityAt < 0 && last == 1.0f) unityAt = i;
    }
    ASSERT_GE(unityAt, 0);
    EXPECT_LT(unityAt, MixRate / 2);
    // Starts at the frame after the one that reached unity and covers both sides from there on.
    for (size_t i = size_t(unityAt + 1) * 2; i < out.size(); ++i) ASSERT_EQ(out[i], quiet[i]);
}

TEST(Limiter, SameOutputHoweverTheCallsAreSplit) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> noise(-1, 1);
    // The tone switches between 0.4 and 2.5 every 9000 frames, so the limiter has to clamp down
    // and let go several times within the signal.
    auto in = Make(1.0, [&](int i, int) { return Sine(i, 90, (i / 9000) % 2 ? 2.5f : 0.4f) + 0.5f * noise(rng); });
    // One call over the whole signal is the reference. The others must equal it exactly, so no
    // decision may depend on where a call begins or ends.
    const auto whole = Limit(in, {int(in.size() / 2)});
    EXPECT_EQ(Limit(in, {1}), whole);
    EXPECT_EQ(Limit(in, {1024}), whole);
    EXPECT_EQ(Limit(in, {17, 1199, 1, 4096}), whole);
}
