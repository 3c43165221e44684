// app/framework/AudioHandler.cpp
#include "app/framework/AudioHandler.h"
#include <vector>
#include "app/framework/PlayerPrefsHandler.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace VazeDuzOzadiv {
namespace {
bool MusicOn() { return PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus); }
bool SoundsOn() { return PlayerPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus); }
}  // namespace

void AudioHandler::OnFirstFrame() {
    std::vector<engine::AudioSource*> sources = GetComponents<engine::AudioSource>();
    if (sources.size() > 0) _musicSource = sources[0];
    if (sources.size() > 1) _soundsSource = sources[1];
    if (_musicSource) _musicSource->SetVolume(StartMusicVolume);
}

void AudioHandler::PlayBgMusic() {
    if (_musicSource && MusicOn()) _musicSource->Play();
}

void AudioHandler::PauseBgMusic() {
    if (_musicSource) _musicSource->Pause();
}

void AudioHandler::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip || !_soundsSource || !SoundsOn()) return;
    _soundsSource->PlayOneShot(clip);
}

engine::Routine AudioHandler::ChangeBgMusic(std::shared_ptr<engine::AudioClip> clip) {
    // Both ramps run as routines of their own, so from 0.8 s to 1 s they write the volume side by
    // side and the fade-in, started later, has the last word each frame.
    StartRoutine(FadeOut(clip, FadeSeconds, FadeOutVolume));
    co_await engine::Wait(FadeInDelay);
    StartRoutine(FadeIn(std::move(clip), FadeSeconds, FadeInVolume));
}

engine::Routine AudioHandler::FadeOut(std::shared_ptr<engine::AudioClip> /*clip*/, float duration, float targetVolume) {
    co_await VolumeRamp(duration, targetVolume);
}

engine::Routine AudioHandler::FadeIn(std::shared_ptr<engine::AudioClip> clip, float duration, float targetVolume) {
    if (!_musicSource) co_return;
    _musicSource->SetClip(std::move(clip));
    // With music off the new track stays silent, but the ramp still runs: a change made while
    // music is off must not leave the source at the fade-out's 0.2, or switching music on later
    // would play the track barely audible.
    if (MusicOn()) _musicSource->Play();
    co_await VolumeRamp(duration, targetVolume);
}

engine::Routine AudioHandler::VolumeRamp(float duration, float targetVolume) {
    if (!_musicSource) co_return;
    const float start = _musicSource->volume();
    float t = 0;
    while (t < duration) {
        t += engine::Time::deltaTime;
        if (!_musicSource) co_return;
        _musicSource->SetVolume(engine::Mathf::Lerp(start, targetVolume, t / duration));
        co_await engine::NextFrame();
    }
}

}  // namespace VazeDuzOzadiv
