/*
 * Forwards the two button calls to the engine, Play passing on the scene name held in
 * _loadSceneName.
 */
#include "app/foundation/loaders/MenuManager.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace AppShell {

void MenuManager::Play() { engine::SceneManager::LoadScene(_loadSceneName); }

void MenuManager::Quit() { engine::Application::Quit(); }

}  // namespace AppShell
