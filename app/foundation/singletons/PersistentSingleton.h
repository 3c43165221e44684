// app/foundation/singletons/PersistentSingleton.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Quillon::Tools {

/// A singleton whose first instance is kept across scene loads; every later copy destroys its
/// own entity at creation.
template <class T>
class PersistentSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!_instance) {
            _instance = engine::FindFirst<T>();
            // A new one makes itself the instance in its creation hook.
            if (!_instance) _instance = engine::Entity::Create()->AddComponent<T>();
        }
        return _instance.get();
    }

protected:
    PersistentSingleton() = default;

    void OnCreated() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            engine::SceneManager::DontDestroyOnLoad(entity());
            _enabled = true;
        } else if (_instance.get() != static_cast<T*>(this)) {
            engine::Destroy(entity());
        }
    }

    engine::Fresh<bool> _enabled{false};

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace Quillon::Tools

namespace Projects::Common::Scripts::Singletons {
template <class T> using PersistentSingleton = Quillon::Tools::PersistentSingleton<T>;
}
