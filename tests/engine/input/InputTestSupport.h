// Shared fixture: a clean input state and a clock at zero for every case.
#pragma once
#include <gtest/gtest.h>
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"

namespace engine::testing {

class InputCase : public ::testing::Test {
protected:
    void SetUp() override {
        InputInjector::Reset();
        Time::unscaledTime = 0;
    }
    void TearDown() override { InputInjector::Reset(); }
    static void Frame() { Input::BeginFrame(); }
    /// The listed touch with this finger id; fails the test when it is missing.
    static Touch Finger(int id) {
        for (int i = 0; i < Input::touchCount(); ++i)
            if (Input::GetTouch(i).fingerId == id) return Input::GetTouch(i);
        ADD_FAILURE() << "no touch with finger id " << id;
        return {};
    }
};

}  // namespace engine::testing
