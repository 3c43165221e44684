/*
 * Keeps stereo frames in a fixed ring, with one mutex around every access to its state. The write
 * position is not stored but derived from _read and _size, so Push changes only _size while Pull
 * moves both.
 */
#include "engine/audio/AudioStream.h"
#include <algorithm>
#include <cstring>

namespace engine {

AudioStream::AudioStream(int capacityFrames)
    : _ring(size_t(std::max(1, capacityFrames)) * 2), _capacity(std::max(1, capacityFrames)) {}

int AudioStream::Push(const float* frames, int count) {
    std::lock_guard lock(_m);
    // Also turns a negative count into 0.
    int n = std::clamp(count, 0, _capacity - _size);
    if (n == 0 || !frames) return 0;
    int write = (_read + _size) % _capacity;
    // A run that crosses the ring's end is copied in two parts: with capacity 10, _read 6 and
    // _size 2, five frames put two at 8 and three at 0.
    int first = std::min(n, _capacity - write);
    std::memcpy(&_ring[size_t(write) * 2], frames, size_t(first) * 2 * sizeof(float));
    std::memcpy(_ring.data(), frames + size_t(first) * 2, size_t(n - first) * 2 * sizeof(float));
    _size += n;
    return n;
}

int AudioStream::Pull(float* out, int count) {
    std::lock_guard lock(_m);
    int n = std::clamp(count, 0, _size);
    if (n == 0 || !out) return 0;
    int first = std::min(n, _capacity - _read);
    std::memcpy(out, &_ring[size_t(_read) * 2], size_t(first) * 2 * sizeof(float));
    std::memcpy(out + size_t(first) * 2, _ring.data(), size_t(n - first) * 2 * sizeof(float));
    _read = (_read + n) % _capacity;
    _size -= n;
    _pulled += n;
    return n;
}

void AudioStream::Clear() {
    std::lock_guard lock(_m);
    _read = 0;
    _size = 0;
    _pulled = 0;
}

int AudioStream::Buffered() const {
    std::lock_guard lock(_m);
    return _size;
}

int64_t AudioStream::FramesPulled() const {
    std::lock_guard lock(_m);
    return _pulled;
}

}  // namespace engine
