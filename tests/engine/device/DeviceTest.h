// Fixture for the device services: a fresh run on the headless host with every folder the app
// would touch in a temporary tree, the services answering by themselves.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>
#include "tests/support/AppFixture.h"

class DeviceTest : public engine::testing::AppFixture {
protected:
    DeviceTest() : AppFixture(Content::Empty, DevicePanels::Answered) {}
    void SetUp() override;

    std::filesystem::path DataDir() const { return dataDir(); }
    std::filesystem::path ContentDir() const { return contentDir(); }
    std::filesystem::path PicturesDir() const { return dataDir().parent_path() / "home" / "Pictures"; }
    static void WriteText(const std::filesystem::path& path, const std::string& text);
    static std::string ReadText(const std::filesystem::path& path);
    /// Files of the folder whose names start with the prefix, sorted.
    static std::vector<std::string> FilesStartingWith(const std::filesystem::path& folder, const std::string& prefix);
};
