/*
 * Polls the back key every frame and raises a static event, so listeners need no instance.
 */
#include "app/foundation/uiscreens/BackButtonHandler.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace AppShell {

void BackButtonHandler::OnFrame() {
    if (engine::Input::GetKeyDown(engine::BackKey)) OnBackButtonPressed.Raise();
}

}  // namespace AppShell
