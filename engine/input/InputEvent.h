// A raw event queued by InputInjector and turned into frame state by Input::BeginFrame.
#pragma once
#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
    enum class Kind { MouseMove, MouseButton, Wheel, Key, TouchBegin, TouchMove, TouchEnd, TouchCancel, ReleaseAll };
    Kind kind = Kind::MouseMove;
    Vector2 position;
    int id = 0;                 // mouse button or finger id
    KeyCode key = KeyCode::None;
    bool down = false;
    bool repeat = false;
    float amount = 0;           // wheel notches
};

}  // namespace engine
