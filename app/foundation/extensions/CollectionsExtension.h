// app/foundation/extensions/CollectionsExtension.h
#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"

namespace Library::Extensions {

class CollectionsExtension {
public:
    static void EnableAll(const std::vector<engine::Ref<engine::Entity>>& objects) { ChangeObjectsState(objects, true); }
    static void DisableAll(const std::vector<engine::Ref<engine::Entity>>& objects) { ChangeObjectsState(objects, false); }
    /// Entities already gone are passed over.
    static void ChangeObjectsState(std::vector<engine::Ref<engine::Entity>> objects, bool state);

    /// Drops every entry that is empty or whose object is destroyed.
    template <class T>
    static void RemoveAllNullObjects(std::vector<engine::Ref<T>>& list) {
        std::erase_if(list, [](const engine::Ref<T>& r) { return !r; });
    }

    static std::string AggregateAll(const std::vector<std::string>& texts, const std::string& separator);
    static std::string AggregateString(const std::vector<std::string>& texts, const std::string& separator) {
        return AggregateAll(texts, separator);
    }
    /// The entities' names joined; an entity already gone gives an empty name.
    static std::string AggregateAll(const std::vector<engine::Ref<engine::Entity>>& objects, const std::string& separator);

    /// Names of entities or sprites, joined; a list of any other kind gives an empty text.
    template <class T>
    static std::string AggregateAllNames(const std::vector<T>& items, const std::string& separator) {
        if constexpr (std::is_same_v<T, engine::Ref<engine::Entity>> || std::is_same_v<T, engine::Entity*> ||
                      std::is_same_v<T, engine::SpritePtr>) {
            std::vector<std::string> names;
            for (const T& item : items) {
                if constexpr (std::is_same_v<T, engine::SpritePtr>)
                    names.push_back(item ? item->name : std::string());
                else
                    names.push_back(item ? item->name() : std::string());
            }
            return AggregateAll(names, separator);
        } else {
            (void)items;
            (void)separator;
            return {};
        }
    }

    static void EnableAllColliders(const std::vector<engine::Ref<engine::Entity>>& objects) {
        ChangeCollidersState(std::vector<engine::Ref<engine::Entity>>(objects), true);
    }
    static void DisableAllColliders(const std::vector<engine::Ref<engine::Entity>>& objects) {
        ChangeCollidersState(std::vector<engine::Ref<engine::Entity>>(objects), false);
    }
    /// Switches each entity's 2D collider; an entity without one is logged and passed over, and
    /// the rest still get switched. Entities already gone are passed over.
    static void ChangeCollidersState(const std::vector<engine::Ref<engine::Entity>>& objects, bool state);

    /// In place: n from count down, k drawn from 0..n-1, swap k and n - 1.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::Random::Range(0, n) % n;
            --n;
            std::swap(list[k], list[n]);
        }
    }

    /// An empty list is an out-of-range error: callers pass lists with something in them.
    template <class T>
    static T& GetRandomElement(std::vector<T>& list) {
        return list.at(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size()))));
    }
};

}  // namespace Library::Extensions
