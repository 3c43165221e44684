// The app's one mixer and sound output, and the frame hook that drives them.
#pragma once
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"

namespace engine::audio {

/// Opens the output and hooks it into the frame loop; later calls change nothing and return the
/// mode already open. mode is Device for the windowed host and Clock for headless runs (tests,
/// scripted captures); soundOn = false runs Silent either way. Also registers the AudioClip
/// asset loader.
AudioOutput::Mode Install(bool soundOn, AudioOutput::Mode mode = AudioOutput::Mode::Device);
bool Installed();

/// Exists before Install, so sources made early keep their channels.
Mixer& GetMixer();
AudioOutput& Output();

}  // namespace engine::audio
