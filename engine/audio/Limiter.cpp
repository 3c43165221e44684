#include "engine/audio/Limiter.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include "engine/audio/AudioFormat.h"

namespace engine {
namespace {
constexpr float KneeWidth = Limiter::Ceiling - Limiter::Threshold;
// An infinite sample (a broken float file) would make the knee's ratio inf / inf; any level this
// high is limited to the ceiling anyway.
constexpr float LoudestPeak = 1e6f;
}  // namespace

Limiter::Limiter() : _release(float(std::exp(-1.0 / (double(ReleaseSeconds) * MixRate)))) {}

float Limiter::Knee(float peak) {
    if (peak <= Threshold) return peak;
    // u / (1 + u) has slope 1 at 0, like the identity below, and tends to 1 without reaching it.
    const float u = (peak - Threshold) / KneeWidth;
    return Threshold + KneeWidth * (u / (1 + u));
}

float Limiter::GainFor(float envelope) {
    return envelope > Threshold ? Knee(envelope) / envelope : 1.0f;
}

void Limiter::Process(float* s, int frames) {
    // The usual case, a block that fits met with nothing held over the threshold, passes as it
    // is after one pass the compiler can vectorize (a count, where a float maximum would not be).
    // Its peaks need no following: an envelope under the threshold never shows in the output,
    // and the next peak over it sets the envelope whatever it was. Only where the chunks begin
    // must stay exact.
    if (_envelope <= Threshold) {
        int over = 0;
        for (int i = 0; i < frames * 2; ++i) over += std::fabs(s[i]) > Threshold;
        if (over == 0) {
            _envelope = _heldPeak = _chunkPeak = 0;
            _chunkFill = int((int64_t(_chunkFill) + frames) % HoldFrames);
            return;
        }
    }
    for (int i = 0; i < frames; ++i) {
        float& l = s[2 * i];
        float& r = s[2 * i + 1];
        const float peak = std::min(std::max(std::fabs(l), std::fabs(r)), LoudestPeak);
        _chunkPeak = std::max(_chunkPeak, peak);
        _envelope = std::max(std::max(_heldPeak, _chunkPeak), _envelope * _release);
        if (++_chunkFill == HoldFrames) {
            _heldPeak = _chunkPeak;
            _chunkPeak = 0;
            _chunkFill = 0;
        }
        if (_envelope > Threshold) {
            // The knee is concave, so the gain only falls as the envelope rises: a sample at or
            // under the envelope comes out at or under Knee(envelope), below the ceiling. The
            // clamp is for an infinite sample, which no gain brings down.
            const float g = GainFor(_envelope);
            l = std::clamp(l * g, -Ceiling, Ceiling);
            r = std::clamp(r * g, -Ceiling, Ceiling);
        }
    }
}

}  // namespace engine
