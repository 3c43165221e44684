// Mixer speed: what one device block costs, and what the limiter at its end adds. Release (-O3).
//
// A device block is 1024 frames (21 ms of sound); the device thread must render it in a small
// part of that time. Each benchmark reports per_frame; "Quiet" sums stay under the limiter's
// threshold (the usual case: it only watches), "Loud" ones are limited on every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"

using namespace engine;

namespace {

constexpr int DeviceBlock = 1024;

AudioClipPtr Tone(double seconds, double hz, float amp) {
    std::vector<float> s(size_t(seconds * MixRate) * 2);
    for (size_t i = 0; i < s.size() / 2; ++i)
        s[2 * i] = s[2 * i + 1] = amp * float(std::sin(2 * std::numbers::pi * hz * double(i) / MixRate));
    return AudioClip::FromSamples("tone", s, 2, MixRate);
}

// Seconds per frame, printed with its prefix ("3.1n" is 3.1 ns).
void Report(benchmark::State& state) {
    state.counters["per_frame"] = benchmark::Counter(
        double(state.iterations()) * DeviceBlock, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Looping music and `effects` one-shots, fired again as they end, as the app plays them.
void BM_MixerRender(benchmark::State& state, float amp) {
    const int effects = int(state.range(0));
    Mixer m;
    ChannelId music = m.CreateChannel(), sfx = m.CreateChannel();
    m.SetLoop(music, true);
    m.Play(music, Tone(4, 220, amp));
    AudioClipPtr effect = Tone(2, 660, amp);
    std::vector<float> out(DeviceBlock * 2);
    for (auto _ : state) {
        while (m.OneShotCount(sfx) < effects) m.PlayOneShot(sfx, effect);
        m.Render(out.data(), DeviceBlock);
        benchmark::DoNotOptimize(out.data());
    }
    Report(state);
}

void BM_Limiter(benchmark::State& state, float amp) {
    std::vector<float> in(DeviceBlock * 2);
    for (size_t i = 0; i < in.size() / 2; ++i)
        in[2 * i] = in[2 * i + 1] = amp * float(std::sin(2 * std::numbers::pi * 440 * double(i) / MixRate));
    std::vector<float> out(in.size());
    Limiter lim;
    for (auto _ : state) {
        out = in;
        lim.Process(out.data(), DeviceBlock);
        benchmark::DoNotOptimize(out.data());
    }
    Report(state);
}

}  // namespace

BENCHMARK_CAPTURE(BM_MixerRender, Quiet, 0.1f)->Arg(0)->Arg(4)->Arg(11);
BENCHMARK_CAPTURE(BM_MixerRender, Loud, 0.7f)->Arg(4)->Arg(11);
BENCHMARK_CAPTURE(BM_Limiter, Quiet, 0.5f);
BENCHMARK_CAPTURE(BM_Limiter, Loud, 3.0f);
