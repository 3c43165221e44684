/*
 * Builds entities and manages which components they own. CreateWith registers a new entity, places
 * it among the active scene's roots and attaches its transform through the same path as any other
 * component. Each attach or transform swap ends by telling World, which is also told about changes
 * to the active flag.
 */
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/detail/Internal.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return _entity ? _entity->transform() : nullptr; }

const std::string& Component::name() const {
    // Static because the function returns a reference, which must stay valid when there is no
    // entity.
    static const std::string none;
    return _entity ? _entity->name() : none;
}

bool Component::isActiveAndEnabled() const {
    return IsAlive() && _entity && _entity->activeInHierarchy() && IsEnabledSelf();
}

Entity::Entity(std::string name) : _name(std::move(name)) {}
Entity::~Entity() = default;

SceneData* Entity::scene() const {
    // Only the root's binding counts: a child reports its root's scene, and its own _scene is used
    // only without a transform.
    const Transform* r = _transform ? _transform->root() : nullptr;
    return r ? r->entity()->_scene : _scene;
}

Entity* Entity::CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> t, Component::Cloner cloner) {
    auto* e = new Entity(std::move(name));
    World::RegisterEntity(e);
    e->_transform = t.get();
    detail::AddRoot(e, detail::ActiveSceneData());
    e->AttachComponent(std::move(t), cloner);
    if (parent) e->_transform->SetParent(parent, false);
    return e;
}

void Entity::SetActive(bool on) {
    if (_activeSelf == on) return;
    // Read before the flag changes, because World is handed the earlier hierarchy state.
    bool was = _activeInHierarchy;
    _activeSelf = on;
    World::ActivationChanged(this, was);
}

Component* Entity::AttachComponent(std::unique_ptr<Component> c, Component::Cloner cloner) {
    Component* raw = c.get();
    raw->_entity = this;
    raw->_cloner = cloner;
    _components.push_back(std::move(c));
    World::OnComponentAttached(raw);
    return raw;
}

void Entity::ReplaceTransform(std::unique_ptr<Transform> t, Component::Cloner cloner) {
    Transform* old = _transform;
    Transform* raw = t.get();
    raw->_entity = this;
    raw->_cloner = cloner;
    raw->AdoptFrom(*old);
    for (auto& c : _components) {
        if (c.get() == old) {
            // The old transform is moved out first; assigning over the slot would delete it here
            // instead of passing it to Bury. Reusing the slot keeps the component order.
            std::unique_ptr<Component> gone = std::move(c);
            c = std::move(t);
            static_cast<Object*>(gone.get())->life()->alive = false;
            World::Bury(std::move(gone));
            break;
        }
    }
    _transform = raw;
    World::OnComponentAttached(raw);
}

}  // namespace engine
