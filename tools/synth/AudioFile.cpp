/*
 * Moves sound between the two float channels of a Stereo and files on disk, with libsndfile doing
 * the encoding and decoding. Write picks the format from the path's ending, streams interleaved
 * blocks into a temporary file and renames it once the close has succeeded. Read loads a whole
 * file at its own sample rate and hands that rate back without resampling. Both return false with
 * a message in `error` on failure.
 */
#include "tools/synth/AudioFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "tools/synth/Pitch.h"

namespace zsynth {
namespace {

constexpr double VorbisQuality = 0.4;  // about 110 kbit/s for our stereo music
// The Vorbis encoder works on the stack per call; big blocks overflow it.
constexpr size_t WriteBlock = 4096;

// The length test comes first because the subtraction would wrap for a shorter string. Case
// matters: "a.OGG" does not match ".ogg".
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool AudioFile::Write(const std::string& path, const Stereo& sound, std::string& error) {
    SF_INFO info{};
    info.samplerate = static_cast<int>(SampleRate);
    info.channels = 2;
    bool ogg = EndsWith(path, ".ogg");
    if (ogg) info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    else if (EndsWith(path, ".wav")) info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    else {
        error = "output must end in .wav or .ogg: " + path;
        return false;
    }
    // The format is already fixed in `info`, so the ".part" ending does not affect the encoding.
    std::string temp = path + ".part";
    SNDFILE* file = sf_open(temp.c_str(), SFM_WRITE, &info);
    if (!file) {
        error = "cannot write " + temp + ": " + sf_strerror(nullptr);
        return false;
    }
    if (ogg) {
        double q = VorbisQuality;
        // libsndfile takes the quality only before the first samples are written.
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &q, sizeof(q));
    }
    std::vector<float> interleaved(WriteBlock * 2);
    bool ok = true;
    for (size_t at = 0; ok && at < sound.Frames(); at += WriteBlock) {
        // The last block may be short: 10000 frames go out as 4096, 4096 and 1808.
        size_t n = std::min(WriteBlock, sound.Frames() - at);
        for (size_t i = 0; i < n; ++i) {
            interleaved[2 * i] = sound.left[at + i];
            interleaved[2 * i + 1] = sound.right[at + i];
        }
        ok = sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(n)) == static_cast<sf_count_t>(n);
    }
    // Closing flushes what the encoder still holds, so its result counts as much as the writes.
    int closed = sf_close(file);
    if (!ok || closed != 0) {
        std::remove(temp.c_str());
        error = "failed writing " + path;
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        error = "cannot move the render into " + path;
        return false;
    }
    return true;
}

bool AudioFile::Read(const std::string& path, Stereo& sound, int& sampleRate, std::string& error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        error = "cannot read " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    // Checked before the header's numbers size the buffer below.
    if (info.channels < 1 || info.channels > 8 || info.frames < 0 || info.frames > (sf_count_t(1) << 31)) {
        sf_close(file);
        error = "unsupported sound file " + path;
        return false;
    }
    std::vector<float> data(static_cast<size_t>(info.frames) * info.channels);
    // Fewer frames may arrive than the header announced; the channels are sized to what was really
    // read.
    sf_count_t got = sf_readf_float(file, data.data(), info.frames);
    sf_close(file);
    sound.left.assign(static_cast<size_t>(got), 0.0f);
    sound.right.assign(static_cast<size_t>(got), 0.0f);
    for (sf_count_t i = 0; i < got; ++i) {
        sound.left[i] = data[i * info.channels];
        // Mono is copied to both sides; channels past the second are dropped.
        sound.right[i] = data[i * info.channels + (info.channels > 1 ? 1 : 0)];
    }
    sampleRate = info.samplerate;
    return true;
}

}  // namespace zsynth
