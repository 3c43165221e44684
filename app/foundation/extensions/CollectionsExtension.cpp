// app/foundation/extensions/CollectionsExtension.cpp
#include "app/foundation/extensions/CollectionsExtension.h"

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

}  // namespace Library::Extensions
