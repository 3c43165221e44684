/*
 * Turns sound files or raw samples into clips at the mixer's rate, held either as 16-bit PCM of
 * one or two channels or as the still encoded bytes of a long file. Load reads a file and hands it
 * to LoadFromMemory, which calls Read with streaming allowed; Read checks the format and picks the
 * form. Decode turns both forms into interleaved stereo floats, going back through Read with
 * streaming off for encoded bytes. FromSamples skips the decoder and goes straight to the
 * resampler.
 */
#include "engine/audio/AudioClip.h"
#include <sndfile.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "engine/audio/AudioFormat.h"
#include "engine/audio/Resampler.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Untrusted files: refuse what no sound of ours comes near, before allocating for it.
constexpr size_t MaxFileBytes = size_t(256) << 20;
// Multiplied by the source's own rate to get a frame limit: at 44100 Hz, 1200 s allows 52,920,000
// frames.
constexpr int64_t MaxSeconds = 20 * 60;
constexpr int MaxChannels = 16;
constexpr int MaxRate = 768000;
// Each input frame becomes MixRate / rate frames: a tiny file at a few hertz would resample into
// minutes of sound.
constexpr int MinRate = 1000;

std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

}  // namespace

// mixSamples is interleaved, already at MixRate, with pcmChannels samples per frame. channels and
// frequency only record the source, so a six-channel file has _channels 6 but _pcmChannels 2.
AudioClip::AudioClip(std::string name, int channels, int frequency, const std::vector<float>& mixSamples,
                     int pcmChannels)
    : _name(std::move(name)), _channels(channels), _frequency(frequency),
      _pcm(mixSamples.size()), _pcmChannels(std::clamp(pcmChannels, 1, 2)) {
    // Halves, quarters... stay exact; only full scale loses a step to the 16-bit top.
    for (size_t i = 0; i < mixSamples.size(); ++i) {
        // NaN and infinity become 0 first, because lrint has no defined result for them. The clamp
        // must come before the cast: 1.0 gives 32768, which int16_t cannot hold, and is stored as
        // 32767, while -1.0 gives -32768 and fits.
        const float v = mixSamples[i];
        const long q = std::isfinite(v) ? std::lrint(double(v) * 32768.0) : 0;
        _pcm[i] = int16_t(std::clamp(q, -32768L, 32767L));
    }
}

// Leaves _pcm empty. The mixer's format is recorded without a check here, since Read takes this
// path only for files that already have it.
AudioClip::AudioClip(std::string name, std::vector<unsigned char> encoded, int64_t frames)
    : _name(std::move(name)), _channels(MixChannels), _frequency(MixRate), _encoded(std::move(encoded)),
      _streamFrames(frames) {}

// Divides by MixRate, not _frequency, because frames are counted after resampling.
double AudioClip::length() const { return double(frameCount()) / MixRate; }

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string name) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        Log::Error(Str("AudioClip: cannot open ", path, ": ", ec.message()));
        return nullptr;
    }
    if (size > MaxFileBytes) {
        Log::Error(Str("AudioClip: ", path, " is too big (", size, " bytes)"));
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The buffer iterators leave the stream's state alone, so what shows here is chiefly a file
    // that would not open. An empty file passes and is refused by Read for its zero size.
    if (!in.good() && !in.eof()) {
        Log::Error(Str("AudioClip: cannot read ", path));
        return nullptr;
    }
    if (name.empty()) name = StemOf(path);
    return LoadFromMemory(std::move(name), bytes.data(), bytes.size());
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::string name, const void* data,
                                                     size_t size) {
    return Read(std::move(name), data, size, true);
}

// With whole set, the samples go there and the return is null even on success; on failure *whole
// stays untouched. mayStream must then be false, or a long file would return as a streamed clip
// before whole is filled.
std::shared_ptr<AudioClip> AudioClip::Read(std::string name, const void* data, size_t size, bool mayStream,
                                           std::vector<float>* whole) {
    // The size is tested again because LoadFromMemory can be called without going through Load.
    if (!data || size == 0 || size > MaxFileBytes) {
        Log::Error(Str("AudioClip: ", name, ": no data or too much"));
        return nullptr;
    }
    SoundFile file(data, size);
    if (!file.ok()) {
        Log::Error(Str("AudioClip: ", name, " is not a sound we can read: ", sf_strerror(nullptr)));
        return nullptr;
    }
    const SF_INFO info = file.info();
    SNDFILE* sf = file.get();
    if (info.channels < 1 || info.channels > MaxChannels || info.samplerate < MinRate ||
        info.samplerate > MaxRate) {
        Log::Error(Str("AudioClip: ", name, " has an unusable format (", info.channels,
                       " channels, ", info.samplerate, " Hz)"));
        return nullptr;
    }
    // The length is exact for these containers (an MP3's is an estimate) and they seek to a frame.
    const int major = info.format & SF_FORMAT_TYPEMASK;
    // Streamed bytes are kept as they are, so the file must already have the mixer's channels and
    // rate. Failing one of these tests is no error: the file is decoded in full below.
    if (mayStream && info.channels == MixChannels && info.samplerate == MixRate && info.seekable &&
        info.frames >= StreamFromFrames && info.frames <= MaxSeconds * info.samplerate &&
        (major == SF_FORMAT_OGG || major == SF_FORMAT_FLAC || major == SF_FORMAT_WAV)) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Copies the bytes, as the caller's buffer (in Load, a local vector) does not outlive the
        // call.
        return std::make_shared<AudioClip>(std::move(name), std::vector<unsigned char>(bytes, bytes + size),
                                           int64_t(info.frames));
    }

    // Read in blocks: some formats (MP3) only estimate their length up front.
    const int64_t maxFrames = MaxSeconds * info.samplerate;
    std::vector<float> decoded;
    // A minute and a half of music is tens of megabytes: grown by doubling it would pass through
    // twice that. The header's length is an estimate for some formats, so it is only a start.
    if (info.frames > 0 && info.frames <= maxFrames) decoded.reserve(size_t(info.frames) * size_t(info.channels));
    std::vector<float> block(size_t(4096) * info.channels);
    int64_t frames = 0;
    while (true) {
        // Counts frames, not samples: a full stereo block returns 4096 and adds 8192 floats.
        sf_count_t got = sf_readf_float(sf, block.data(), 4096);
        if (got <= 0) break;
        frames += got;
        // Tests the frames really read, so the limit holds even when the header gave a wrong
        // length.
        if (frames > maxFrames) {
            Log::Error(Str("AudioClip: ", name, " is longer than ", MaxSeconds, " s"));
            return nullptr;
        }
        decoded.insert(decoded.end(), block.begin(), block.begin() + got * info.channels);
    }
    int err = sf_error(sf);
    // A file that breaks off partway keeps the frames decoded before the error; only an error with
    // no frames at all fails.
    if (err != SF_ERR_NO_ERROR && frames == 0) {
        Log::Error(Str("AudioClip: ", name, " could not be decoded"));
        return nullptr;
    }

    // Clamp what the decoder hands over: a hostile float WAV may hold huge values or NaN.
    for (float& s : decoded) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    if (whole) {
        decoded.resize(size_t(frames) * info.channels);
        *whole = info.channels == 2 && info.samplerate == MixRate
                     ? std::move(decoded)
                     : Resample(decoded.data(), frames, info.channels, info.samplerate, MixRate);
        return nullptr;
    }
    // Mono stays mono, which halves its memory; all other counts become two. Six channels at
    // MixRate therefore still go through Resample, since 6 differs from keep.
    const int keep = info.channels == 1 ? 1 : 2;
    if (info.channels == keep && info.samplerate == MixRate) {
        decoded.resize(size_t(frames) * keep);
        return std::make_shared<AudioClip>(std::move(name), info.channels, info.samplerate, decoded, keep);
    }
    auto mix = Resample(decoded.data(), frames, info.channels, info.samplerate, MixRate, keep);
    return std::make_shared<AudioClip>(std::move(name), info.channels, info.samplerate, mix, keep);
}

std::vector<float> AudioClip::Decode() const {
    if (streamed()) {
        std::vector<float> whole;
        // The returned pointer is null by design; if decoding fails, whole stays empty and so does
        // the result.
        Read(_name, _encoded.data(), _encoded.size(), false, &whole);
        return whole;
    }
    const int64_t n = frameCount();
    // For mono this is 0, so both outputs read the same sample: frame 5 reads _pcm[5] twice, while
    // in stereo it reads _pcm[10] and _pcm[11].
    const int right = _pcmChannels - 1;
    std::vector<float> out(size_t(n) * 2);
    for (int64_t i = 0; i < n; ++i) {
        out[2 * i] = _pcm[_pcmChannels * i] * PcmScale;
        out[2 * i + 1] = _pcm[_pcmChannels * i + right] * PcmScale;
    }
    return out;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name,
                                                  const std::vector<float>& interleaved,
                                                  int channels, int frequency) {
    // Refused before the division below, which needs at least one channel. More than two channels
    // are not mixed down here as they are in Read.
    if (channels < 1 || channels > 2 || frequency < 1 || frequency > MaxRate) {
        Log::Error(Str("AudioClip: ", name, ": bad format (", channels, " channels, ", frequency,
                       " Hz)"));
        return nullptr;
    }
    // Whole division drops an incomplete last frame: 7 stereo samples make 3 frames.
    int64_t frames = int64_t(interleaved.size()) / channels;
    auto mix = Resample(interleaved.data(), frames, channels, frequency, MixRate, channels);
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, mix, channels);
}

}  // namespace engine
