// A ping-pong feedback delay whose repeats darken as they fade.
#pragma once
#include <vector>

#include "tools/synth/Score.h"

namespace zsynth {

class Echo {
public:
    explicit Echo(const EchoSpec& spec);

    /// Adds the repeats of `inL/inR` (not the dry signal) to `outL/outR`.
    void Process(const float* inL, const float* inR, float* outL, float* outR, size_t frames);

private:
    EchoSpec _spec;
    std::vector<float> _left, _right;
    size_t _index = 0;
    float _lpL = 0, _lpR = 0;
};

}  // namespace zsynth
