// app/foundation/singletons/SingletonComponent.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace AppShell {

/// A class-wide Instance for a scene component T: the first live T in the loaded scenes, or a
/// new entity named after T carrying one. Forgets the instance when it is destroyed, so the
/// next call searches again.
template <class T>
class SingletonComponent : public engine::Behaviour {
public:
    static T* Instance() {
        if (!_instance) {
            _instance = engine::FindFirst<T>();
            if (!_instance) {
                engine::Entity* e = engine::Entity::Create(engine::TypeNameOf(typeid(T)));
                _instance = e->AddComponent<T>();
            }
        }
        return _instance.get();
    }

protected:
    SingletonComponent() = default;

    // Derived classes that override these call them too.
    void OnCreated() override {}
    void OnDestroyed() override {
        if (_instance.get() == static_cast<T*>(this)) _instance = nullptr;
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace AppShell
