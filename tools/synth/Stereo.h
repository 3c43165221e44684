// A stereo buffer of float samples at the synthesizer's rate.
#pragma once
#include <cstddef>
#include <vector>

namespace zsynth {

struct Stereo {
    std::vector<float> left, right;

    size_t Frames() const { return left.size(); }
    void Resize(size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }
};

}  // namespace zsynth
