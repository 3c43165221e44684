// app/framework/SceneTransitionEventHandler.h
#pragma once
#include "engine/core/Behaviour.h"

namespace VazeDuzOzadiv {

/// Sits on the transition overlay; the overlay's animation calls it. The reveal waits on the
/// flag, so the closing animation must call OnLoadingAnimationComplete once the screen is covered.
/// The learn-to-draw loader waits on the same flag.
class SceneTransitionEventHandler : public engine::Behaviour {
public:
    static inline bool IsLoadAnimationComplete = false;

    SceneTransitionEventHandler() = default;

    void OnLoadingAnimationStart();
    void OnLoadingAnimationComplete();
};

}  // namespace VazeDuzOzadiv
