// The one sample format everything is mixed in.
#pragma once

namespace engine {

/// Clips are converted to this at load, streams are pushed in it, the device is opened with it:
/// interleaved stereo float, left first.
constexpr int MixRate = 48000;
constexpr int MixChannels = 2;

}  // namespace engine
