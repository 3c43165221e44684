/*
 * Turns sound files, byte buffers and plain float samples into clips and checks what comes back
 * from them. Files are written for real into a TempDir through libsndfile, then loaded and
 * compared by level, pitch, size or exact value. Whatever the source, samples sit in memory as
 * 16-bit PCM in the clip's own channel count, while Decode() gives interleaved stereo floats at
 * MixRate. Input that can't be used must give a null clip, and LogCapture has to be alive before
 * the load to see the error it logs.
 */
#include "engine/audio/AudioClip.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include "engine/audio/AudioFormat.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/SoundFixtures.h"

using namespace engine;
using namespace soundtest;

namespace {

// A path that can't be opened gives an empty vector, because the stream iterators are then at
// their end from the start.
std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(AudioClip, DecodesEveryFormatIntoTheMixFormat) {
    struct Case { const char* file; int format; int rate; int channels; bool lossy; };
    const Case cases[] = {
        {"a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2, false},
        {"b.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, false},
        {"c.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 22050, 2, false},
        {"d.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, true},
        {"e.ogg", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 1, true},
        {"f.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, true},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir.File(c.file);
        ASSERT_TRUE(WriteSine(path, c.format, c.rate, c.channels, 0.5, 440, 0.5f));
        auto clip = AudioClip::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
        // channels() and frequency() keep the file's own format, even though the samples below
        // have been converted to MixRate.
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        // Lossy coders pad the start and end with a few frames.
        EXPECT_NEAR(clip->length(), 0.5, c.lossy ? 0.08 : 1e-3);
        const std::vector<float> s = clip->Decode();
        // Decode() gives two floats a frame even for a mono file, so the size tells nothing about
        // the channel count. frameCount() counts frames at MixRate, not at the file's rate.
        EXPECT_EQ(s.size(), size_t(clip->frameCount()) * 2);
        // A mono file stays mono in memory, 16 bits a sample.
        EXPECT_EQ(clip->pcm().size() * sizeof(clip->pcm()[0]),
                  size_t(clip->frameCount()) * 2 * std::min(c.channels, 2));

        // Measuring from 0.1 s to 0.4 s of the half-second tone keeps clear of both ends, where
        // lossy padding would lower the level and disturb the pitch.
        const size_t mid0 = MixRate / 10, mid1 = MixRate * 4 / 10;
        EXPECT_NEAR(Frequency(s, MixRate, mid0, mid1), 440.0, 1.0);
        // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354, and both sides must
        // have it, also when the file was mono.
        for (int side : {0, 1}) EXPECT_NEAR(Rms(s, side, mid0, mid1), 0.5 / std::sqrt(2.0), 0.02);
    }
}

// 16 bits keep the level: full scale stays full (a step under it at the top, never wrapped round
// to the other side), and beyond it or no number at all is clamped or silent, from a file or from
// samples made in code.
TEST(AudioClip, SixteenBitsKeepFullScaleWithoutWrappingRound) {
    // Samples scale by 32768, so 1.0 would need 32768, one more than 16 bits can hold, and comes
    // back as 32767 / 32768. -1.0 fits as -32768, and 0.5 and -0.25 are the whole numbers 16384
    // and -8192, so exact comparison is possible.
    const std::vector<float> in = {1.0f, -1.0f, 0.5f, -0.25f, 3.0f, -7.0f, std::nanf(""), 0.0f};
    const float top = 32767.0f / 32768.0f;
    const std::vector<float> want = {top, -1.0f, 0.5f, -0.25f, top, -1.0f, 0.0f, 0.0f};
    TempDir dir;
    const std::string path = dir.File("edges.wav");
    SF_INFO info{};
    // Writing at MixRate leaves nothing to resample, which would blend neighbouring samples. The
    // float format lets 3, -7 and NaN reach the loader as they are.
    info.samplerate = MixRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    sf_writef_float(f, in.data(), sf_count_t(in.size()));
    // Closing writes out the data and completes the header, so it has to come before the load.
    sf_close(f);

    for (const auto& clip : {AudioClip::Load(path), AudioClip::FromSamples("made in code", in, 1, MixRate)}) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name());
        const std::vector<float> got = clip->Decode();
        // Eight mono samples come back as sixteen floats, the same value on the left and the
        // right.
        ASSERT_EQ(got.size(), want.size() * 2);
        for (size_t i = 0; i < want.size(); ++i)
            for (int side : {0, 1}) EXPECT_EQ(got[2 * i + side], want[i]) << i;
    }
}

TEST(AudioClip, FromMemoryMatchesFromFile) {
    TempDir dir;
    const std::string path = dir.File("tone.wav");
    ASSERT_TRUE(WriteSine(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 0.25));
    auto bytes = ReadAll(path);
    auto fromFile = AudioClip::Load(path);
    // The buffer holds the same bytes as the file, so the PCM must match exactly, with no
    // tolerance. The name has no path to come from here and is taken from the argument.
    auto fromMemory = AudioClip::LoadFromMemory("tone", bytes.data(), bytes.size());
    ASSERT_TRUE(fromFile && fromMemory);
    EXPECT_EQ(fromMemory->name(), "tone");
    EXPECT_EQ(fromMemory->pcm(), fromFile->pcm());
}

TEST(AudioClip, BadFilesGiveNullAndAnError) {
    TempDir dir;
    const std::string good = dir.File("good.wav");
    ASSERT_TRUE(WriteSine(good, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 0.25));
    auto wav = ReadAll(good);
    const std::string slow = dir.File("slow.wav");
    // A well-formed file of 80 samples at one sample a second, so what the loader has to refuse is
    // its rate and not its structure.
    ASSERT_TRUE(WriteSine(slow, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1, 80, 0.1));

    struct Case { const char* name; std::vector<char> bytes; };
    // Twenty bytes cut the good file off inside its header, before any sound data.
    std::vector<Case> cases = {
        {"empty.wav", {}},
        {"text.wav", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}},
        {"header-only.wav", std::vector<char>(wav.begin(), wav.begin() + 20)},
        {"one-hertz.wav", ReadAll(slow)},
        {"noise.ogg", std::vector<char>(4000, '\x5a')},
    };
    // Fills the last case, so the noise entry must stay at the end of the list. The bytes come
    // from a formula and are the same on each run: byte 1 is 7919 % 251 = 138.
    for (size_t i = 0; i < 4000; ++i) cases.back().bytes[i] = char(i * 7919 % 251);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before Load() opens it.
        std::ofstream(path, std::ios::binary)
            .write(c.bytes.data(), std::streamsize(c.bytes.size()));
        // A fresh capture for each case keeps the count of one error from including those of
        // earlier cases.
        LogCapture log;
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    }

    LogCapture log;
    EXPECT_EQ(AudioClip::Load(dir.File("missing.wav")), nullptr);
    EXPECT_TRUE(log.Contains("missing.wav"));
    EXPECT_EQ(AudioClip::LoadFromMemory("nothing", nullptr, 0), nullptr);
}

TEST(AudioClip, FromSamplesChecksTheFormat) {
    LogCapture log;
    // Three channels and a rate of zero are both refused, with one error logged for each.
    EXPECT_EQ(AudioClip::FromSamples("x", {0.1f, 0.2f, 0.3f}, 3, 48000), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("x", {0.1f}, 1, 0), nullptr);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);

    auto mono = AudioClip::FromSamples("m", {0.25f, -0.5f}, 1, MixRate);
    ASSERT_NE(mono, nullptr);
    // With one channel, two samples are two frames; Decode() then doubles them to four floats.
    EXPECT_EQ(mono->frameCount(), 2);
    EXPECT_EQ(mono->pcm().size() * sizeof(mono->pcm()[0]), 2u * 2u);  // 2 bytes a frame
    const std::vector<float> want = {0.25f, 0.25f, -0.5f, -0.5f};
    const std::vector<float> got = mono->Decode();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1.0 / 32768) << i;
}
