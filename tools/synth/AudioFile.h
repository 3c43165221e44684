// Writes and reads 48 kHz stereo sound files through libsndfile: ".wav" (16-bit) or ".ogg" (Vorbis).
#pragma once
#include <string>

#include "tools/synth/Stereo.h"

namespace zsynth {

class AudioFile {
public:
    /// Writes beside the target and renames, so a failed bake never leaves a half file behind.
    static bool Write(const std::string& path, const Stereo& sound, std::string& error);
    static bool Read(const std::string& path, Stereo& sound, int& sampleRate, std::string& error);
};

}  // namespace zsynth
