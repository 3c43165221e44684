// SDL's key codes onto ours.
#pragma once
#include <SDL.h>
#include "engine/input/KeyCode.h"

namespace engine {

/// KeyCode::None for keys the app has no name for.
KeyCode KeyCodeFromSdl(SDL_Keycode key);

}  // namespace engine
