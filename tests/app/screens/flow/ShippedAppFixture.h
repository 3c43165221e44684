// tests/app/screens/flow/ShippedAppFixture.h
// The whole app on the headless host with the baked content (the build's content folder), a
// private data folder and a 1024 x 768 window frame to read back.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include "app/framework/SceneTransitionEventHandler.h"
#include "content/Content.h"
#include "engine/assets/Catalog.h"
#include "engine/device/Analytics.h"
#include "engine/device/RemoteConfig.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/host/HeadlessHost.h"
#include "engine/storage/Settings.h"
#include "services/analytics/ServicesManager.h"
#include "tests/BakedContent.h"
#include "tests/app/screens/ScreensFixture.h"

class ShippedAppFixture : public ScreensFixture {
protected:
    static constexpr int WindowW = 1024, WindowH = 768;

    std::filesystem::path shippedContent;
    std::shared_ptr<engine::RenderTexture> frame;
    engine::HeadlessHost host;

    void SetUp() override {
        ScreensFixture::SetUp();
        const char* dir = ::getenv("ZORBEL_CONTENT_DIR");
        shippedContent = dir ? std::filesystem::path(dir) : std::filesystem::path();
        if (!testcontent::RequireBakedContent(shippedContent)) return;
        frame = engine::RenderTexture::Make(WindowW, WindowH, 24);
        frame->Create();
        engine::Graphics::SetWindowTarget(frame.get());
    }
    void TearDown() override {
        host.Shutdown();
        engine::Graphics::SetWindowTarget(nullptr);
        ::setenv("ZORBEL_CONTENT_DIR", shippedContent.c_str(), 1);
        ScreensFixture::TearDown();
    }

    // Every run starts from nothing: no catalog, settings, remote values or facade kept.
    void Start() {
        engine::Catalog::Clear();
        engine::Settings::Clear();
        engine::device::RemoteConfig::Reset();
        engine::device::Analytics::Reset();
        AppServices::ServicesManager::zorbelLabGamesString.reset();
        VazeDuzOzadiv::SceneTransitionEventHandler::IsLoadAnimationComplete = false;
        engine::HostOptions options;
        options.dataDir = data.string();
        host.Start(options, content::RegisterAll, content::FirstScene);
    }
};
