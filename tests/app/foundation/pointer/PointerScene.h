// A fresh world whose pointer reaches 2D colliders (see WorldPointerScene.h: an 800 x 600 screen,
// 100 pixels a unit, world origin at pixel (400, 300)), with boxes to point at.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/engine/physics_ui/WorldPointerScene.h"

namespace pointer_test {

class PointerScene : public ::testing::Test {
protected:
    void SetUp() override { physics_ui_test::StartWorldPointerScene(); }
    void TearDown() override {
        engine::InputInjector::Reset();
        engine::World::Reset();
    }
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::World::Step(1 / 60.f);
    }
    /// A 2 x 2 unit box centred at world (x, y): pixels x*100+300 .. x*100+500 across.
    static engine::Entity* Box(const std::string& name, float x, float y, int layer = 0) {
        engine::Entity* e = engine::Entity::Create(name);
        e->layer = layer;
        e->transform()->SetPosition({x, y, 0});
        e->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        return e;
    }
    static engine::Camera* Cam() { return engine::Camera::main(); }
};

}  // namespace pointer_test
