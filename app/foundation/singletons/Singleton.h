// app/foundation/singletons/Singleton.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Quillon::Tools {

/// A plain scene singleton: the latest created instance wins.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!_instance) {
            _instance = engine::FindFirst<T>();
            // Reached when the search finds no T; the new entity is created without a name
            // argument.
            if (!_instance) _instance = engine::Entity::Create()->AddComponent<T>();
        }
        return _instance.get();
    }

protected:
    Singleton() = default;

    // Overwrites without a check, so an earlier instance stays alive but Instance() no longer
    // returns it. A derived class that overrides this without calling it leaves _instance to the
    // search in Instance().
    void OnCreated() override { _instance = static_cast<T*>(this); }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace Quillon::Tools

namespace LearnToDraw::Scripts::Singletons {
template <class T> using Singleton = Quillon::Tools::Singleton<T>;
}
