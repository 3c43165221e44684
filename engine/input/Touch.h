// One finger on the screen, as reported for the current frame.
#pragma once
#include "engine/core/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    /// Screen pixels, origin at the bottom left.
    Vector2 position;
    /// Movement since the previous frame; zero on the frame the finger goes down.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    /// 2 for the second quick tap at about the same place, and so on.
    int tapCount = 1;
};

}  // namespace engine
