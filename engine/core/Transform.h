// Position, rotation and scale in a parent/child hierarchy.
//
// Local values are stored; world values are composed through the parents on demand. Euler
// angles are degrees applied Z, then X, then Y and read back in 0..360. Children keep their
// order (the sibling index); Find takes a name or a "a/b/c" path and finds inactive children too.
#pragma once
#include <cstring>
#include <string>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Local
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { Set(_localPosition, p); }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { Set(_localRotation, q.normalized()); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { Set(_localScale, s); }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// World scale as the product of the scales up the chain (rotation ignored).
    Vector3 lossyScale() const;
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void SetUp(Vector3 u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }
    void SetRight(Vector3 r) { SetRotation(Quaternion::FromToRotation(Vector3::right(), r)); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    /// Rotation only.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    /// Rotation and scale.
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(Vector3 d, Space space = Space::Self);
    void Rotate(Vector3 euler, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    void SetPositionAndRotation(Vector3 p, Quaternion q) { SetPosition(p); SetRotation(q); }

    // Hierarchy
    Transform* parent() const { return _parent; }
    /// worldPositionStays keeps the world position, rotation and scale.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(_children.size()); }
    /// Logs and returns nullptr when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A direct child by name, or a path "a/b/c" of names; inactive children are found too.
    Transform* Find(const std::string& nameOrPath) const;
    bool IsChildOf(const Transform* t) const;
    void DetachChildren();

    /// Bumped whenever this transform or a parent changes; renderers cache on it. Setting a value
    /// to exactly what it holds is no change: code that places something anew each frame (a
    /// backdrop kept over the view, a follower) leaves still pictures still.
    uint64_t version() const;

protected:
    // Subtypes (RectTransform) react when the transform or a parent changes.
    virtual void OnTransformChanged() {}
    /// SetLocalPosition that counts as a change even at the same value: a subtype whose own
    /// layout changed walks the subtree with it.
    void WriteLocalPosition(Vector3 p) {
        _localPosition = p;
        Changed();
    }

private:
    friend class Entity;
    friend class World;
    friend struct WorldAccess;
    void Changed();
    // Exact comparison: the operators compare within a tolerance, and a small step is a change.
    template <class V> void Set(V& field, V value) {
        if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
        field = value;
        Changed();
    }
    void AdoptFrom(Transform& old);

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    // The copy's place in the hierarchy is its own; Instantiate puts it there.
    Fresh<Transform*> _parent{nullptr};
    Fresh<std::vector<Transform*>> _children;
    Fresh<uint64_t> _version{1};
};

// ---- hierarchy templates of Entity and Component ----

namespace detail {
template <class T, class F>
bool WalkDown(const Transform* t, bool includeInactive, bool isStart, F&& visit) {
    Entity* e = t->entity();
    if (!includeInactive && !isStart && !e->activeSelf()) return false;
    if (!includeInactive && isStart && !e->activeInHierarchy()) return false;
    for (auto& c : e->components())
        if (auto* x = dynamic_cast<T*>(c.get()))
            if (visit(x)) return true;
    for (Transform* ch : t->children())
        if (WalkDown<T>(ch, includeInactive, false, visit)) return true;
    return false;
}
}  // namespace detail

template <class T>
T* Entity::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    detail::WalkDown<T>(_transform, includeInactive, true, [&](T* x) { found = x; return true; });
    return found;
}

template <class T>
std::vector<T*> Entity::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::WalkDown<T>(_transform, includeInactive, true, [&](T* x) { out.push_back(x); return false; });
    return out;
}

template <class T>
T* Entity::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = _transform; t; t = t->parent()) {
        Entity* e = t->entity();
        if (!includeInactive && !e->activeInHierarchy()) continue;
        if (T* x = e->GetComponent<T>()) return x;
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return _entity->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return _entity->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return _entity->GetComponentInChildren<T>(inc); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const { return _entity->GetComponentsInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent(bool inc) const { return _entity->GetComponentInParent<T>(inc); }
template <class T> T* Component::AddComponent() { return _entity->AddComponent<T>(); }

}  // namespace engine
