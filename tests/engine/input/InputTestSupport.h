// Shared fixture: a fresh run, so input starts clean and the clock at zero, for every case;
// input frames are begun by hand.
#pragma once
#include <gtest/gtest.h>
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "tests/support/AppFixture.h"

namespace engine::testing {

class InputCase : public AppFixture {
protected:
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
