// Writes a short 16-bit mono tone as a WAV file, for tests that load clips from a catalog.
#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace framework_test {

// Sample count is seconds times rate with the fraction cut off, so 0.5 s at the default rate gives
// 4000 samples.
inline void WriteWav(const std::filesystem::path& file, double seconds, int rate = 8000) {
    const uint32_t n = static_cast<uint32_t>(seconds * rate);
    std::vector<int16_t> samples(n);
    for (uint32_t i = 0; i < n; ++i) samples[i] = static_cast<int16_t>(3000 * std::sin(i * 0.05));
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(file, std::ios::binary);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own tag and size field: 36 further header bytes plus two per
    // sample, so 4000 samples give 8036.
    u32(o, 36 + n * 2);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, static_cast<uint32_t>(rate));
    // Bytes per second, at two bytes a sample on one channel: 16000 at the default rate.
    u32(o, static_cast<uint32_t>(rate * 2));
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, n * 2);
    o.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(n * 2));
}

}  // namespace framework_test
