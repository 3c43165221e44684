#include "tools/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace zsynth {
namespace {

// Exponential-looking fall from 1 to 0 over `x` in 0..1 that lands exactly on zero, so a
// segment ends where the next begins.
double Fall(double x) {
    constexpr double k = 5.0;
    static const double floor = std::exp(-k);
    x = std::clamp(x, 0.0, 1.0);
    return (std::exp(-k * x) - floor) / (1.0 - floor);
}

}  // namespace

Envelope::Envelope(const Adsr& adsr, double gate)
    : _attack(std::max(adsr.attack, MinAttack)),
      _decay(adsr.decay),
      _sustain(std::clamp(adsr.sustain, 0.0, 1.0)),
      _release(std::max(adsr.release, MinRelease)),
      _gate(std::max(gate, 0.0)) {
    _releaseFrom = Held(_gate);
}

double Envelope::Held(double t) const {
    if (t <= 0) return 0.0;
    if (t < _attack) {
        double x = t / _attack;
        return x * (2.0 - x);  // eases into the top instead of a corner
    }
    double d = t - _attack;
    if (_decay <= 0) return _sustain >= 1.0 ? 1.0 : _sustain + (1.0 - _sustain) * Fall(d / MinRelease);
    return _sustain + (1.0 - _sustain) * Fall(d / _decay);
}

double Envelope::At(double t) const {
    if (t < _gate) return Held(t);
    double r = t - _gate;
    if (r >= _release) return 0.0;
    return _releaseFrom * Fall(r / _release);
}

}  // namespace zsynth
