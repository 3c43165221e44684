// A component that plays sounds: one clip at a time plus any number of one-shots on top.
#pragma once
#include <memory>
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Owns one mixer channel from OnCreated to OnDestroyed; a copy made by Instantiate keeps the
/// settings and gets a channel of its own. Settings may be set before creation (a scene build)
/// and are handed to the channel then. Rules:
/// - Play restarts the clip from the start, or from the time set while stopped.
/// - Pause and UnPause hold and resume the clip and the one-shots where they are.
/// - Stop, mute and volume reach the one-shots too: silencing a source silences all it started.
/// - Disabling the component or deactivating its entity stops it; with playOnAwake it plays
///   again on being enabled.
/// - Play and PlayOneShot on a disabled or inactive source log a warning and do nothing.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    /// Stops the current clip if it changes.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return _volume; }
    void SetVolume(float volume);   // clamped to 0..1
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);     // clamped to -3..3
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool on) { _playOnAwake = on; }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    /// The clip sounds (not paused, not at its end); one-shots do not count.
    bool isPlaying() const;
    /// Seconds into the clip; while stopped, where the next Play starts.
    double time() const;
    void SetTime(double seconds);

    ChannelId channel() const { return _channel; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    bool CanPlay(const char* what) const;
    void ReleaseChannel();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1, _pitch = 1;
    bool _mute = false, _loop = false, _playOnAwake = true;
    Fresh<ChannelId> _channel{NoChannel};
};

}  // namespace engine
