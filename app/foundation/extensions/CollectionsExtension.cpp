// app/foundation/extensions/CollectionsExtension.cpp
#include "app/foundation/extensions/CollectionsExtension.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace Library::Extensions {

void CollectionsExtension::ChangeObjectsState(std::vector<engine::Ref<engine::Entity>> objects, bool state) {
    // A copy: activating an entity may run hooks that change the caller's list.
    for (auto& o : objects)
        if (o) o->SetActive(state);
}

std::string CollectionsExtension::AggregateAll(const std::vector<std::string>& texts, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i) out += separator;
        out += texts[i];
    }
    return out;
}

std::string CollectionsExtension::AggregateAll(const std::vector<engine::Ref<engine::Entity>>& objects, const std::string& separator) {
    std::vector<std::string> names;
    for (auto& o : objects) names.push_back(o ? o->name() : std::string());
    return AggregateAll(names, separator);
}

void CollectionsExtension::ChangeCollidersState(const std::vector<engine::Ref<engine::Entity>>& objects, bool state) {
    for (const auto& o : objects) {
        if (!o) continue;
        if (auto* collider = o->GetComponent<engine::Collider2D>())
            collider->SetEnabled(state);
        else
            engine::Log::Error(engine::Str("CustomExtensions: GameObject = ", o->name(), "\n", "it has no 2D collider"));
    }
}

}  // namespace Library::Extensions
