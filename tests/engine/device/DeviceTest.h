// Fixture for the device services: every folder the app would touch points into a fresh
// temporary tree, settings start empty, and the main-thread queue is this thread's.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path DataDir() const { return _root / "data"; }
    std::filesystem::path ContentDir() const { return _root / "content"; }
    std::filesystem::path PicturesDir() const { return _root / "home" / "Pictures"; }
    static void WriteText(const std::filesystem::path& path, const std::string& text);
    static std::string ReadText(const std::filesystem::path& path);
    /// Files of the folder whose names start with the prefix, sorted.
    static std::vector<std::string> FilesStartingWith(const std::filesystem::path& folder, const std::string& prefix);

private:
    void SetEnv(const char* name, const std::string& value);

    std::filesystem::path _root;
    std::vector<std::pair<std::string, std::optional<std::string>>> _savedEnv;
};
