// A plucked string: a burst of filtered noise circulating in a tuned, slightly lossy delay loop.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zsynth {

class PluckString {
public:
    /// `ring`: seconds for the string to fall 60 dB; `bright` 0..1; `pick`: picking position
    /// along the string (0 for none), which notches out the matching harmonics.
    PluckString(double hz, double ring, double bright, double pick, uint32_t seed);

    double Next();

private:
    std::vector<double> _line;
    size_t _index = 0;
    double _loss = 1.0;
    double _blend = 0.5;   // weight of the previous sample in the loop's averaging filter
    double _allpass = 0.0; // fractional-delay coefficient that keeps the string in tune
    double _prevOut = 0.0, _apIn = 0.0, _apOut = 0.0;
};

}  // namespace zsynth
