/*
 * Polls the back key every frame and quits in the frame the press begins.
 */
#include "app/foundation/loaders/ExitApplication.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace AppShell {

void ExitApplication::OnFrame() {
    if (engine::Input::GetKeyDown(engine::BackKey)) engine::Application::Quit();
}

}  // namespace AppShell
