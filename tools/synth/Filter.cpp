/*
 * Set turns a cutoff and resonance into the five coefficients of one second-order difference
 * equation, and Process runs each sample through it. The filter type is fixed at construction, and
 * None passes samples through.
 */
#include "tools/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zsynth {

void Filter::Set(double cutoffHz, double q) {
    // Stays below half the sample rate: at 48 kHz the top is 21600 Hz.
    double fc = std::clamp(cutoffHz, 10.0, SampleRate * 0.45);
    if (_type == FilterType::OnePole) {
        double a = std::exp(-2.0 * std::numbers::pi * fc / SampleRate);
        // With b0 = 1 - a, a constant input comes out at its own level.
        _b0 = 1.0 - a;
        _b1 = _b2 = _a2 = 0.0;
        _a1 = -a;
        return;
    }
    if (_type == FilterType::None) return;
    double w = 2.0 * std::numbers::pi * fc / SampleRate;
    double cw = std::cos(w), alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
    double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (_type) {
        case FilterType::LowPass:
            b0 = (1.0 - cw) / 2.0;
            b1 = 1.0 - cw;
            b2 = b0;
            break;
        case FilterType::HighPass:
            b0 = (1.0 + cw) / 2.0;
            b1 = -(1.0 + cw);
            b2 = b0;
            break;
        case FilterType::BandPass:  // peak gain 1 at the centre
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        default:
            break;
    }
    // Dividing by a0 here saves Process a division per sample.
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = -2.0 * cw / a0;
    _a2 = (1.0 - alpha) / a0;
}

// Set leaves these past samples alone, so a sweep carries on without restarting the filter.
double Filter::Process(double x) {
    if (_type == FilterType::None) return x;
    double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return y;
}

}  // namespace zsynth
