// Small pieces shared by the tween tests: a property to animate and a log of what ran.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"

namespace anim_test {

template <class T>
struct Prop {
    T value{};
    int writes = 0;
    std::function<T()> Get() { return [this] { return value; }; }
    std::function<void(T)> Set() { return [this](T v) { value = v; ++writes; }; }
};

/// Records callbacks by name, in the order they ran.
struct Trace {
    std::vector<std::string> events;
    engine::TweenCallback Note(std::string name) { return [this, name] { events.push_back(name); }; }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& e : events) n += e == name;
        return n;
    }
};

/// Starts and ends every test with no tweens left over.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TweenManager::Clear(); }
    void TearDown() override { engine::TweenManager::Clear(); }
    static void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) engine::TweenManager::Update(dt, dt);
    }
};

}  // namespace anim_test
