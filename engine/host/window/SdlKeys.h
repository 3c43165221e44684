// SDL's key codes onto ours.
#pragma once
#include <SDL.h>
#include "engine/input/KeyCode.h"

namespace engine {

/// KeyCode::None for keys the app has no name for.
KeyCode KeyCodeFromSdl(SDL_Keycode key);

/// F11 pressed (not a repeat): the host's own key, switching between a window and desktop full
/// screen; the app never sees it.
bool TogglesFullScreen(const SDL_Event& e);

}  // namespace engine
