// app/foundation/loaders/DontDestroy.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace AppShell {

/// Keeps its object across scene loads.
class DontDestroy : public engine::Behaviour {
public:
    DontDestroy() = default;

    void InterruptHandling() {}

protected:
    void OnCreated() override { engine::SceneManager::DontDestroyOnLoad(entity()); }
};

}  // namespace AppShell
