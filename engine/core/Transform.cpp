/*
 * Composes world values from the stored local ones by walking up the parents, and edits the links
 * between transforms. World setters convert into the parent's space and go through the local
 * setters, which call Changed when the value differs. A transform without a parent is listed
 * through its entity in the scene's roots instead of a parent's _children, so reparenting and
 * sibling order handle both lists.
 */
#include "engine/core/Transform.h"
#include <algorithm>
#include <sstream>
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/detail/Internal.h"

namespace engine {

Transform::~Transform() = default;

// Walks the whole subtree, since a change here moves every descendant in the world. The hook runs
// on a parent before its children.
void Transform::Changed() {
    ++_version;
    OnTransformChanged();
    for (Transform* c : _children) c->Changed();
}

uint64_t Transform::version() const { return _version; }

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return _parent ? _parent->localToWorldMatrix().MultiplyPoint3x4(_localPosition) : _localPosition;
}

// With an unrotated, unscaled parent at (10, 0, 0), a world position of (12, 0, 0) is stored as
// (2, 0, 0).
void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(_parent ? _parent->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::Translate(Vector3 d, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(Vector3 euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the transform's own axes; multiplying the world
    // rotation on the left turns about the world's.
    if (space == Space::Self) SetLocalRotation(_localRotation * q);
    else SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    // A target at the transform's own position gives no direction, so the rotation is left as it
    // is.
    if (d.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(d, worldUp));
}

bool Transform::IsChildOf(const Transform* t) const {
    for (const Transform* p = this; p; p = p->_parent) if (p == t) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error(Str("Transform child out of bounds: ", index, " of ", childCount(), " in '", name(), "'"));
        return nullptr;
    }
    return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& v = _parent->_children;
        return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
    }
    if (SceneData* s = entity()->scene()) {
        auto& v = s->roots;
        auto it = std::find(v.begin(), v.end(), entity());
        return it == v.end() ? 0 : static_cast<int>(it - v.begin());
    }
    return 0;
}

// The index counts after the item is taken out: moving A to 1 in {A, B, C} gives {B, A, C}.
// Out-of-range values are clamped, which is how SetAsLastSibling's huge index ends up last. An
// item not in the list changes nothing.
template <class V, class T>
static void MoveInVector(V& v, T item, int index) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it == v.end()) return;
    v.erase(it);
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
    if (_parent) MoveInVector(_parent->_children, this, index);
    else if (SceneData* s = entity()->scene()) MoveInVector(s->roots, entity(), index);
    Changed();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Empty parts are skipped, so "a//b" equals "a/b", and a path without any name gives nullptr. Each
// step takes the first living child of that name and doesn't go back to try a later one with the
// same name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    std::stringstream ss(path);
    std::string part;
    bool any = false;
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        any = true;
        const Transform* next = nullptr;
        for (Transform* c : cur->_children)
            if (c->entity()->IsAlive() && c->entity()->name() == part) { next = c; break; }
        if (!next) return nullptr;
        cur = next;
    }
    return any ? const_cast<Transform*>(cur) : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    // IsChildOf counts the transform itself, so parenting to itself is refused here too.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error(Str("Cannot make '", name(), "' a child of its own descendant '", newParent->name(), "'"));
        return;
    }
    Entity* e = entity();
    // Activity and world values are read before the links change, because they depend on the
    // current parent.
    bool wasActive = e->activeInHierarchy();
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();

    // A child moved to the top level joins the roots of the scene it was in; the active scene is
    // only the fallback.
    SceneData* scene = e->scene();
    if (_parent) std::erase(_parent->_children, this);
    else detail::RemoveRoot(e);

    _parent = newParent;
    if (newParent) {
        newParent->_children.push_back(this);
        e->_scene = nullptr;
    } else {
        detail::AddRoot(e, scene ? scene : detail::ActiveSceneData());
    }

    if (worldPositionStays) {
        // Fields are written directly so that Changed runs once, below, with everything in place.
        // A world scale of 6 under a parent scale of 2 becomes 3 locally; an axis where the
        // parent's scale is 0 gets 0 instead of a division by zero.
        if (newParent) {
            _localPosition = newParent->worldToLocalMatrix().MultiplyPoint3x4(wp);
            _localRotation = (Quaternion::Inverse(newParent->rotation()) * wr).normalized();
            Vector3 ps = newParent->lossyScale();
            _localScale = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
        } else {
            _localPosition = wp;
            _localRotation = wr;
            _localScale = ws;
        }
    }
    Changed();
    World::ActivationChanged(e, wasActive);
}

void Transform::DetachChildren() {
    // SetParent erases each child from _children, so the loop runs over a copy.
    auto kids = _children;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

// Takes over the old transform's place: the parent's list entry is replaced where it stands, so
// sibling order holds, and the children are pointed here. Scene roots hold entities, not
// transforms, so they need no update. The old one is left without links.
void Transform::AdoptFrom(Transform& old) {
    _localPosition = old._localPosition;
    _localRotation = old._localRotation;
    _localScale = old._localScale;
    _parent = old._parent;
    _children = std::move(old._children);
    old._children.clear();
    for (Transform* c : _children) c->_parent = this;
    if (_parent) std::replace(_parent->_children.begin(), _parent->_children.end(), &old, this);
    old._parent = nullptr;
    Changed();
}

}  // namespace engine
