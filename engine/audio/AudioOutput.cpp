/*
 * Feeds the mixer's output to an SDL device, or renders it on a clock that Advance drives. Open
 * tries the device and falls back to the silent clock when sound is off or the device fails, while
 * OpenClock asks for the clock directly. Both close what was open before, so the device callback
 * and the clock do not render at once. The mode they set decides what Advance and Close do.
 */
#include "engine/audio/AudioOutput.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int DeviceBufferFrames = 1024;   // about 21 ms at 48 kHz
constexpr int ScratchFrames = 4096;
}  // namespace

AudioOutput::AudioOutput(Mixer& mixer) : _mixer(mixer) {}

AudioOutput::~AudioOutput() { Close(); }

AudioOutput::Mode AudioOutput::Open(bool sound) {
    Close();
    if (!sound) {
        Log::Info("Audio: sound is off, running silent");
        StartClock(Mode::Silent);
        return _mode;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Str("Audio: no sound device (", SDL_GetError(), "), running silent"));
        StartClock(Mode::Silent);
        return _mode;
    }
    SDL_AudioSpec want{};
    want.freq = MixRate;
    want.format = AUDIO_F32SYS;
    want.channels = MixChannels;
    want.samples = DeviceBufferFrames;
    want.callback = &AudioOutput::DeviceCallback;
    want.userdata = this;
    // No allowed changes: SDL converts to whatever the hardware takes.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (dev == 0) {
        Log::Warning(Str("Audio: no sound device (", SDL_GetError(), "), running silent"));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        StartClock(Mode::Silent);
        return _mode;
    }
    _device = dev;
    _mode = Mode::Device;
    Log::Info(Str("Audio: ", SDL_GetCurrentAudioDriver(), " device at ", MixRate, " Hz"));
    // SDL opens a device paused, so the callback starts only here, once _device and _mode are set.
    SDL_PauseAudioDevice(dev, 0);
    return _mode;
}

void AudioOutput::OpenClock() {
    Close();
    StartClock(Mode::Clock);
}

void AudioOutput::StartClock(Mode mode) {
    _mode = mode;
    _clockSeconds = 0;
    _clockFrames = 0;
    _scratch.assign(size_t(ScratchFrames) * MixChannels, 0.0f);
}

void AudioOutput::Close() {
    // Only Device mode holds an SDL device and a count on the audio subsystem, so only it gives
    // them back; closing twice is harmless.
    if (_mode == Mode::Device) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _device = 0;
    }
    _mode = Mode::Closed;
}

void AudioOutput::DeviceCallback(void* user, unsigned char* stream, int bytes) {
    auto* self = static_cast<AudioOutput*>(user);
    // SDL counts in bytes and the mixer in frames of two floats: 8192 bytes are 1024 frames.
    self->_mixer.Render(reinterpret_cast<float*>(stream),
                        bytes / int(sizeof(float) * MixChannels));
}

void AudioOutput::Advance(double seconds) {
    if (_mode != Mode::Clock && _mode != Mode::Silent) return;
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // Count frames from the total time, not per call, so steps of 1/60 s never drift.
    _clockSeconds += seconds;
    // At 1/144 s a step the totals are 333, 666 and 1000, so the calls render 333, 333 and 334
    // frames. The small addition keeps a sum that rounding left just under a whole frame from
    // losing it.
    auto target = int64_t(std::floor(_clockSeconds * MixRate + 1e-7));
    int64_t frames = target - _clockFrames;
    _clockFrames = target;
    const bool keep = _capture && _mode == Mode::Clock;
    while (frames > 0) {
        // A long step is rendered in pieces that fit _scratch: 10000 frames go as 4096, 4096 and
        // 1808.
        int n = int(std::min<int64_t>(frames, ScratchFrames));
        _mixer.Render(_scratch.data(), n);
        if (keep) _captured.insert(_captured.end(), _scratch.begin(), _scratch.begin() + n * 2);
        frames -= n;
    }
}

void AudioOutput::SetCapture(bool on) { _capture = on; }

std::vector<float> AudioOutput::TakeCapture() {
    std::vector<float> out;
    out.swap(_captured);
    return out;
}

}  // namespace engine
