// Decodes a streamed clip's frames as the mixer reaches them.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/audio/AudioClip.h"

namespace engine {

/// One per voice that plays a streamed clip, used by one thread at a time (the mixer, under its
/// lock). Keeps a window of decoded frames around the last frame asked for: a voice playing
/// forwards decodes each block once, one playing backwards steps the window back, and a jump
/// (a loop's wrap, a new time) seeks. A block that cannot be decoded reads as silence.
class ClipReader {
public:
    explicit ClipReader(AudioClipPtr clip);
    ~ClipReader();
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;

    /// Stereo frame i of the clip (in the mix format); 0 <= i < the clip's frameCount().
    const float* Frame(int64_t i);

private:
    void Fill(int64_t first);

    static constexpr int Block = 4096;
    static constexpr int64_t EndLead = MixRate;  // frames; an Ogg page holds far fewer
    AudioClipPtr _clip;
    struct File;
    std::unique_ptr<File> _file;
    std::vector<float> _window;
    int64_t _first = 0;   // frame of _window[0]
    int64_t _count = 0;   // frames held
    std::array<float, 2> _silence{};
};

}  // namespace engine
