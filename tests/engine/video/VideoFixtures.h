// Tiny videos made once per test run with the ffmpeg command line, and helpers to wait on them.
#pragma once
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include "engine/core/Color.h"
#include "engine/video/VideoFrame.h"

namespace videotest {

struct Videos {
    bool ok = false;
    std::filesystem::path dir;
    std::string clip;         // 64 x 48, 10 frames a second, 1 s, with a 440 Hz soundtrack
    std::string silent;       // the same picture, no sound, index at the front
    std::string truncated;    // 3 s, index at the front, cut at 70%: later pictures missing
    std::string noIndex;      // clip cut at 60%: the index (at the end) is lost
    std::string soundOnly;
    std::string garbage;
    std::string missing;

    Videos() {
        dir = std::filesystem::temp_directory_path() /
              ("zorbel-video-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        auto at = [&](const char* name) { return (dir / name).string(); };
        clip = at("clip.mp4");
        silent = at("silent.mp4");
        truncated = at("truncated.mp4");
        noIndex = at("noindex.mp4");
        soundOnly = at("tone.m4a");
        garbage = at("garbage.mp4");
        missing = at("missing.mp4");

        const std::string pic = "-f lavfi -i testsrc=size=64x48:rate=10 ";
        const std::string tone = "-f lavfi -i sine=frequency=440:sample_rate=44100 ";
        ok = Run(pic + tone + "-t 1 -pix_fmt yuv420p -c:a aac " + clip) &&
             Run(pic + "-t 1 -pix_fmt yuv420p -movflags +faststart " + silent) &&
             Run(pic + "-t 3 -pix_fmt yuv420p -movflags +faststart " + truncated) &&
             Run(tone + "-t 0.5 -c:a aac " + soundOnly);
        if (!ok) return;
        Cut(truncated, truncated, 7);
        Cut(clip, noIndex, 6);
        std::vector<char> noise(20000);
        for (size_t i = 0; i < noise.size(); ++i) noise[i] = char(i * 7919 % 251);
        std::ofstream(garbage, std::ios::binary).write(noise.data(), std::streamsize(noise.size()));
    }
    ~Videos() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static bool Run(const std::string& args) {
        const std::string command = "ffmpeg -v error -nostdin -y " + args + " >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }
    static void Cut(const std::string& from, const std::string& to, int tenths) {
        std::ifstream in(from, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        in.close();
        bytes.resize(bytes.size() * size_t(tenths) / 10);
        std::ofstream(to, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
};

inline const Videos& TestVideos() {
    static const Videos videos;
    return videos;
}

#define REQUIRE_TEST_VIDEOS()                                                  \
    if (!videotest::TestVideos().ok) GTEST_SKIP() << "ffmpeg could not make the test videos"

/// Polls until done() or a real-time limit; for results that come from a worker thread.
template <class F>
bool WaitFor(F done, double seconds = 10) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// A pixel by its row counted from the top, as a picture viewer shows it.
inline engine::Color32 FromTop(const engine::VideoFrame& f, int x, int yFromTop) {
    return f.pixels.at(size_t(x) + size_t(f.height - 1 - yFromTop) * size_t(f.width));
}

inline bool Near(engine::Color32 c, int r, int g, int b, int tolerance = 40) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
           std::abs(c.b - b) <= tolerance && c.a == 255;
}

}  // namespace videotest
