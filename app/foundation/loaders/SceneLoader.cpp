/*
 * Forwards a button's scene number unchanged to the scene manager.
 */
#include "app/foundation/loaders/SceneLoader.h"
#include "engine/core/Scene.h"

namespace AppShell {

void SceneLoader::SceneToLoad(int val) { engine::SceneManager::LoadScene(val); }

}  // namespace AppShell
