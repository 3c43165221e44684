// Our software mixer: every sound the app makes is summed here, in the mix format.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/Limiter.h"

namespace engine {

using ChannelId = uint32_t;
constexpr ChannelId NoChannel = 0;

/// A channel is what one sound source owns: its clip, the settings below, the voice playing the
/// clip (or a stream), and any one-shots fired on it. Volume, mute, pitch, pause and stop reach
/// the one-shots too, so a source that is silenced silences everything it started.
///
/// Every call is safe from any thread; Render runs on the device thread and holds the lock only
/// while it mixes one block (a streamed clip's next block is decoded there, a few hundred
/// microseconds a second of sound). Unknown or destroyed ids are ignored (and read as stopped).
class Mixer {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ChannelId CreateChannel();
    /// Stops everything on the channel and forgets it.
    void DestroyChannel(ChannelId id);
    int ChannelCount() const;

    /// Changing the clip stops the main voice (its position belongs to the old clip).
    void SetClip(ChannelId id, AudioClipPtr clip);
    AudioClipPtr Clip(ChannelId id) const;
    /// Plays the channel's clip from the start (also when paused), or from the time set while it
    /// was stopped. False when it has none.
    bool Play(ChannelId id);
    bool Play(ChannelId id, AudioClipPtr clip);
    /// An extra voice on top of whatever plays; any number overlap. Ignores the loop setting.
    void PlayOneShot(ChannelId id, AudioClipPtr clip, float volumeScale = 1.0f);
    /// Makes the stream the main voice (replacing the clip voice) until Stop.
    void PlayStream(ChannelId id, std::shared_ptr<AudioStream> stream);
    /// Freezes the main voice and the one-shots where they are.
    void Pause(ChannelId id);
    void Resume(ChannelId id);
    /// Ends the main voice (back to time 0) and the one-shots; detaches a stream.
    void Stop(ChannelId id);

    /// The main voice sounds: started, not paused, not yet at its end (a looping one never ends).
    bool IsPlaying(ChannelId id) const;
    bool IsPaused(ChannelId id) const;
    int OneShotCount(ChannelId id) const;
    /// The main voice's position in clip seconds; 0 once stopped or ended.
    double Time(ChannelId id) const;
    /// Clamped into the clip. While stopped, it is where the next Play starts.
    void SetTime(ChannelId id, double seconds);

    void SetVolume(ChannelId id, float volume);   // clamped to 0..1
    float Volume(ChannelId id) const;
    void SetMute(ChannelId id, bool mute);        // a muted voice keeps advancing
    bool Mute(ChannelId id) const;
    void SetLoop(ChannelId id, bool loop);
    bool Loop(ChannelId id) const;
    /// Playback rate: 2 plays twice as fast (and an octave up); negative plays backwards.
    void SetPitch(ChannelId id, float pitch);     // clamped to -3..3
    float Pitch(ChannelId id) const;

    void SetMasterVolume(float volume);           // clamped to 0..1
    float MasterVolume() const;
    /// Everything holds still and the output is silent until unpaused.
    void SetPaused(bool paused);
    bool Paused() const;

    /// Writes frames of interleaved stereo: the sum of every voice through the limiter, so it
    /// stays under full scale however many loud sounds meet, and a sum that fits passes as is.
    void Render(float* out, int frames);
    int64_t FramesRendered() const;

private:
    struct Voice {
        AudioClipPtr clip;
        double pos = 0;     // in frames of the clip
        float scale = 1;
        std::unique_ptr<ClipReader> reader;  // a streamed clip's decoder, this voice's alone
    };
    struct Channel {
        AudioClipPtr clip;
        float volume = 1, pitch = 1;
        bool mute = false, loop = false, paused = false;
        bool playing = false;
        Voice main;
        double startAt = -1;  // frames; set while stopped, used by the next Play
        std::shared_ptr<AudioStream> stream;
        std::vector<Voice> oneShots;
    };
    static constexpr int Block = 1024;

    Channel* Find(ChannelId id);
    const Channel* Find(ChannelId id) const;
    void RenderBlock(float* out, int frames);
    void MixStream(Channel& c, float gain, float* out, int frames);

    mutable std::mutex _m;
    std::unordered_map<ChannelId, Channel> _channels;
    ChannelId _next = 1;
    float _master = 1;
    bool _paused = false;
    int64_t _rendered = 0;
    std::atomic<bool> _mixFailed{false};
    Limiter _limiter;
    std::array<float, Block * 2> _scratch{};
};

}  // namespace engine
