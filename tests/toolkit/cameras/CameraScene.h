// The cameras' world: the pointer world of the physics UI tests (an 800 x 600 screen, an
// orthographic main camera of size 3 at 100 pixels a unit, world origin at pixel (400, 300), a
// world raycaster and an event system) with tweens running, stepped at 60 frames a second.
#pragma once
#include <gtest/gtest.h>
#include "engine/anim/Install.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/InputInjector.h"
#include "tests/engine/physics_ui/WorldPointerScene.h"

namespace cameras_test {

class CameraScene : public ::testing::Test {
protected:
    static constexpr float Dt = 1 / 60.f;

    void SetUp() override {
        physics_ui_test::StartWorldPointerScene();
        engine::anim::Install();
    }
    void TearDown() override {
        engine::InputInjector::Reset();
        engine::World::Reset();
    }
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::World::Step(Dt);
    }
    static engine::Camera* Cam() { return engine::Camera::main(); }
    /// A map picture of w x h world units centred at (x, y).
    static engine::SpriteRenderer* Map(float w, float h, float x = 0, float y = 0) {
        engine::Entity* e = engine::Entity::Create("Map");
        e->transform()->SetPosition({x, y, 0});
        auto* r = e->AddComponent<engine::SpriteRenderer>();
        auto t = engine::Texture2D::Create(int(w * 10), int(h * 10));
        r->sprite = engine::Sprite::Create(t, engine::Rect(0, 0, w * 10, h * 10), {0.5f, 0.5f}, 10);
        return r;
    }
};

}  // namespace cameras_test
