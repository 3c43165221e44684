// A coloring screen's canvas on the headless host, as the app builds it: the framework comes with
// a first scene and stays; then a "Coloring" scene with its canvas over the coloring hub's
// background, where a test builds what it tries. Frames draw into a 1024 x 768 window, saved
// by Shot when ZORBEL_SHOT_DIR names a folder.
#pragma once
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include "content/framework/FrameworkBuilder.h"
#include "content/scenes/SceneKit.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/host/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"

namespace content_templates_test {

class ScreenFixture : public engine::testing::AppFixture {
protected:
    engine::RenderTexturePtr window;

    /// Loads the first scene, then the coloring scene, in which build makes what it tries on the canvas.
    void LoadScreen(std::function<void(engine::RectTransform* canvas)> build) {
        window = engine::RenderTexture::Make(1024, 768);
        window->Create();
        engine::Graphics::SetWindowTarget(window.get());
        engine::SceneManager::Register("First", [] {
            content::kit::EnsureEventSystem();
            content::BuildFrameworkEntity();
        });
        engine::SceneManager::Register("Coloring", [build] {
            content::kit::EnsureEventSystem();
            engine::RectTransform* canvas = content::kit::MakeCanvas("ColoringCanvas");
            content::kit::MakeStretchedImage(canvas, "Background",
                                             content::kit::LoadSprite("Assets/Sprites/Hub/HubBackgroundColoring.png"));
            build(canvas);
        });
        engine::SceneManager::LoadScene("First");
        RunSeconds(0.5f);
        engine::SceneManager::LoadScene("Coloring");
    }
    void TearDown() override {
        engine::Graphics::SetWindowTarget(nullptr);
        AppFixture::TearDown();
    }
    void Shot(const char* name) {
        const char* shots = std::getenv("ZORBEL_SHOT_DIR");
        if (!shots) return;
        std::string err;
        EXPECT_TRUE(engine::Screenshot::Save(*window, (std::filesystem::path(shots) / name).string(), err)) << err;
    }
};

}  // namespace content_templates_test
