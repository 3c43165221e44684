// A small stereo room: parallel damped feedback combs into series all-passes, per side.
#pragma once
#include <vector>

#include "tools/synth/Score.h"

namespace zsynth {

class Reverb {
public:
    explicit Reverb(const ReverbSpec& spec);

    /// Adds the wet signal of `inL/inR` to `outL/outR`.
    void Process(const float* inL, const float* inR, float* outL, float* outR, size_t frames);

private:
    struct Comb {
        std::vector<float> line;
        size_t index = 0;
        float feedback = 0, store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t index = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> allpasses;
    };
    float RunSide(Side& side, float in);

    ReverbSpec _spec;
    Side _left, _right;
    std::vector<float> _pre;
    size_t _preIndex = 0;
    float _damp = 0;
};

}  // namespace zsynth
