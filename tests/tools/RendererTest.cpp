#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/synth/Master.h"
#include "tools/synth/Renderer.h"
#include "tools/synth/ScoreParser.h"

namespace zsynth {
namespace {

Score Parse(const std::string& text) {
    Score score;
    std::string error;
    EXPECT_TRUE(ScoreParser::ParseText(text, "test.score", ".", score, error)) << error;
    return score;
}

// Period by autocorrelation over a steady stretch, refined between lags by a parabola.
double EstimateHz(const std::vector<float>& x, size_t begin, size_t length, double expectHz) {
    int lo = static_cast<int>(SampleRate / (expectHz * 1.1)), hi = static_cast<int>(SampleRate / (expectHz / 1.1)) + 1;
    std::vector<double> r(hi + 2, 0.0);
    for (int lag = lo - 1; lag <= hi + 1; ++lag)
        for (size_t i = begin; i < begin + length; ++i) r[lag] += double(x[i]) * x[i + lag];
    int best = lo;
    for (int lag = lo; lag <= hi; ++lag)
        if (r[lag] > r[best]) best = lag;
    double a = r[best - 1], b = r[best], c = r[best + 1];
    double shift = 0.5 * (a - c) / (a - 2 * b + c);
    return SampleRate / (best + shift);
}

TEST(Renderer, NotesSoundAtTheirWrittenPitch) {
    struct Case { const char* osc; const char* note; double hz; };
    for (const Case& c : std::vector<Case>{{"sine", "A4", 440.0},
                                           {"triangle", "E2", 82.4069},
                                           {"saw", "C5", 523.2511},
                                           {"square duty 0.3", "G3", 195.9977},
                                           {"pluck ring 2 bright 0.5", "A4", 440.0},
                                           {"pluck ring 2 bright 0.9", "C6", 1046.5023},
                                           {"pluck ring 2 bright 0.2 pick 0.2", "D3", 146.8324}}) {
        Score s = Parse(std::string("instrument i\n  osc ") + c.osc +
                        "\n  env 0.005 0 1 0.05\nend\ntempo 60\npeak off\nreverb time 0.1\nvoice v i gate 1\n  " +
                        c.note + "/2\nend\n");
        Stereo out;
        Renderer::Render(s, out);
        double hz = EstimateHz(out.left, 4800, 9600, c.hz);
        double cents = 1200.0 * std::log2(hz / c.hz);
        EXPECT_LT(std::abs(cents), 3.0) << c.osc << " " << c.note << ": " << hz << " Hz";
    }
}

constexpr const char* LoopHead = R"(
instrument keys
  osc triangle
  osc sine ratio 2 level 0.3 decay 0.2
  env 0.01 0.3 0.5 0.8
  reverb 0.5
  echo 0.3
end
tempo 120
loop
peak off
reverb time 1.2
echo time 3/16 feedback 0.4
pattern bar
  C4/4 E4/8 G4 C5/4+8 G4/8   # the last note rings past the end of the bar
end
)";

TEST(Renderer, LoopSeamIsTheMusicCarryingOn) {
    // The same bar written twice must render as the one-bar loop played twice: then its last
    // sample runs into its first exactly as any sample runs into the next.
    Score once = Parse(std::string(LoopHead) + "voice v keys\n  $bar\nend\n");
    Score twice = Parse(std::string(LoopHead) + "voice v keys\n  $bar*2\nend\n");
    Stereo a, b;
    Renderer::Render(once, a);
    Renderer::Render(twice, b);
    const size_t n = a.Frames();
    ASSERT_EQ(n, static_cast<size_t>(2.0 * SampleRate));
    ASSERT_EQ(b.Frames(), 2 * n);
    float peak = 0, worst = 0, maxStep = 0;
    for (size_t i = 0; i < b.Frames(); ++i) {
        peak = std::max(peak, std::abs(a.left[i % n]));
        worst = std::max({worst, std::abs(b.left[i] - a.left[i % n]), std::abs(b.right[i] - a.right[i % n])});
    }
    for (size_t i = 1; i < n; ++i) maxStep = std::max(maxStep, std::abs(a.left[i] - a.left[i - 1]));
    EXPECT_LT(worst, peak * 1e-3f);
    // The reverb and the held note are still sounding across the seam, and nothing jumps there.
    EXPECT_GT(std::abs(a.left[0]) + std::abs(a.left[n - 1]), peak * 1e-3f);
    EXPECT_LE(std::abs(a.left[0] - a.left[n - 1]), maxStep);
    EXPECT_LE(std::abs(a.right[0] - a.right[n - 1]), maxStep);
}

TEST(Renderer, OneShotStartsAndEndsInSilenceAtItsPeak) {
    Score s = Parse(R"(
instrument pop
  osc sine
  osc noise level 0.3 decay 0.01
  osc square duty 0.2 level 0.4
  pitchenv 12 0.02
  env 0.0 0.08 0 0.02
  reverb 0.3
end
tail 3
reverb time 0.3
hit pop at 0 C5 dur 0.1 glide G5 0.05
)");
    Stereo out;
    Renderer::Render(s, out);
    ASSERT_GT(out.Frames(), 4800u);
    EXPECT_EQ(out.left.front(), 0.0f);
    EXPECT_EQ(out.right.front(), 0.0f);
    EXPECT_EQ(out.left.back(), 0.0f);
    EXPECT_EQ(out.right.back(), 0.0f);
    EXPECT_NEAR(master::PeakDb(out), -1.0, 0.01);
    double mean = 0;
    for (float v : out.left) mean += v;
    EXPECT_LT(std::abs(mean / out.Frames()), 1e-3);
    // The silent end of the three-second tail is cut off.
    EXPECT_LT(out.Frames(), static_cast<size_t>(1.0 * SampleRate));
}

TEST(Master, NormalizeBendsOnlyTheTopAndLandsOnThePeak) {
    Stereo s;
    s.Resize(1000);
    for (size_t i = 0; i < 1000; ++i) s.left[i] = s.right[i] = 0.1f * std::sin(i * 0.05f);
    s.left[500] = 0.9f;  // one spike
    master::Normalize(s, -3.0);
    EXPECT_NEAR(master::PeakDb(s), -3.0, 0.01);
    // Quiet material is scaled, not bent: its shape is kept.
    EXPECT_NEAR(s.right[100] / s.right[200], std::sin(100 * 0.05f) / std::sin(200 * 0.05f), 1e-4);
}

TEST(Master, LoudnessCeilingTurnsDenseMusicDownButNeverUp) {
    struct Case { float level; int spikeEvery; double expectPeakDb; double expectRmsDb; };
    // A dense square-ish wave would be far louder than the ceiling at the peak target; a sparse
    // click train is quieter than the ceiling and keeps its peak.
    for (const Case& c : std::vector<Case>{{0.5f, 1, -6.0, -6.0}, {0.5f, 400, -3.0, -999.0}}) {
        Stereo s;
        s.Resize(48000);
        for (size_t i = 0; i < s.Frames(); ++i)
            s.left[i] = s.right[i] = i % c.spikeEvery == 0 ? ((i / c.spikeEvery) % 2 ? c.level : -c.level) : 0.0f;
        master::Normalize(s, -3.0, -6.0);
        double rms = master::RmsDb(s, 0, s.Frames());
        EXPECT_LE(rms, -6.0 + 0.01);
        if (c.expectRmsDb > -100) {
            EXPECT_NEAR(rms, c.expectRmsDb, 0.05);
        }
        EXPECT_NEAR(master::PeakDb(s), c.expectPeakDb, 0.05);
    }
}

}  // namespace
}  // namespace zsynth
