// Small pieces shared by the tween tests: a property to animate and a log of what ran.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "tests/support/AppFixture.h"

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

/// Every test a fresh run: no tweens left over from another. Tweens are stepped by hand.
class TweenTest : public engine::testing::AppFixture {
protected:
    static void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) engine::TweenManager::Update(dt, dt);
    }
};

}  // namespace anim_test
