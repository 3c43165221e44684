#include "content/Content.h"
#include "content/scenes/SceneBuilders.h"
#include "engine/core/Scene.h"

namespace content {

void RegisterAll() {
    engine::SceneManager::Register(FirstScene, scenes::BuildSplashScreen);
    engine::SceneManager::Register("Scene1_HomeScreen", scenes::BuildHomeScreen);
    engine::SceneManager::Register("Scene11_SelectionScene", scenes::BuildSelectionScene);
    engine::SceneManager::Register("Scene2_MainSelectionScreen", scenes::BuildMainSelectionScreen);
    engine::SceneManager::Register("Scene17_LabSelectionScreen", scenes::BuildLabSelectionScreen);
}

}  // namespace content
