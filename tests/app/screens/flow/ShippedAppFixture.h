// tests/app/screens/flow/ShippedAppFixture.h
// The whole app on the headless host with the baked content (the build's content folder), a
// private data folder and a 1024 x 768 window frame to read back, driven by taps as a finger would.
#pragma once
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include "app/framework/PluginManager.h"
#include "app/framework/SceneTransitionEventHandler.h"
#include "content/Content.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/device/Analytics.h"
#include "engine/device/RemoteConfig.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Screenshot.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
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
    void Start(int width = WindowW, int height = WindowH) {
        engine::Catalog::Clear();
        engine::Settings::Clear();
        engine::device::RemoteConfig::Reset();
        engine::device::Analytics::Reset();
        AppServices::ServicesManager::zorbelLabGamesString.reset();
        VazeDuzOzadiv::SceneTransitionEventHandler::IsLoadAnimationComplete = false;
        engine::HostOptions options;
        options.dataDir = data.string();
        options.width = width;
        options.height = height;
        host.Start(options, content::RegisterAll, content::FirstScene);
    }

    // Start with the home and config folders inside the data folder, so what the app saves to the
    // user's pictures stays in the test's own folder.
    void StartPrivately() {
        SetEnv("HOME", (data / "home").string());
        SetEnv("XDG_CONFIG_HOME", (data / "config").string());
        Start();
    }

    // Makes the window that size now, as the windowed host does on a resize event.
    void ResizeWindow(int width, int height) {
        engine::Screen::width = width;
        engine::Screen::height = height;
        auto next = engine::RenderTexture::Make(width, height, 24);
        next->Create();
        engine::Graphics::SetWindowTarget(next.get());
        frame = std::move(next);
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    // Runs frames until done() holds, for at most seconds; whether it came to hold.
    bool Wait(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f) {
            if (done()) return true;
            host.RunFrames(1);
        }
        return done();
    }
    // Touch reaches the screen: no transition or load blocks it.
    static bool Touchable() { return !VazeDuzOzadiv::PluginManager::Instance->IsTouchEnabled(); }
    static engine::Button* ButtonNamed(const std::string& name) {
        engine::Entity* e = engine::FindEntity(name);
        return e ? e->GetComponent<engine::Button>() : nullptr;
    }
    static engine::Vector2 Centre(engine::Button* b) {
        engine::Vector3 c[4];
        static_cast<engine::RectTransform*>(b->transform())->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    // Taps the middle of a button; one in a scrolling row that lies off the window's sides (a card
    // of a long row) is dragged into view first, as a child would.
    void Tap(engine::Button* b) {
        ASSERT_NE(b, nullptr);
        constexpr float margin = 64;
        engine::Vector2 mid = Centre(b);
        for (int tries = 0; tries < 3 && (mid.x > WindowW - margin || mid.x < margin); ++tries) {
            const float dx = mid.x > WindowW - margin ? -400.0f : 400.0f;
            engine::InputInjector::Drag({WindowW / 2.f, mid.y}, {WindowW / 2.f + dx, mid.y}, 20);
            host.RunSeconds(1);
            mid = Centre(b);
        }
        ASSERT_TRUE(mid.x >= 0 && mid.x <= WindowW) << b->entity()->name() << " at " << mid.x;
        engine::InputInjector::Tap(mid);
        host.RunFrames(4);
    }
    void Tap(engine::Vector2 p) {
        engine::InputInjector::Tap(p);
        host.RunFrames(4);
    }
    void Tap(const std::string& name) {
        SCOPED_TRACE(name);
        Tap(ButtonNamed(name));
    }

    // With ZORBEL_SHOT_DIR set, the window as it is now, as <name>.png there.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("ZORBEL_SHOT_DIR");
        if (!dir) return;
        std::string error;
        EXPECT_TRUE(engine::Screenshot::Save(*frame, (std::filesystem::path(dir) / (name + ".png")).string(), error))
            << error;
    }

    // Errors of the app itself: an ad request that finds no fill is logged as an error too, and by
    // default the local ad service fills none.
    static size_t AppErrors(const engine::LogCapture& log) {
        size_t n = 0;
        for (const std::string& l : log.Lines(engine::LogLevel::Error))
            if (l.find("failed to load an ad with error") == std::string::npos) ++n;
        return n;
    }
};
