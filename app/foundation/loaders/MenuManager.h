// app/foundation/loaders/MenuManager.h
#pragma once
#include <string>
#include "engine/core/Behaviour.h"

namespace AppShell {

/// For scene buttons: Play loads the scene the content names at once; Quit ends the app.
class MenuManager : public engine::Behaviour {
public:
    // from the scene content
    std::string _loadSceneName;

    MenuManager() = default;

    void Play();
    void Quit();

protected:
    void OnFirstFrame() override {}
};

}  // namespace AppShell
