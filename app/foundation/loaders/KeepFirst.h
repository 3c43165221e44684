// app/foundation/loaders/KeepFirst.h
#pragma once
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace AppShell {

/// The creation step of an object that lives for the whole run once made: the first becomes the
/// instance and is kept across scene loads; a later copy destroys its own object (scene content
/// may place one in every scene). False for a copy.
template <class T>
bool KeepFirst(engine::Ref<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        engine::Destroy(self->entity());
        return false;
    }
    instance = self;
    engine::SceneManager::DontDestroyOnLoad(self->entity());
    return true;
}

}  // namespace AppShell
