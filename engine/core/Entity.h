// An entity is a scene object: a name, a layer, a tag, an active flag, one transform and its
// components, in the order they were added (the transform first).
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;
struct SceneData;

class Entity : public Object {
public:
    /// Creates an entity at the root of the active scene (or under parent). With T a Transform
    /// subtype (RectTransform) the entity gets that kind of transform.
    template <class T = Transform>
    static Entity* Create(std::string name = "New Entity", Transform* parent = nullptr);
    ~Entity() override;

    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }
    int layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(const std::string& t) const { return tag == t; }

    bool activeSelf() const { return _activeSelf; }
    /// Active itself and every parent active.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Runs the activation hooks on this entity's subtree when the hierarchy state changes.
    void SetActive(bool on);

    Transform* transform() const { return _transform; }
    SceneData* scene() const;

    template <class T> T* AddComponent();
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    /// GetComponent, else AddComponent.
    template <class T> T* GetOrAddComponent();

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Internal: used by World when it builds and tears down entities.
    Component* AttachComponent(std::unique_ptr<Component> c, Component::Cloner cloner);
    void ReplaceTransform(std::unique_ptr<Transform> t, Component::Cloner cloner);
    static Entity* CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> t,
                              Component::Cloner cloner);
    void BindScene(SceneData* s) { _scene = s; }
    SceneData* boundScene() const { return _scene; }

private:
    friend class World;
    friend struct WorldAccess;
    friend class Transform;
    explicit Entity(std::string name);
    template <class T>
    static Component* CloneOf(const Component& c);

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    SceneData* _scene = nullptr;  // for roots; children read their root's
    int _order = 0;
};

// ---- templates ----

template <class T>
Component* Entity::CloneOf(const Component& c) {
    static_assert(std::is_copy_assignable_v<T>,
                  "a component is cloned by copy assignment: declare the runtime members that cannot "
                  "be copied (owners, workers, pointers into live state) as engine::Fresh<...>");
    auto copy = std::make_unique<T>();
    static_cast<T&>(*copy) = static_cast<const T&>(c);
    return copy.release();
}

template <class T>
Entity* Entity::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, T>, "an entity's transform must derive from Transform");
    return CreateWith(std::move(name), parent, std::make_unique<T>(), &CloneOf<T>);
}

template <class T>
T* Entity::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* existing = dynamic_cast<T*>(_transform)) return existing;
        auto t = std::make_unique<T>();
        T* raw = t.get();
        ReplaceTransform(std::move(t), &CloneOf<T>);
        return raw;
    } else {
        return static_cast<T*>(AttachComponent(std::make_unique<T>(), &CloneOf<T>));
    }
}

template <class T>
T* Entity::GetComponent() const {
    for (auto& c : _components)
        if (!c->IsDestroyPending() || c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Entity::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components) if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Entity::GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
}

}  // namespace engine
#include "engine/core/Transform.h"
