// app/foundation/loaders/SceneHelperFunctions.h
#pragma once
#include <string>
#include "engine/core/Behaviour.h"

namespace AppShell {

/// For scene buttons: hands a scene name to the surviving SceneController.
class SceneHelperFunctions : public engine::Behaviour {
public:
    SceneHelperFunctions() = default;

    /// With no SceneController alive it logs an error and loads nothing.
    void AsyncSceneLoader(const std::string& sceneName);
};

}  // namespace AppShell
