// Loading the shipped content: PNG decode of a baked page and of the largest atlas, as baked and
// re-encoded at the fast level against zlib's default (the grey page files against level 9). Needs ZORBEL_CONTENT_DIR (the baked
// content folder). Release build (-O3), one core.
//
// Each iteration times the decode, then a memcpy of the decoded bytes (the frame's worth of
// pixels the decode writes), interleaved in the same loop; min and median of both are reported,
// with x_memcpy the ratio of the medians. Goal: a page decodes in about 20 ms (SUB rows at the fast level).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/Png.h"
#include "engine/storage/AtomicFile.h"

using namespace engine;

namespace {

// A page's grey line art and region map, the largest atlas, the largest piece of art.
const char* const Files[] = {"pictures/Animals_1/Line.png", "pictures/Animals_1/Regions.png", "atlases/HubIcons.png",
                             "sprites/home/HomeBackground.png"};

std::vector<uint8_t> ReadContent(const std::string& relative, std::string& error) {
    const char* dir = std::getenv("ZORBEL_CONTENT_DIR");
    if (!dir) {
        error = "set ZORBEL_CONTENT_DIR to the baked content";
        return {};
    }
    std::vector<uint8_t> bytes;
    if (!ReadFile(std::filesystem::path(dir) / relative, bytes)) error = "cannot read " + relative;
    return bytes;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Decodes bytes every iteration, with a memcpy of the decoded pixels timed after each.
void TimeDecode(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    std::vector<Color32> px, copy;
    std::vector<double> decode, memcpy;
    for (auto _ : state) {
        int w = 0, h = 0;
        std::string error;
        auto t0 = std::chrono::steady_clock::now();
        bool ok = png::Decode(bytes.data(), bytes.size(), w, h, px, error);
        auto t1 = std::chrono::steady_clock::now();
        if (!ok) {
            state.SkipWithError(error.c_str());
            return;
        }
        copy.resize(px.size());
        auto t2 = std::chrono::steady_clock::now();
        std::memcpy(copy.data(), px.data(), px.size() * sizeof(Color32));
        benchmark::ClobberMemory();
        auto t3 = std::chrono::steady_clock::now();
        decode.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        memcpy.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["ms_min"] = *std::min_element(decode.begin(), decode.end());
    state.counters["ms_median"] = Median(decode);
    state.counters["memcpy_ms_min"] = *std::min_element(memcpy.begin(), memcpy.end());
    state.counters["memcpy_ms_median"] = Median(memcpy);
    state.counters["x_memcpy"] = Median(decode) / std::max(1e-6, Median(memcpy));
    state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1024;
}

// Arg: which file. As baked.
void BM_DecodeBaked(benchmark::State& state) {
    const std::string file = Files[state.range(0)];
    state.SetLabel(file);
    std::string error;
    std::vector<uint8_t> bytes = ReadContent(file, error);
    if (bytes.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    TimeDecode(state, bytes);
}
BENCHMARK(BM_DecodeBaked)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Args: which file, zlib level. The same pixels encoded as the bake writes them (SUB rows) at
// the bake's level against zlib's default, to show what the level buys at decode time.
void BM_DecodeAtLevel(benchmark::State& state) {
    const std::string file = Files[state.range(0)];
    const int level = static_cast<int>(state.range(1));
    state.SetLabel(file + " level " + std::to_string(level));
    std::string error;
    std::vector<uint8_t> baked = ReadContent(file, error);
    std::vector<Color32> px;
    int w = 0, h = 0;
    bool alpha = false;
    if (baked.empty() || !png::Decode(baked.data(), baked.size(), w, h, px, error, alpha)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<uint8_t> bytes;
    if (!png::Encode(px.data(), w, h, alpha, bytes, level)) {
        state.SkipWithError("encode failed");
        return;
    }
    TimeDecode(state, bytes);
}
BENCHMARK(BM_DecodeAtLevel)
    ->ArgsProduct({{2, 3}, {png::FastDecodeLevel, 6}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

// Args: which page file, zlib level. A page's grey files encoded as the bake writes them (every
// filter tried) at the fast level against the bake's 9.
void BM_DecodeGrayAtLevel(benchmark::State& state) {
    const std::string file = Files[state.range(0)];
    const int level = static_cast<int>(state.range(1));
    state.SetLabel(file + " grey, level " + std::to_string(level));
    std::string error;
    std::vector<uint8_t> baked = ReadContent(file, error);
    std::vector<Color32> px;
    int w = 0, h = 0;
    if (baked.empty() || !png::Decode(baked.data(), baked.size(), w, h, px, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<uint8_t> gray(px.size()), bytes;
    for (size_t i = 0; i < px.size(); ++i) gray[i] = px[i].r;
    if (!png::EncodeGray(gray.data(), w, h, bytes, level)) {
        state.SkipWithError("encode failed");
        return;
    }
    TimeDecode(state, bytes);
}
BENCHMARK(BM_DecodeGrayAtLevel)
    ->ArgsProduct({{0, 1}, {png::FastDecodeLevel, 9}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace
