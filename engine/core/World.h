// The world: every live entity, the frame loop and the services around it.
//
// Frame order (World::Step):
//   time -> main-thread work -> Input systems -> pending scene loads -> fixed steps
//   (FixedStep systems, then OnPhysicsStep) -> UIEvents systems -> OnFirstFrame of new
//   components -> OnFrame -> routines and delays resumed -> Tweens systems -> Animators systems
//   -> OnLateFrame -> Render systems (cameras in depth order, post-render hooks) -> Overlay
//   systems -> end-of-frame routines -> deferred destroys -> Present systems.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

namespace engine {

class Behaviour;

enum class Phase { Input, FixedStep, UIEvents, Tweens, Animators, Render, Overlay, Present };

class World {
public:
    /// Runs one frame of dt seconds (unscaled).
    static void Step(float dt);
    /// Destroys every entity, scene, routine, delay and template; systems stay. For tests and
    /// the host's shutdown.
    static void Reset();
    /// Runs OnAppQuit on every live behaviour.
    static void NotifyQuit();
    /// Stops every routine and delayed task and frees their frames, so nothing they hold outlives
    /// the run: the host's shutdown calls it after OnAppQuit, and Reset does too.
    static void EndRoutines();

    /// Adds a module's per-frame work to a phase. Systems survive Reset.
    static int AddSystem(Phase phase, std::function<void()> fn, int order = 0);
    static void RemoveSystem(int id);

    // ---- used by Entity, Component and Scene ----
    static void RegisterEntity(Entity* e);
    static void OnComponentAttached(Component* c);
    static void ActivationChanged(Entity* e, bool wasActive);
    static void BehaviourEnabledChanged(Behaviour* b);
    static void DestroyNow(Object* o);
    static void DestroyLater(Object* o, float seconds);
    static bool InBuild();
    static void BeginBuild();
    static void EndBuild();
    static std::vector<Entity*> AllEntities();
    static void Bury(std::unique_ptr<Object> o);
    static int NextOrder();
};

/// Destroys at the end of the frame (or after seconds of scaled time). Destroying an entity
/// destroys its children; destroying a component removes it. Until carried out the object still
/// reads as alive.
void Destroy(Object* o, float seconds = 0);
template <class T> void Destroy(const Ref<T>& r, float seconds = 0) { Destroy(static_cast<Object*>(r.get()), seconds); }
/// Destroys at once: hooks run now; the memory is released at the end of the frame.
void DestroyImmediate(Object* o);

/// Clones a live entity and its children; components are copied and handles that point inside
/// the copied hierarchy point at the copies. The copy is named name + "(Clone)" before its
/// creation hooks run.
Entity* Instantiate(const Entity* original, Transform* parent = nullptr);

/// Object templates: builders registered by key that fill a new root entity.
struct Templates {
    using Builder = std::function<void(Entity& root)>;
    static void Register(const std::string& key, Builder b);
    /// A builder with work it can have done ahead (a picture's decode): Prepare(key) runs
    /// `prepare` on the engine's worker (engine/core/Background.h); Instantiate of the key waits
    /// for a preparation under way, and a builder that finds none does the work itself.
    static void Register(const std::string& key, Builder b, std::function<void()> prepare);
    /// Starts the key's preparation; nothing for a key without one.
    static void Prepare(const std::string& key);
    /// Whether the key's preparation is under way.
    static bool Preparing(const std::string& key);
    static bool Exists(const std::string& key);
    /// Builds a new entity named key + "(Clone)"; unknown keys log one error and give nullptr.
    static Entity* Instantiate(const std::string& key, Transform* parent = nullptr);
    static std::vector<std::string> Keys();
};

/// The first entity (active in the hierarchy unless includeInactive) in the loaded scenes,
/// persistent ones included, carrying a T; scene order, then hierarchy order.
template <class T>
T* FindFirst(bool includeInactive = false) {
    for (Entity* e : World::AllEntities()) {
        if (!e->IsAlive() || (!includeInactive && !e->activeInHierarchy())) continue;
        if (T* t = e->GetComponent<T>()) return t;
    }
    return nullptr;
}
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> out;
    for (Entity* e : World::AllEntities()) {
        if (!e->IsAlive() || (!includeInactive && !e->activeInHierarchy())) continue;
        for (T* t : e->GetComponents<T>()) out.push_back(t);
    }
    return out;
}
/// First active entity with that name, or that "/"-path from a root.
Entity* FindEntity(const std::string& nameOrPath);
Entity* FindWithTag(const std::string& tag);

}  // namespace engine
