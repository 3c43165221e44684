// The window's icon: the app's badge, baked into the content folder, shown by the window manager
// in the title bar and the task switcher.
#pragma once
#include <string>

struct SDL_Window;

namespace engine {

/// Sets the icon from contentFile, a PNG relative to the content folder. A missing or bad file
/// leaves the window manager's own icon, with a warning: nothing else depends on it.
bool SetWindowIcon(SDL_Window* window, const std::string& contentFile);

}  // namespace engine
