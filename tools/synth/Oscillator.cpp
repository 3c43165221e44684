#include "tools/synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace zsynth {
namespace {

// Smooths the step of a naive waveform over one sample either side of the jump.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::Noise() {
    _noise ^= _noise << 13;
    _noise ^= _noise >> 17;
    _noise ^= _noise << 5;
    return static_cast<double>(_noise) / 2147483648.0 - 1.0;
}

double Oscillator::Next(double hz, double duty) {
    double dt = hz / SampleRate;
    if (dt > 0.49) dt = 0.49;
    if (dt < 0) dt = 0;
    double t = _phase;
    double v = 0.0;
    switch (_wave) {
        case Wave::Sine:
            v = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Wave::Triangle:
            // Starts at zero and rises, like the sine.
            v = t < 0.25 ? 4.0 * t : (t < 0.75 ? 2.0 - 4.0 * t : 4.0 * t - 4.0);
            break;
        case Wave::Saw:
            v = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Wave::Square: {
            v = t < duty ? 1.0 : -1.0;
            v += PolyBlep(t, dt);
            double t2 = t - duty;
            if (t2 < 0) t2 += 1.0;
            v -= PolyBlep(t2, dt);
            v -= 2.0 * duty - 1.0;  // a narrow pulse would otherwise carry DC
            break;
        }
        case Wave::Noise:
            v = Noise();
            break;
        case Wave::Pluck:
            break;
    }
    _phase += dt;
    if (_phase >= 1.0) _phase -= 1.0;
    return v;
}

}  // namespace zsynth
