/*
 * Passes a component's settings and play calls on to one mixer channel, and keeps its own copy of
 * each setting. The setters update the copy and the channel together; before creation the mixer
 * finds no such channel and only the copy changes. OnCreated then makes the channel and hands it
 * the copies, which has to come before any Play.
 */
#include "engine/audio/AudioSource.h"
#include <algorithm>
#include <cmath>
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::~AudioSource() { ReleaseChannel(); }

void AudioSource::ReleaseChannel() {
    // Both OnDestroyed and the destructor come here; the reset to NoChannel makes the second call
    // do nothing.
    if (_channel == NoChannel) return;
    audio::GetMixer().DestroyChannel(_channel);
    _channel = NoChannel;
}

void AudioSource::OnCreated() {
    Mixer& m = audio::GetMixer();
    _channel = m.CreateChannel();
    m.SetClip(_channel, _clip);
    m.SetVolume(_channel, _volume);
    m.SetMute(_channel, _mute);
    m.SetLoop(_channel, _loop);
    m.SetPitch(_channel, _pitch);
}

void AudioSource::OnEnabled() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisabled() { audio::GetMixer().Stop(_channel); }

void AudioSource::OnDestroyed() { ReleaseChannel(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    // The mixer ignores a clip it already has, so setting the same one again does not interrupt
    // it.
    audio::GetMixer().SetClip(_channel, _clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN would pass through std::clamp, so a value that is not finite leaves the old volume in
    // place.
    if (!std::isfinite(volume)) return;
    _volume = std::clamp(volume, 0.0f, 1.0f);
    audio::GetMixer().SetVolume(_channel, _volume);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    audio::GetMixer().SetMute(_channel, mute);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    audio::GetMixer().SetLoop(_channel, loop);
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    _pitch = std::clamp(pitch, -3.0f, 3.0f);
    audio::GetMixer().SetPitch(_channel, _pitch);
}

bool AudioSource::CanPlay(const char* what) const {
    // Asked only by the calls that start sound; Pause, UnPause and Stop go straight to the mixer.
    if (_channel != NoChannel && isActiveAndEnabled()) return true;
    Log::Warning(Str("AudioSource: ", what, " on a disabled or inactive source on '",
                     entity() ? name() : std::string("?"), "' is ignored"));
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    audio::GetMixer().Play(_channel);
}

void AudioSource::Pause() { audio::GetMixer().Pause(_channel); }

void AudioSource::UnPause() { audio::GetMixer().Resume(_channel); }

void AudioSource::Stop() { audio::GetMixer().Stop(_channel); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource: PlayOneShot without a clip is ignored");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // A scale that is not finite becomes 0: the one-shot runs to its end unheard instead of
    // spoiling the mix.
    audio::GetMixer().PlayOneShot(_channel, std::move(clip),
                                  std::isfinite(volumeScale) ? volumeScale : 0.0f);
}

bool AudioSource::isPlaying() const { return audio::GetMixer().IsPlaying(_channel); }

double AudioSource::time() const { return audio::GetMixer().Time(_channel); }

void AudioSource::SetTime(double seconds) { audio::GetMixer().SetTime(_channel, seconds); }

}  // namespace engine
