// Fixture for the device panels: a clean world at 1024 x 768 with the UI and the panels
// installed, fresh settings and a temporary data folder, and taps by entity.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "engine/assets/Catalog.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/device/Ads.h"
#include "engine/device/Consent.h"
#include "engine/device/ui/Install.h"
#include "engine/gfx/Graphics.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class DeviceUiTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    void SetUp() override {
        Input::Install();
        std::string pattern = (std::filesystem::temp_directory_path() / "zorbel-devui-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _root = pattern;
        SetEnv("ZORBEL_DATA_DIR", DataDir().string());
        SetEnv("ZORBEL_CONTENT_DIR", (_root / "content").string());
        // No shipped art here: an empty catalog, so the panels keep their plain shapes.
        std::filesystem::create_directories(_root / "content");
        std::ofstream(_root / "content" / "catalog.json") << R"({"assets": []})";
        Catalog::Clear();

        World::Reset();
        InputInjector::Reset();
        Graphics::SetWindowTarget(nullptr);
        Screen::width = 1024;
        Screen::height = 768;
        Screen::dpi = 96;
        Settings::Clear();
        MainThread::BindToCurrentThread();
        MainThread::Clear();
        device::Ads::Reset();
        device::Consent::Reset();
        device::ui::Install();
    }
    void TearDown() override {
        InputInjector::Reset();
        World::Reset();
        device::Ads::Reset();
        device::Consent::Reset();
        MainThread::Clear();
        Settings::Clear();
        Catalog::Clear();
        for (auto it = _savedEnv.rbegin(); it != _savedEnv.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
        _savedEnv.clear();
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }

    /// Frames, with the ad service's clock stepped along as the app's ads handler does.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            World::Step(Dt);
            device::Ads::Update(Dt);
            MainThread::Drain();
        }
    }

    /// The canvas entity of that name, if one is up and not on its way out.
    static Entity* Overlay(const std::string& name) {
        for (Canvas* c : Canvas::All())
            if (c->entity()->name() == name && !c->entity()->IsDestroyPending()) return c->entity();
        return nullptr;
    }
    static Entity* Child(Entity* root, const std::string& path) {
        if (!root) return nullptr;
        Transform* t = root->transform()->Find(path);
        return t ? t->entity() : nullptr;
    }

    /// The screen rect of an entity's RectTransform.
    static Rect ScreenRect(Entity* e) {
        Vector3 c[4];
        static_cast<RectTransform*>(e->transform())->GetWorldCorners(c);
        return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }

    static void Tap(Vector2 p) {
        InputInjector::TouchBegin(0, p.x, p.y);
        Step();
        InputInjector::TouchEnd(0, p.x, p.y);
        Step();
    }
    static void Tap(Entity* e) {
        ASSERT_NE(e, nullptr);
        Tap(ScreenRect(e).center());
    }

    std::filesystem::path DataDir() const { return _root / "data"; }

private:
    void SetEnv(const char* name, const std::string& value) {
        const char* old = ::getenv(name);
        _savedEnv.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value.c_str(), 1);
    }

    std::filesystem::path _root;
    std::vector<std::pair<std::string, std::optional<std::string>>> _savedEnv;
};

}  // namespace engine::testing
