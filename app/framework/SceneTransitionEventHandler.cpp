// app/framework/SceneTransitionEventHandler.cpp
#include "app/framework/SceneTransitionEventHandler.h"
#include "engine/core/Reset.h"

namespace VazeDuzOzadiv {
namespace {
// Keeps one shared flag that the overlay's animation flips through two callbacks. The reset entry
// drops it to false in the Scene phase, so a cover finished earlier cannot satisfy the next wait.
const engine::ResetEntry reset{"app.scene-transition", engine::ResetPhase::Scene,
                               [] { SceneTransitionEventHandler::IsLoadAnimationComplete = false; }};
}

void SceneTransitionEventHandler::OnLoadingAnimationStart() { IsLoadAnimationComplete = false; }

void SceneTransitionEventHandler::OnLoadingAnimationComplete() { IsLoadAnimationComplete = true; }

}  // namespace VazeDuzOzadiv
