/*
 * Runs two equally long circular buffers under one index, which with the low-pass state persists
 * between Process calls, so a sound can be fed in blocks.
 */
#include "tools/synth/Echo.h"

#include <algorithm>

namespace zsynth {

Echo::Echo(const EchoSpec& spec) : _spec(spec) {
    // A 0.25 s delay gives 12000 frames; the minimum of one keeps the index valid.
    size_t n = std::max<size_t>(1, static_cast<size_t>(spec.time * SampleRate));
    _left.assign(n, 0.0f);
    _right.assign(n, 0.0f);
}

void Echo::Process(const float* inL, const float* inR, float* outL, float* outR, size_t frames) {
    float fb = static_cast<float>(_spec.feedback);
    float damp = static_cast<float>(std::clamp(_spec.damp, 0.0, 0.95));
    for (size_t i = 0; i < frames; ++i) {
        // Read before overwriting: this slot was written one full delay ago.
        float dl = _left[_index], dr = _right[_index];
        _lpL = dl * (1.0f - damp) + _lpL * damp;
        _lpR = dr * (1.0f - damp) + _lpR * damp;
        // The input enters on the left; each pass crosses sides, so repeats bounce left-right.
        _left[_index] = 0.5f * (inL[i] + inR[i]) + _lpR * fb;
        _right[_index] = _lpL * fb;
        if (++_index == _left.size()) _index = 0;
        outL[i] += dl;
        outR[i] += dr;
    }
}

}  // namespace zsynth
