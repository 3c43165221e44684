/*
 * Forwards a scene name to the shared SceneController, which runs the load and its loading screen;
 * the reference is checked first because it may be empty.
 */
#include "app/foundation/loaders/SceneHelperFunctions.h"
#include "app/foundation/loaders/SceneController.h"
#include "engine/core/Log.h"

namespace AppShell {

void SceneHelperFunctions::AsyncSceneLoader(const std::string& sceneName) {
    if (!SceneController::Instance) {
        engine::Log::Error("SceneHelperFunctions: no SceneController to load " + sceneName);
        return;
    }
    SceneController::Instance->LoadSceneAsync(sceneName);
}

}  // namespace AppShell
