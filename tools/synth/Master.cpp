/*
 * Works in place on a finished stereo render, each function being a separate pass the caller puts
 * in order. Normalize builds on SoftClip and the level meters: it lifts the sound, bends its
 * peaks, measures again and scales to the target. FoldLoop and TrimTail change the length, one for
 * loops and the other for one-shots.
 */
#include "tools/synth/Master.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Pitch.h"

namespace zsynth::master {
namespace {

constexpr double DcCutoffHz = 12.0;

// Passes changes between samples and lets a held level leak away by r, about 0.9984 per sample.
// The state starts at zero for each channel.
void HighPass(std::vector<float>& x) {
    double r = std::exp(-2.0 * std::numbers::pi * DcCutoffHz / SampleRate);
    double prevX = 0, prevY = 0;
    for (float& v : x) {
        double y = v - prevX + r * prevY;
        prevX = v;
        prevY = y;
        v = static_cast<float>(y);
    }
}

float Peak(const Stereo& s) {
    float p = 0;
    for (size_t i = 0; i < s.Frames(); ++i) p = std::max({p, std::abs(s.left[i]), std::abs(s.right[i])});
    return p;
}

}  // namespace

void RemoveDc(Stereo& s) {
    HighPass(s.left);
    HighPass(s.right);
}

void FoldLoop(Stereo& s, size_t loopFrames) {
    if (loopFrames == 0) return;
    for (size_t i = loopFrames; i < s.Frames(); ++i) {
        // The modulo folds a tail longer than the loop several times: with a loop of 100 frames,
        // frame 250 lands on 50. Targets lie before the loop end, so no source frame is altered
        // before it is read.
        size_t j = i % loopFrames;
        s.left[j] += s.left[i];
        s.right[j] += s.right[i];
    }
    s.Resize(loopFrames);
    s.left.resize(loopFrames);
    s.right.resize(loopFrames);
}

void SoftClip(Stereo& s, float knee, float ceiling) {
    float span = std::max(ceiling - knee, 1e-6f);
    auto bend = [&](float& v) {
        float a = std::abs(v);
        if (a <= knee) return;
        // tanh has slope 1 at zero, so the curve leaves the knee without a corner. With knee 0.75
        // and ceiling 1.05, a level of 1.25 becomes about 1.03.
        float bent = knee + span * std::tanh((a - knee) / span);
        v = v < 0 ? -bent : bent;
    };
    for (float& v : s.left) bend(v);
    for (float& v : s.right) bend(v);
}

void Normalize(Stereo& s, double peakDb, double rmsDb) {
    float peak = Peak(s);
    // Silence has no peak to scale by, so it is left as it is.
    if (peak <= 1e-9f) return;
    float target = static_cast<float>(std::pow(10.0, peakDb / 20.0));
    // Lift so the top 2 dB get bent by the clipper, then settle the result exactly on target.
    float lift = target * 1.25f / peak;
    for (float& v : s.left) v *= lift;
    for (float& v : s.right) v *= lift;
    SoftClip(s, target * 0.75f, target * 1.05f);
    float bent = Peak(s);
    float settle = target / bent;
    if (rmsDb < 0) {
        // Adds the pending gain to the measured RMS to predict the final loudness. If that is 6 dB
        // over, settle is about halved, and the peak then ends below peakDb.
        double over = RmsDb(s, 0, s.Frames()) + 20.0 * std::log10(settle) - rmsDb;
        if (over > 0) settle *= static_cast<float>(std::pow(10.0, -over / 20.0));
    }
    for (float& v : s.left) v *= settle;
    for (float& v : s.right) v *= settle;
}

void TrimTail(Stereo& s, double thresholdDb, double fadeSeconds) {
    float threshold = Peak(s) * static_cast<float>(std::pow(10.0, thresholdDb / 20.0));
    size_t last = 0;
    for (size_t i = 0; i < s.Frames(); ++i)
        if (std::abs(s.left[i]) > threshold || std::abs(s.right[i]) > threshold) last = i;
    size_t fade = static_cast<size_t>(fadeSeconds * SampleRate);
    size_t end = std::min(s.Frames(), last + fade + 1);
    s.left.resize(end);
    s.right.resize(end);
    size_t from = end > fade ? end - fade : 0;
    for (size_t i = from; i < end; ++i) {
        // Reaches exactly 0 on the last frame; squaring makes the fade drop faster at first and
        // flatten towards the end.
        float g = static_cast<float>(end - 1 - i) / static_cast<float>(std::max<size_t>(fade, 1));
        g = g * g;
        s.left[i] *= g;
        s.right[i] *= g;
    }
}

double PeakDb(const Stereo& s) { return 20.0 * std::log10(std::max(Peak(s), 1e-10f)); }

double RmsDb(const Stereo& s, size_t begin, size_t end) {
    end = std::min(end, s.Frames());
    // The same -200 dB that the 1e-10 floor below gives for silence.
    if (end <= begin) return -200.0;
    double sum = 0;
    for (size_t i = begin; i < end; ++i) sum += double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i];
    double rms = std::sqrt(sum / (2.0 * static_cast<double>(end - begin)));
    return 20.0 * std::log10(std::max(rms, 1e-10));
}

}  // namespace zsynth::master
