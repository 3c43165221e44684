/*
 * Polls the back key every frame and loads by build index, so from scene 3 it loads 2.
 */
#include "app/foundation/loaders/GoBackToMenu.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace AppShell {

void GoBackToMenu::OnFrame() {
    if (!engine::Input::GetKeyDown(engine::BackKey)) return;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex() - 1);
}

}  // namespace AppShell
