// app/foundation/extensions/CustomExtensions.cpp
#include "app/foundation/extensions/CustomExtensions.h"

namespace Library::Extensions {

std::vector<engine::Entity*> CustomExtensions::GetChildObjects(engine::Transform* parent) {
    std::vector<engine::Entity*> out;
    if (!parent) return out;
    for (engine::Transform* child : parent->children()) out.push_back(child->entity());
    return out;
}

}  // namespace Library::Extensions
