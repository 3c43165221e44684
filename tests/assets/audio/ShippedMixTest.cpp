// The baked music and effects through the mixer, as the app plays them: music on one source,
// effects as one-shots on another, all at full volume.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include "engine/assets/Catalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "tests/BakedContent.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr const char* EffectsFolder = "Assets/Audio/SFX/";
constexpr int DeviceBlock = 1024;  // frames the device asks for at a time

struct Peak {
    float level = 0;
    int64_t frame = 0;
};

Peak PeakOf(const std::vector<float>& stereo) {
    Peak p;
    for (size_t i = 0; i < stereo.size(); ++i)
        if (std::fabs(stereo[i]) > p.level) p = {std::fabs(stereo[i]), int64_t(i / 2)};
    return p;
}

// Music is streamed from its file: its frames, decoded once a run.
const std::vector<float>& Samples(const AudioClipPtr& clip) {
    static std::map<const AudioClip*, std::vector<float>> decoded;
    auto [it, added] = decoded.try_emplace(clip.get());
    if (added) it->second = clip->Decode();
    return it->second;
}

std::vector<float> Render(Mixer& m, int64_t frames) {
    std::vector<float> out(size_t(frames) * 2);
    for (int64_t done = 0; done < frames; done += DeviceBlock)
        m.Render(out.data() + done * 2, int(std::min<int64_t>(DeviceBlock, frames - done)));
    return out;
}

class ShippedSounds : public ::testing::Test {
protected:
    std::vector<AudioClipPtr> music, effects;

    void SetUp() override {
        const char* dir = std::getenv("ZORBEL_CONTENT_DIR");
        const fs::path content = dir ? fs::path(dir) : fs::path();
        if (!testcontent::RequireBakedContent(content)) return;
        // Decoding every track takes a while (much longer under the sanitizers): once a run.
        static std::vector<AudioClipPtr> shippedMusic, shippedEffects;
        if (shippedMusic.empty()) {
            Catalog::Clear();
            ASSERT_TRUE(Catalog::Load(content / "catalog.json"));
            for (const AssetLocation& a : Catalog::All()) {
                if (a.kind != "AudioClip") continue;
                AudioClipPtr clip = AudioClip::Load(a.file.string(), a.name());
                ASSERT_TRUE(clip) << a.address;
                (a.address.starts_with(EffectsFolder) ? shippedEffects : shippedMusic).push_back(clip);
            }
            Catalog::Clear();
        }
        music = shippedMusic;
        effects = shippedEffects;
        ASSERT_FALSE(music.empty());
        ASSERT_FALSE(effects.empty());
    }
};

}  // namespace

TEST_F(ShippedSounds, LoudestMusicWithEveryEffectAtOnceNeverReachesFullScale) {
    // The track with the highest peak, started so that its peak meets the loudest effect's.
    AudioClipPtr track = *std::max_element(music.begin(), music.end(), [](auto& a, auto& b) {
        return PeakOf(Samples(a)).level < PeakOf(Samples(b)).level;
    });
    AudioClipPtr loudest = *std::max_element(effects.begin(), effects.end(), [](auto& a, auto& b) {
        return PeakOf(Samples(a)).level < PeakOf(Samples(b)).level;
    });
    const int64_t start = std::max<int64_t>(0, PeakOf(Samples(track)).frame - PeakOf(Samples(loudest)).frame);
    int64_t frames = 0;
    for (const auto& e : effects) frames = std::max(frames, e->frameCount());

    // The plain sum goes far over full scale: this is what the mixer has to hold.
    std::vector<float> sum(size_t(frames) * 2);
    for (int64_t i = 0; i < frames * 2; ++i) {
        sum[size_t(i)] = Samples(track)[size_t((start * 2 + i) % int64_t(Samples(track).size()))];
        for (const auto& e : effects)
            if (i < int64_t(Samples(e).size())) sum[size_t(i)] += Samples(e)[size_t(i)];
    }
    EXPECT_GT(PeakOf(sum).level, 1.0f) << "the shipped sounds no longer stress the mix";

    Mixer m;
    ChannelId bg = m.CreateChannel(), sfx = m.CreateChannel();
    m.SetLoop(bg, true);
    m.SetClip(bg, track);
    m.SetTime(bg, double(start) / MixRate);
    ASSERT_TRUE(m.Play(bg));
    for (const auto& e : effects) m.PlayOneShot(sfx, e);
    const Peak out = PeakOf(Render(m, frames));
    EXPECT_LT(out.level, 1.0f) << track->name() << " with every effect, at frame " << out.frame;
}

TEST_F(ShippedSounds, EachSoundAlonePlaysAtItsOwnLevel) {
    // Nothing shipped is loud enough on its own to be limited: every sample comes out as it is.
    std::vector<AudioClipPtr> all = music;
    all.insert(all.end(), effects.begin(), effects.end());
    for (const AudioClipPtr& clip : all) {
        SCOPED_TRACE(clip->name());
        Mixer m;
        ASSERT_TRUE(m.Play(m.CreateChannel(), clip));
        const std::vector<float> out = Render(m, clip->frameCount());
        ASSERT_EQ(out.size(), Samples(clip).size());
        size_t changed = 0;
        for (size_t i = 0; i < out.size(); ++i) changed += out[i] != Samples(clip)[i];
        EXPECT_EQ(changed, 0u);
    }
}

TEST_F(ShippedSounds, MusicLoopsForAMinuteAndAHalfWithoutASeam) {
    // A child stays on one screen for minutes: a loop heard twice inside a minute feels like a
    // stuck record. Played round, the last frame must run into the first as any frame runs into
    // the next, and the level must not dip or swell across the wrap.
    constexpr double MinimumSeconds = 90.0;
    for (const AudioClipPtr& clip : music) {
        SCOPED_TRACE(clip->name());
        const std::vector<float>& s = Samples(clip);
        const int64_t n = clip->frameCount();
        EXPECT_GE(double(n) / MixRate, MinimumSeconds);
        double sumStep = 0;
        for (int64_t i = 1; i < n; ++i)
            for (int c = 0; c < 2; ++c) sumStep += std::fabs(s[size_t(i * 2 + c)] - s[size_t((i - 1) * 2 + c)]);
        const double meanStep = sumStep / double(2 * (n - 1));
        for (int c = 0; c < 2; ++c) EXPECT_LT(std::fabs(s[size_t(c)] - s[size_t((n - 1) * 2 + c)]), 4 * meanStep);

        auto rmsDb = [&](int64_t from, int64_t frames) {
            double sum = 0;
            for (int64_t i = from; i < from + frames; ++i) sum += double(s[size_t(i * 2)]) * s[size_t(i * 2)];
            return 10 * std::log10(sum / double(frames) + 1e-20);
        };
        const double whole = rmsDb(0, n), second = MixRate;
        EXPECT_NEAR(rmsDb(n - int64_t(second), int64_t(second)), whole, 8.0) << "the last second";
        EXPECT_NEAR(rmsDb(0, int64_t(second)), whole, 8.0) << "the first second";
    }
}
