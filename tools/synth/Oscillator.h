// Band-limited-enough oscillators: polyBLEP saw and pulse, plain sine and triangle, white noise.
#pragma once
#include <cstdint>

#include "tools/synth/Score.h"

namespace zsynth {

class Oscillator {
public:
    Oscillator(Wave wave, uint32_t seed) : _wave(wave), _noise(seed ? seed : 1u) {}

    /// Next sample at `hz` (may change every sample); `duty` is the pulse width of a square.
    double Next(double hz, double duty);

private:
    double Noise();

    Wave _wave;
    double _phase = 0.0;
    uint32_t _noise;
};

}  // namespace zsynth
