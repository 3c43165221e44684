// A sound decoded whole into memory, ready to mix.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "engine/audio/AudioFormat.h"

namespace engine {

/// Immutable once made; shared between the channels that play it and the mixer thread.
/// The samples are already at MixRate whatever the file held, kept as 16-bit (a sound effect
/// needs no more, and it halves what every loaded clip costs) and mono where the file is mono:
/// the mixer spreads it to both sides. channels() and frequency() describe the file. A long
/// file already in the mix format (music) is streamed: it keeps the file's bytes, pcm() is
/// empty, and each voice that plays it decodes blocks as it goes (ClipReader), so a track costs
/// its file size, not 38 MB a hundred seconds.
class AudioClip {
public:
    /// WAV, OGG (Vorbis, Opus), FLAC, MP3... whatever the sound library reads. A missing or
    /// unreadable file logs an error and gives null. The clip is named after the file unless a
    /// name is given (baked content files carry no meaningful names).
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string name = {});
    /// The same from bytes in memory (a downloaded or packed file); name is for logs and name().
    static std::shared_ptr<AudioClip> LoadFromMemory(std::string name, const void* data,
                                                     size_t size);
    /// Wraps samples made in code: interleaved, 1 or 2 channels, any rate.
    static std::shared_ptr<AudioClip> FromSamples(std::string name,
                                                  const std::vector<float>& interleaved,
                                                  int channels, int frequency);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    /// Seconds.
    double length() const;
    /// Frames at MixRate.
    int64_t frameCount() const { return streamed() ? _streamFrames : int64_t(_pcm.size()) / _pcmChannels; }
    /// Interleaved 16-bit at MixRate, pcmChannels() to a frame; empty for a streamed clip.
    const std::vector<int16_t>& pcm() const { return _pcm; }
    /// 1 or 2.
    int pcmChannels() const { return _pcmChannels; }
    /// A pcm() sample as a mix sample.
    static constexpr float PcmScale = 1.0f / 32768.0f;
    bool streamed() const { return !_encoded.empty(); }
    /// A streamed clip's file.
    const std::vector<unsigned char>& encoded() const { return _encoded; }
    /// Every frame as interleaved stereo float at MixRate (a streamed clip decodes its whole file).
    std::vector<float> Decode() const;

    /// Clips at least this long that need no conversion are streamed.
    static constexpr int64_t StreamFromFrames = int64_t(MixRate) * 20;

    /// mixSamples: interleaved at MixRate, pcmChannels (1 or 2) to a frame, within [-1, 1].
    AudioClip(std::string name, int channels, int frequency, const std::vector<float>& mixSamples,
              int pcmChannels);
    AudioClip(std::string name, std::vector<unsigned char> encoded, int64_t frames);

private:
    /// With whole given, decodes nothing into a clip but the file into whole, as stereo float at
    /// MixRate (what a streamed clip's reader gives the mixer), and returns null.
    static std::shared_ptr<AudioClip> Read(std::string name, const void* data, size_t size, bool mayStream,
                                           std::vector<float>* whole = nullptr);

    std::string _name;
    int _channels;
    int _frequency;
    std::vector<int16_t> _pcm;
    int _pcmChannels = 2;
    std::vector<unsigned char> _encoded;
    int64_t _streamFrames = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
