// app/framework/SceneTransitionEventHandler.cpp
#include "app/framework/SceneTransitionEventHandler.h"

namespace VazeDuzOzadiv {

void SceneTransitionEventHandler::OnLoadingAnimationStart() { IsLoadAnimationComplete = false; }

void SceneTransitionEventHandler::OnLoadingAnimationComplete() { IsLoadAnimationComplete = true; }

}  // namespace VazeDuzOzadiv
