// Sound files (WAV, OGG, FLAC, MP3...) decoded from memory: an unreadable, oversized or damaged
// file gives no clip, never a crash; a clip holds finite stereo samples.
#include <cmath>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    auto clip = engine::AudioClip::LoadFromMemory("fuzz", data, size);
    if (!clip) return 0;
    fuzz::Expect(clip->channels() >= 1 && clip->frequency() >= 1, "a clip has no channels or rate");
    // A long file is streamed: its header gave the length, a damaged one may decode fewer frames.
    const std::vector<float> samples = clip->Decode();
    const size_t frames = size_t(clip->frameCount());
    fuzz::Expect(samples.size() % 2 == 0 && (clip->streamed() ? samples.size() <= frames * 2 : samples.size() == frames * 2),
                 "a clip's samples are not stereo frames");
    for (float s : samples) fuzz::Expect(std::isfinite(s), "a clip holds a sample that is not finite");
    return 0;
}
