/*
 * Fills a delay line with about one period of shaped noise, then reads it round and round,
 * filtering and writing back each sample as it goes. The constructor fixes tuning, decay and
 * burst; Next only advances that state, so equal arguments give equal output.
 */
#include "tools/synth/PluckString.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Pitch.h"

namespace zsynth {

PluckString::PluckString(double hz, double ring, double bright, double pick, uint32_t seed) {
    hz = std::clamp(hz, 20.0, SampleRate / 8.0);
    bright = std::clamp(bright, 0.0, 1.0);
    // A brighter string averages less: weight 0.5 is the classic dull loop, 0.1 rings with overtones.
    _blend = 0.5 - 0.4 * bright;
    double period = SampleRate / hz;
    // Loop delay = whole samples + the averaging filter's delay (_blend) + the all-pass's fraction.
    double rest = period - _blend;
    // With a period of 100 samples and _blend 0.1, rest is 99.9, whole 99 and frac 0.9, so
    // _allpass is 0.1 / 1.9, about 0.053.
    size_t whole = static_cast<size_t>(std::floor(rest - 0.1));
    double frac = rest - static_cast<double>(whole);  // 0.1 .. 1.1 keeps the all-pass well behaved
    _allpass = (1.0 - frac) / (1.0 + frac);
    // ring * hz passes must add up to 60 dB: ring 1.5 at 200 Hz is 300 passes of 0.2 dB each.
    _loss = std::pow(10.0, -3.0 / (std::max(ring, 0.01) * hz));

    _line.assign(std::max<size_t>(whole, 2), 0.0);
    // Xorshift never leaves zero, so a zero seed becomes 1.
    uint32_t s = seed ? seed : 1u;
    double lp = 0.0;
    double smooth = 0.15 + 0.8 * bright;
    for (double& v : _line) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        double n = static_cast<double>(s) / 2147483648.0 - 1.0;
        lp += smooth * (n - lp);
        v = lp;
    }
    if (pick > 0) {
        size_t offset = std::max<size_t>(1, static_cast<size_t>(pick * _line.size()));
        std::vector<double> picked(_line.size());
        for (size_t i = 0; i < _line.size(); ++i)
            picked[i] = _line[i] - _line[(i + _line.size() - offset) % _line.size()];
        _line.swap(picked);
    }
    // The averaging filter passes a constant offset at full gain, so it is removed before it can
    // circulate.
    double mean = 0.0, peak = 1e-9;
    for (double v : _line) mean += v;
    mean /= static_cast<double>(_line.size());
    for (double& v : _line) {
        v -= mean;
        peak = std::max(peak, std::abs(v));
    }
    for (double& v : _line) v /= peak;
}

double PluckString::Next() {
    double out = _line[_index];
    double averaged = (1.0 - _blend) * out + _blend * _prevOut;
    _prevOut = out;
    double ap = _allpass * averaged + _apIn - _allpass * _apOut;
    _apIn = averaged;
    _apOut = ap;
    _line[_index] = ap * _loss;
    if (++_index == _line.size()) _index = 0;
    return out;
}

}  // namespace zsynth
