// app/foundation/extensions/CustomExtensions.h
#pragma once
#include <functional>
#include <vector>
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

namespace Library::Extensions {

/// Direct children and their components, in child order.
class CustomExtensions {
public:
    static std::vector<engine::Entity*> GetChildObjects(engine::Transform* parent);
    static std::vector<engine::Entity*> FetchChildObjects(engine::Transform* parent) { return GetChildObjects(parent); }

    /// A null entry for each child without a T, so indices follow the children.
    template <class T>
    static std::vector<T*> GetChildComponents(engine::Transform* parent) {
        std::vector<T*> out;
        for (engine::Transform* child : parent->children()) out.push_back(child->entity()->GetComponent<T>());
        return out;
    }
    template <class T>
    static std::vector<T*> FetchChildComponents(engine::Transform* parent) { return GetChildComponents<T>(parent); }

    /// The entity's T, else a new one handed to the initializer first.
    template <class T>
    static T* GetOrAddComponent(engine::Entity* entity, const std::function<void(T*)>& initializer = {}) {
        if (T* t = entity->GetComponent<T>()) return t;
        T* t = entity->AddComponent<T>();
        if (initializer) initializer(t);
        return t;
    }
};

}  // namespace Library::Extensions
