// A component is attached to one entity and receives the lifecycle hooks.
//
// Lifecycle, per component:
//   OnCreated    runs inside AddComponent / Instantiate / a scene build, before that returns,
//                when the entity is active in the hierarchy; otherwise at its first activation.
//                During a scene build or a template build it runs after the builder has set
//                every field, for the whole batch in creation order.
//   OnEnabled    after OnCreated, and whenever the component (a Behaviour) or its entity becomes
//                enabled/active again.
//   OnFirstFrame once, after every creation of the same batch and before the component's first
//                OnFrame; never while disabled (it waits until the component is enabled).
//   OnFrame, OnLateFrame   every frame while enabled and active.
//   OnPhysicsStep          every fixed 0.02 s step (0..n per frame) while enabled and active.
//   OnDisabled   when the component is disabled or its entity deactivated or destroyed.
//   OnDestroyed  once, when its destruction is carried out (if OnCreated ran).
//   OnAppQuit, OnAppFocus, OnAppPause   application notifications, to every live behaviour.
// Disabling a component stops its hooks but not its routines; deactivating or destroying its
// entity stops both.
//
// Instantiate of a live entity makes each component's copy by default-constructing it and
// assigning it from the original with the class's own member-wise copy assignment: every field is
// copied with no code per class, and a field added later is copied too. Runtime state a copy must
// not take over is declared engine::Fresh<...> (Fresh.h). Handles in the copy that point into the
// copied hierarchy are pointed at the copies (Ref.h).
#pragma once
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>
#include "engine/core/Fresh.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Entity;
class Transform;
class Camera;
struct WorldAccess;

/// A type's full name with its namespace, "Ns.Type", as entities made for a type are named.
std::string TypeNameOf(const std::type_info& type);

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Entity* entity() const { return _entity; }
    Transform* transform() const;
    const std::string& name() const;
    /// The component type's full name with its namespace, "Ns.Type" (TypeNameOf).
    std::string TypeName() const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* AddComponent();

    /// Enabled flag; plain components are always enabled.
    virtual bool IsEnabledSelf() const { return true; }
    /// Enabled and on an entity that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Called by the renderer for components on a camera's entity after the camera rendered.
    virtual void OnPostRender(Camera*) {}

protected:
    friend class World;
    friend struct WorldAccess;
    friend class Entity;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppQuit() {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}

    /// Copies a component for Instantiate of a live entity. Made by AddComponent<T>.
    using Cloner = Component* (*)(const Component&);
    Cloner _cloner = nullptr;

    // A clone is a default-constructed T assigned from the original: T's member-wise copy
    // assignment copies every field (engine::Fresh ones excepted), and this one keeps the
    // copy's own attachment and lifecycle state.
    Component& operator=(const Component&) { return *this; }

private:
    Entity* _entity = nullptr;
    bool _created = false;      // OnCreated has run
    bool _enabledNotified = false;  // OnEnabled ran without a matching OnDisabled
    bool _started = false;      // OnFirstFrame has run
    bool _startQueued = false;
    bool _inBatch = false;      // created inside a build; hooks run when the build ends
    int _order = 0;             // creation order across the world
};

}  // namespace engine
