/*
 * Each input frame is summed to mono, held in the pre-delay, then run through two banks of delay
 * lines. The banks differ only in line length and the feedback that goes with it, and that
 * difference makes the output stereo. Indices and filter stores carry over between Process calls,
 * so a long signal may be fed in consecutive blocks.
 */
#include "tools/synth/Reverb.h"

#include <algorithm>
#include <cmath>

namespace zsynth {
namespace {

// Comb lengths in ms, chosen mutually far from simple ratios so the echoes do not pile up into
// a pitched ring; the right side runs slightly longer for width.
constexpr double CombMs[] = {29.7, 33.4, 37.1, 40.3, 43.7, 47.9};
constexpr double AllPassMs[] = {5.0, 1.7, 0.63};
constexpr double RightStretch = 1.031;
constexpr float AllPassGain = 0.6f;

}  // namespace

Reverb::Reverb(const ReverbSpec& spec) : _spec(spec) {
    // At damp 1 a comb's store would never take in new signal, hence the cap.
    _damp = static_cast<float>(std::clamp(spec.damp, 0.0, 0.95));
    auto build = [&](Side& side, double stretch) {
        for (double ms : CombMs) {
            Comb c;
            double seconds = ms * stretch / 1000.0;
            c.line.assign(static_cast<size_t>(seconds * SampleRate), 0.0f);
            // Longer lines go round less often, so each gets its own gain: with time 1.6 the 29.7
            // ms comb has about 0.88 and the 47.9 ms comb about 0.81, and both fall 60 dB in the
            // same time.
            c.feedback = static_cast<float>(std::pow(10.0, -3.0 * seconds / std::max(spec.time, 0.05)));
            side.combs.push_back(std::move(c));
        }
        for (double ms : AllPassMs) {
            AllPass a;
            a.line.assign(static_cast<size_t>(ms * stretch / 1000.0 * SampleRate), 0.0f);
            side.allpasses.push_back(std::move(a));
        }
    };
    build(_left, 1.0);
    build(_right, RightStretch);
    // Process reads this line even with no pre-delay, so it holds at least one sample.
    _pre.assign(std::max<size_t>(1, static_cast<size_t>(spec.predelay * SampleRate)), 0.0f);
}

float Reverb::RunSide(Side& side, float in) {
    float sum = 0;
    for (Comb& c : side.combs) {
        float y = c.line[c.index];
        c.store = y * (1.0f - _damp) + c.store * _damp;
        c.line[c.index] = in + c.store * c.feedback;
        if (++c.index == c.line.size()) c.index = 0;
        sum += y;
    }
    sum *= 1.0f / static_cast<float>(side.combs.size());
    for (AllPass& a : side.allpasses) {
        float buffered = a.line[a.index];
        float y = buffered - AllPassGain * sum;
        a.line[a.index] = sum + AllPassGain * y;
        if (++a.index == a.line.size()) a.index = 0;
        sum = y;
    }
    return sum;
}

void Reverb::Process(const float* inL, const float* inR, float* outL, float* outR, size_t frames) {
    float width = static_cast<float>(std::clamp(_spec.width, 0.0, 1.0));
    for (size_t i = 0; i < frames; ++i) {
        // Reading before writing makes the delay the full length of the line.
        float delayed = _pre[_preIndex];
        _pre[_preIndex] = 0.5f * (inL[i] + inR[i]);
        if (++_preIndex == _pre.size()) _preIndex = 0;
        float l = RunSide(_left, delayed);
        float r = RunSide(_right, delayed);
        float mid = 0.5f * (l + r), side = 0.5f * (l - r) * width;
        outL[i] += mid + side;
        outR[i] += mid - side;
    }
}

}  // namespace zsynth
