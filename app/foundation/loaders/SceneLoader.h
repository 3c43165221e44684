// app/foundation/loaders/SceneLoader.h
#pragma once
#include "engine/core/Behaviour.h"

namespace AppShell {

/// For scene buttons: loads a scene by build index at once, in place of the current one.
class SceneLoader : public engine::Behaviour {
public:
    SceneLoader() = default;

    void SceneToLoad(int val);
};

}  // namespace AppShell
