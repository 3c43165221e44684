// app/framework/AudioHandler.h
#pragma once
#include <memory>
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace VazeDuzOzadiv {

/// Background music and one-shot effects on the framework's persistent entity, which carries
/// exactly two audio sources: music first, effects second. The music and sound switches are read
/// from the preferences at every call, so a change in the settings counts for the next one.
class AudioHandler : public engine::Behaviour {
public:
    static constexpr float StartMusicVolume = 0.8f;
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float FadeOutVolume = 0.2f;
    static constexpr float FadeInDelay = 0.8f;
    static constexpr float FadeInVolume = 1.0f;

    AudioHandler() = default;

    void PlayBgMusic();
    /// Pauses whatever the music switch says.
    void PauseBgMusic();
    /// Once on the effects source; effects may overlap. A missing clip plays nothing.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

    /// The cross-fade to a new track; the caller starts it. The old track fades towards 0.2 for
    /// 0.8 s, then the new one starts from its beginning and rises to full volume by 1.8 s.
    engine::Routine ChangeBgMusic(std::shared_ptr<engine::AudioClip> clip);
    /// A volume ramp of the music source; the clip is not used.
    engine::Routine FadeOut(std::shared_ptr<engine::AudioClip> clip, float duration, float targetVolume);
    /// Sets the clip, plays it when music is on, and ramps the volume.
    engine::Routine FadeIn(std::shared_ptr<engine::AudioClip> clip, float duration, float targetVolume);

    engine::AudioSource* musicSource() const { return _musicSource.get(); }
    engine::AudioSource* soundsSource() const { return _soundsSource.get(); }

protected:
    void OnFirstFrame() override;

private:
    engine::Routine VolumeRamp(float duration, float targetVolume);

    engine::Fresh<engine::Ref<engine::AudioSource>> _musicSource;
    engine::Fresh<engine::Ref<engine::AudioSource>> _soundsSource;
};

}  // namespace VazeDuzOzadiv
