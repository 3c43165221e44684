// Sound files (WAV, OGG, FLAC, MP3...) decoded from memory: an unreadable, oversized or damaged
// file gives no clip, never a crash; a clip holds finite stereo samples.
#include <cmath>
#include "engine/audio/AudioClip.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    auto clip = engine::AudioClip::LoadFromMemory("fuzz", data, size);
    if (!clip) return 0;
    fuzz::Expect(clip->channels() >= 1 && clip->frequency() >= 1, "a clip has no channels or rate");
    fuzz::Expect(clip->samples().size() == size_t(clip->frameCount()) * 2, "a clip's samples are not stereo frames");
    for (float s : clip->samples()) fuzz::Expect(std::isfinite(s), "a clip holds a sample that is not finite");
    return 0;
}
