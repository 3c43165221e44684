#include "engine/audio/Audio.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Reset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::audio {
namespace {
bool g_installed = false;

const ResetEntry reset{"audio.listener", ResetPhase::Settings, [] {
    AudioListener::volume = 1;
    AudioListener::pause = false;
}};

void Present() {
    Mixer& m = GetMixer();
    m.SetMasterVolume(AudioListener::volume);
    m.SetPaused(AudioListener::pause);
    Output().Advance(Time::unscaledDeltaTime);
}
}  // namespace

// Never destroyed: the device thread and late component destructors may still reach them while
// the process exits.
Mixer& GetMixer() {
    static Mixer* mixer = new Mixer();
    return *mixer;
}

AudioOutput& Output() {
    static AudioOutput* output = new AudioOutput(GetMixer());
    return *output;
}

bool Installed() { return g_installed; }

AudioOutput::Mode Install(bool soundOn, AudioOutput::Mode mode) {
    if (g_installed) return Output().mode();
    g_installed = true;
    if (!soundOn)
        Output().Open(false);
    else if (mode == AudioOutput::Mode::Clock)
        Output().OpenClock();
    else
        Output().Open(true);

    // A minute of music takes a fifth of a second to decode: not on the frame that asks for it.
    Assets::RegisterLoader<AudioClip>([](const AssetLocation& loc, std::string& error) {
        auto clip = AudioClip::Load(loc.file.string(), loc.name());
        if (!clip) error = "not a sound file we can read";
        return clip;
    }, Assets::LoadThread::Worker);
    World::AddSystem(Phase::Present, Present);
    return Output().mode();
}

}  // namespace engine::audio
