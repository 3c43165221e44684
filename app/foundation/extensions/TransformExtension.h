// app/foundation/extensions/TransformExtension.h
#pragma once
#include <algorithm>
#include <string>
#include <vector>
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

namespace Library::Extensions {

/// Searches down and up a hierarchy. Inactive children are found too.
class TransformExtension {
public:
    /// The child by name (or "a/b" path); failing that, the same search in each child's subtree,
    /// in child order.
    static engine::Transform* FindDeepChild(engine::Transform* parent, const std::string& name);
    /// The direct hit first, then the hits of each child's subtree, in child order.
    static std::vector<engine::Transform*> FindAllDeepChildren(engine::Transform* parent, const std::string& name);
    static engine::Transform* FindChildIncludingInactive(engine::Transform* parent, const std::string& name);
    /// One step down per name; an empty list gives the parent itself.
    static engine::Transform* FindByHierarchy(engine::Transform* parent, const std::vector<std::string>& names);

    /// The child's T, made when missing: a missing child is created at local (0, 0, 0). True
    /// when a component was added.
    template <class T>
    static bool FetchComponentInChild(engine::Transform* parent, const std::string& childName, T*& component) {
        engine::Transform* child = parent->Find(childName);
        if (!child) {
            child = engine::Entity::Create(childName, parent)->transform();
            child->SetLocalPosition({0, 0, 0});
        }
        if ((component = child->entity()->GetComponent<T>())) return false;
        component = child->entity()->AddComponent<T>();
        return true;
    }

    /// Depth-first: the parent's own T when asked, then each child's and its descendants'.
    template <class T>
    static bool GetAllComponentsInDeepChildren(engine::Transform* parent, std::vector<T*>& components, bool includeParent) {
        components.clear();
        if (includeParent)
            if (T* t = parent->entity()->GetComponent<T>()) components.push_back(t);
        Collect<T>(parent, {}, components);
        return !components.empty();
    }

    /// The transform's own T, else the nearest parent's.
    template <class T>
    static T* GetComponentInParentRecursivly(engine::Transform* transform) {
        for (engine::Transform* t = transform; t; t = t->parent())
            if (T* c = t->entity()->GetComponent<T>()) return c;
        return nullptr;
    }

    /// Appends each descendant's T, depth-first, leaving out the excluded subtrees.
    template <class T>
    static void GetComponentsInChildren(engine::Transform* transform, const std::vector<engine::Transform*>& excluded, std::vector<T*>& list) {
        Collect<T>(transform, excluded, list);
    }

private:
    template <class T>
    static void Collect(engine::Transform* t, const std::vector<engine::Transform*>& excluded, std::vector<T*>& out) {
        for (engine::Transform* child : t->children()) {
            if (std::find(excluded.begin(), excluded.end(), child) != excluded.end()) continue;
            if (T* c = child->entity()->GetComponent<T>()) out.push_back(c);
            Collect<T>(child, excluded, out);
        }
    }
};

}  // namespace Library::Extensions
