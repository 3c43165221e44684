// Preferences and record speed.
//
// Target (Release, -O3): writing a JSON object grows linearly with its member count; a
// preferences file of 200,000 keys (about 22 MB pretty-printed) is written in well under a
// second, so a save at quit never stalls the app.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/storage/JsonValue.h"

using engine::JsonValue;

namespace {

// Keys shaped like the app's own: a long shared prefix and a number, as per-picture keys are.
JsonValue PrefsLikeObject(int keys) {
    JsonValue o = JsonValue::Object();
    for (int i = 0; i < keys; ++i)
        o.Append("ColoringPictureProgress_Category_Animals_Picture_" + std::to_string(i) + "_layer_state",
                 JsonValue(i));
    return o;
}

void BM_JsonDumpPrefsObject(benchmark::State& state) {
    JsonValue o = PrefsLikeObject(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = o.Dump(true);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JsonDumpPrefsObject)->Arg(10'000)->Arg(40'000)->Arg(200'000)->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_JsonParsePrefsObject(benchmark::State& state) {
    std::string text = PrefsLikeObject(static_cast<int>(state.range(0))).Dump(true);
    for (auto _ : state) {
        auto r = JsonValue::Parse(text);
        benchmark::DoNotOptimize(r.ok);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JsonParsePrefsObject)->Arg(10'000)->Arg(40'000)->Arg(200'000)->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
