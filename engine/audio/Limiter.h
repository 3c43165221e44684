// The last stage of the mix: keeps a sum of loud sounds under full scale without touching a sound
// that fits on its own.
#pragma once

namespace engine {

/// A peak limiter on interleaved stereo, both sides under one gain (so a sound does not move
/// sideways while it is limited).
///
/// Below the threshold the samples pass bit for bit: our sounds are mastered to peak at -1 dBFS
/// at most, so music alone or one effect alone never reaches it. Above it the gain follows a peak
/// envelope through a soft knee whose output tends to the ceiling and never reaches it, so no
/// sum, however loud, comes out at full scale:
///   - attack is instant: the envelope is never below the sample it scales, which is what makes
///     the ceiling a guarantee without delaying the mix to look ahead;
///   - the envelope holds the highest peak of the last 25 to 50 ms, so a steady loud sum gets a
///     steady gain instead of one that rides each cycle of the waveform (which would distort);
///   - then it releases smoothly, so the music comes back up after a loud effect without pumping.
/// A block with nothing to limit costs one pass for its peak, which the compiler vectorizes;
/// while limiting, a frame costs a few compares and one division (bench_audio has the figures).
/// Deterministic: the output depends only on the samples, not on how they are split into calls.
class Limiter {
public:
    static constexpr float Threshold = 0.9f;         // about -0.9 dBFS
    static constexpr float Ceiling = 0.99f;          // about -0.09 dBFS
    static constexpr int HoldFrames = 1200;          // 25 ms at the mix rate, a cycle of 40 Hz
    static constexpr float ReleaseSeconds = 0.15f;   // time constant of the way back to unity

    Limiter();

    /// Limits frames of interleaved stereo in place.
    void Process(float* stereo, int frames);
    /// The gain the last frame was scaled by (1 while nothing is limited).
    float Gain() const { return GainFor(_envelope); }

    /// The static curve: the level a peak comes out at. The identity up to the threshold, then
    /// bending smoothly (no corner in its slope) towards the ceiling.
    static float Knee(float peak);

private:
    static float GainFor(float envelope);

    float _envelope = 0;   // the peak level the gain is set for
    float _heldPeak = 0;   // the highest peak of the last full chunk of HoldFrames
    float _chunkPeak = 0;  // the highest peak of the chunk being filled
    int _chunkFill = 0;
    float _release;        // the envelope's factor per frame once no held peak holds it up
};

}  // namespace engine
