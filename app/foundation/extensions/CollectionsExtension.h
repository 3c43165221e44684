// app/foundation/extensions/CollectionsExtension.h
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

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
