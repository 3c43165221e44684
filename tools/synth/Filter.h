// Low-pass, high-pass and band-pass biquads (cookbook forms) and a one-pole low-pass.
#pragma once
#include "tools/synth/Score.h"

namespace zsynth {

class Filter {
public:
    explicit Filter(FilterType type = FilterType::None) : _type(type) {}

    /// Recomputes coefficients; cheap enough to call every few samples for a sweep.
    void Set(double cutoffHz, double q);
    double Process(double x);
    bool Active() const { return _type != FilterType::None; }

private:
    FilterType _type;
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace zsynth
