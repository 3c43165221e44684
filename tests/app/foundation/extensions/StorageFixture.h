// A fresh app run whose content folder is private, so a test can ship files under its
// read-only "Storage/" and its built-in "Resources/Storage/" text assets.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include "tests/support/AppFixture.h"

class StorageFixture : public engine::testing::AppFixture {
protected:
    StorageFixture() : AppFixture(Content::Empty, DevicePanels::Answered) {}

    std::filesystem::path root() const { return dataDir() / "Storage"; }
    std::filesystem::path shipped() const { return contentDir() / "Storage"; }
    std::filesystem::path builtIn() const { return contentDir() / "Resources" / "Storage"; }

    static void Put(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Get(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};
