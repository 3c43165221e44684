// app/foundation/extensions/TransformExtension.cpp
#include "app/foundation/extensions/TransformExtension.h"

namespace Library::Extensions {

// The direct lookup comes before any descent, so a hit under this parent wins over a deeper one in
// an earlier child. A null parent gives null.
engine::Transform* TransformExtension::FindDeepChild(engine::Transform* parent, const std::string& name) {
    if (!parent) return nullptr;
    if (engine::Transform* hit = parent->Find(name)) return hit;
    for (engine::Transform* child : parent->children())
        if (engine::Transform* hit = FindDeepChild(child, name)) return hit;
    return nullptr;
}

std::vector<engine::Transform*> TransformExtension::FindAllDeepChildren(engine::Transform* parent, const std::string& name) {
    std::vector<engine::Transform*> out;
    if (!parent) return out;
    // Find gives one transform, so each parent visited adds at most one hit of its own.
    if (engine::Transform* hit = parent->Find(name)) out.push_back(hit);
    for (engine::Transform* child : parent->children()) {
        auto sub = FindAllDeepChildren(child, name);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

// Compares whole names, so a "/" is not a path here; the first match in child order wins.
engine::Transform* TransformExtension::FindChildIncludingInactive(engine::Transform* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (engine::Transform* child : parent->children())
        if (child->entity()->name() == name) return child;
    return nullptr;
}

engine::Transform* TransformExtension::FindByHierarchy(engine::Transform* parent, const std::vector<std::string>& names) {
    engine::Transform* t = parent;
    for (const auto& n : names) {
        // With names {"a", "b"}, t moves from parent to its child a, then to a's child b; a
        // missing step ends the walk with null.
        if (!(t = FindChildIncludingInactive(t, n))) return nullptr;
    }
    return t;
}

}  // namespace Library::Extensions
