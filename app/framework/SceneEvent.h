// app/framework/SceneEvent.h
#pragma once
#include <functional>

namespace VazeDuzOzadiv {

/// What a reveal hands back: OnStart runs as the reveal animation starts, OnEnd once touch is
/// unblocked and the back button shown. The reveal reads both only after the call that made the
/// record has returned, so a screen sets them right after RevealScene.
struct SceneEvent {
    std::function<void()> OnStart;
    std::function<void()> OnEnd;
};

}  // namespace VazeDuzOzadiv
