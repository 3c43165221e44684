// Sound files and measurements made in the tests themselves.
#pragma once
#include <sndfile.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>
#include "engine/audio/AudioClip.h"

namespace soundtest {

inline std::vector<float> Sine(int rate, int channels, double seconds, double hz, float amp) {
    auto frames = int64_t(std::llround(seconds * rate));
    std::vector<float> s(size_t(frames) * channels);
    for (int64_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[size_t(i * channels + c)] =
                amp * float(std::sin(2 * std::numbers::pi * hz * double(i) / rate));
    return s;
}

/// Writes a sine with the sound library; false if this build of it cannot write the format.
inline bool WriteSine(const std::string& path, int format, int rate, int channels, double seconds,
                      double hz = 440, float amp = 0.5f) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    if (!sf_format_check(&info)) return false;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    auto s = Sine(rate, channels, seconds, hz, amp);
    sf_writef_float(f, s.data(), sf_count_t(s.size() / channels));
    sf_close(f);
    return true;
}

/// Root mean square of one side of interleaved stereo, over [from, to) frames.
inline double Rms(const std::vector<float>& st, int side, size_t from, size_t to) {
    double sum = 0;
    to = std::min(to, st.size() / 2);
    for (size_t i = from; i < to; ++i) sum += double(st[2 * i + side]) * st[2 * i + side];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

/// Frequency from the rising zero crossings of the left side over [from, to) frames.
inline double Frequency(const std::vector<float>& st, int rate, size_t from, size_t to) {
    to = std::min(to, st.size() / 2);
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        float a = st[2 * (i - 1)], b = st[2 * i];
        if (a < 0 && b >= 0) {
            double t = double(i - 1) + a / (a - b);
            if (first < 0) first = t; else ++crossings;
            last = t;
        }
    }
    return crossings > 0 ? crossings * rate / (last - first) : 0.0;
}

/// A temporary folder removed with the object.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("zorbel-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
    static int& counter() {
        static int n = 0;
        return n;
    }
};

}  // namespace soundtest
