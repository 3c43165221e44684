// Fixture for the device panels: a fresh run on the headless host at 1024 x 768, with the panels
// installed as the host installs them, and taps by entity.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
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
#include "tests/support/AppFixture.h"

namespace engine::testing {

/// No shipped art here: an empty catalog, so the panels keep their plain shapes.
class DeviceUiTest : public AppFixture {
protected:
    static constexpr float Dt = FrameStep;

    DeviceUiTest() : AppFixture(Content::Empty) {}

    void SetUp() override {
        AppFixture::SetUp();
        Screen::dpi = 96;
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

    std::filesystem::path DataDir() const { return dataDir(); }
};

}  // namespace engine::testing
