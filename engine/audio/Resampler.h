// Converts decoded sound to the mix format once, at load.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// Interleaved input of any channel count and rate -> interleaved outChannels (1 or 2) at outRate.
/// Mono is copied to both sides of a stereo output; beyond outChannels only the first are kept (our
/// sounds are mono or stereo). Rates differ -> Kaiser-windowed sinc interpolation, band-limited to the lower
/// of the two Nyquist frequencies so downsampling does not alias.
std::vector<float> Resample(const float* in, int64_t frames, int channels, int inRate, int outRate,
                            int outChannels = 2);

}  // namespace engine
