// Registers every scene and template of the app.
#pragma once
#include <string>

namespace content {

void RegisterAll();
/// The scene the app starts on.
inline const std::string FirstScene = "Scene0_SplashScreen";

}  // namespace content
