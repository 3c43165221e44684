// What the picture tool tests share: a scratch folder per test and the small fixture items.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace pictures::testing {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    /// Named after the running test; outside one (a suite's set-up), after tag.
    explicit TempDir(const std::string& tag = "suite") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : tag;
        path = fs::temp_directory_path() / ("picture-tools-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name) << text;
        return (path / name).string();
    }
};

inline bool HaveRasterizer() { return std::system("rsvg-convert --version > /dev/null 2>&1") == 0; }

/// tests/tools/pictures/items/<name>.svg
inline std::string FixtureItem(const std::string& name) { return std::string(PICTURE_FIXTURES) + "/" + name + ".svg"; }

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace pictures::testing
