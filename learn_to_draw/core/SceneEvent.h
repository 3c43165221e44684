// learn_to_draw/core/SceneEvent.h
#pragma once
#include <functional>

namespace DrawingLessons {

/// The learn-to-draw navigator's reveal handle: OnStart runs as the reveal animation starts,
/// OnEnd 0.5 s later, each only when set. A type apart from the app shell's scene event.
struct SceneEvent {
    std::function<void()> OnStart;
    std::function<void()> OnEnd;
};

}  // namespace DrawingLessons
