// A camera rig for the toolkit's camera controllers: a fresh world, the input hooked in, and a
// camera entity with an animator, stepped at 60 frames a second.
#pragma once
#include <gtest/gtest.h>
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"

namespace toolkit_test {

class CameraRig : public ::testing::Test {
public:
    static constexpr float Dt = 1 / 60.f;

    void SetUp() override {
        engine::Input::Install();
        engine::World::Reset();
        engine::InputInjector::Reset();
        camera = engine::Entity::Create("Main Camera");
        camera->transform()->SetPosition({0, 0, -10});
        animator = camera->AddComponent<engine::Animator>();
    }
    void TearDown() override {
        engine::InputInjector::Reset();
        engine::World::Reset();
    }
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::World::Step(Dt);
    }
    engine::Vector3 at() const { return camera->transform()->position(); }

    engine::Entity* camera = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace toolkit_test
