// tests/app/screens/ScreensFixture.h
#pragma once
#include <filesystem>
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "tests/support/AppFixture.h"

/// A fresh run on the headless host for every test, with its own data folder.
class ScreensFixture : public engine::testing::AppFixture {
protected:
    std::filesystem::path data;

    void SetUp() override {
        AppFixture::SetUp();
        data = dataDir();
    }
    static void Frames(int n) { StepFrames(n); }
};
