// app/foundation/CustomExtensions.h
#pragma once
#include <utility>
#include <vector>
#include "app/foundation/extensions/CollectionsExtension.h"
#include "app/foundation/extensions/DictionaryExtension.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace AppShell {

/// The older, app-wide set of object-list helpers; they work on the list they are given, without
/// taking a copy first.
class CustomExtensions {
public:
    using Objects = std::vector<engine::Ref<engine::Entity>>;

    /// Entities already gone are passed over.
    static void EnableAll(const Objects& objects) { ChangeObjectsState(objects, true); }
    static void DisableAll(const Objects& objects) { ChangeObjectsState(objects, false); }

    template <class T>
    static void RemoveAllNullObjects(std::vector<engine::Ref<T>>& list) {
        Library::Extensions::CollectionsExtension::RemoveAllNullObjects(list);
    }

    static void EnableAllColliders(const Objects& objects) {
        Library::Extensions::CollectionsExtension::ChangeCollidersState(objects, true);
    }
    static void DisableAllColliders(const Objects& objects) {
        Library::Extensions::CollectionsExtension::ChangeCollidersState(objects, false);
    }

    /// Appends each direct child's T in child order, a null entry for a child without one. A
    /// missing parent is logged and appends nothing.
    template <class T>
    static void AddAllChildComponents(std::vector<T*>& list, const engine::Transform* parent) {
        if (!parent) {
            engine::Log::Error("AddAllChildComponents: there is no parent to walk");
            return;
        }
        for (engine::Transform* child : parent->children()) list.push_back(child->entity()->GetComponent<T>());
    }
    template <class T>
    static void AddAllChildComponents(std::vector<T*>& list, const engine::Entity* parent) {
        AddAllChildComponents(list, parent ? static_cast<const engine::Transform*>(parent->transform()) : nullptr);
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Library::Extensions::CollectionsExtension::Shuffle(list);
    }
    /// The map's entries in a random order (see DictionaryExtension::Shuffle).
    template <class M>
        requires requires { typename M::mapped_type; }
    static auto Shuffle(const M& map) {
        return Library::Extensions::DictionaryExtension::Shuffle(map);
    }

private:
    static void ChangeObjectsState(const Objects& objects, bool state) {
        for (const auto& o : objects)
            if (o) o->SetActive(state);
    }
};

}  // namespace AppShell
