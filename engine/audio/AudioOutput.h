// Where the mixer's sound goes: the sound device, or the engine clock.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Mixer;

/// Device: the sound device pulls from the mixer on its own thread (SDL_AUDIODRIVER picks the
/// driver; "disk" records what was played). Clock: nothing pulls by itself; each Advance renders
/// exactly the frames that much time holds, so a headless run sounds the same every time and can
/// be captured. Silent: as Clock without capture, for --nosound or when no device opens, so voices
/// still reach their ends and report the right time.
///
/// The frame loop calls Advance every frame whatever the mode; it does nothing in Device mode.
class AudioOutput {
public:
    enum class Mode { Closed, Device, Clock, Silent };

    explicit AudioOutput(Mixer& mixer);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// sound = false (--nosound) or a device that will not open -> Silent, with one log line.
    Mode Open(bool sound = true);
    void OpenClock();
    void Close();
    Mode mode() const { return _mode; }

    /// Unscaled seconds since the last call.
    void Advance(double seconds);

    /// In Clock mode, keep every rendered frame (interleaved stereo) until TakeCapture.
    void SetCapture(bool on);
    std::vector<float> TakeCapture();

private:
    static void DeviceCallback(void* user, unsigned char* stream, int bytes);
    void StartClock(Mode mode);

    Mixer& _mixer;
    Mode _mode = Mode::Closed;
    uint32_t _device = 0;
    double _clockSeconds = 0;
    int64_t _clockFrames = 0;
    bool _capture = false;
    std::vector<float> _captured;
    std::vector<float> _scratch;
};

}  // namespace engine
