// tests/app/screens/ScreensFixture.h
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

/// A private data folder and a fresh world for every test.
class ScreensFixture : public ::testing::Test {
protected:
    std::filesystem::path data;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorbel-screens-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        data = pattern;
        ::setenv("ZORBEL_DATA_DIR", data.c_str(), 1);
        engine::Prefs::Reset();
        engine::World::Reset();
        engine::MainThread::BindToCurrentThread();
        engine::MainThread::Clear();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::MainThread::Clear();
        engine::Clock::SetSource({});
        engine::Prefs::Reset();
        ::unsetenv("ZORBEL_DATA_DIR");
        std::filesystem::remove_all(data);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Step(1 / 60.f);
    }
};
