// Sound that arrives while it plays (a video's soundtrack), in the mix format.
#pragma once
#include <cstdint>
#include <mutex>
#include <vector>
#include "engine/audio/AudioFormat.h"

namespace engine {

/// A bounded ring of stereo frames: a decoder thread pushes, the mixer pulls. Never blocks: a
/// full ring drops what does not fit (only happens when nobody is pulling), an empty one plays
/// silence.
class AudioStream {
public:
    explicit AudioStream(int capacityFrames = MixRate * 2);

    /// Interleaved stereo frames; returns how many were kept.
    int Push(const float* frames, int count);
    /// Copies up to count frames into out; returns how many.
    int Pull(float* out, int count);
    void Clear();
    int Buffered() const;
    /// Frames handed to the mixer since creation or Clear: the stream's play position.
    int64_t FramesPulled() const;

private:
    mutable std::mutex _m;
    std::vector<float> _ring;
    int _capacity;
    int _read = 0;
    int _size = 0;
    int64_t _pulled = 0;
};

}  // namespace engine
