/*
 * Owns the registered entities and drives them through their lifecycle and the frame, with almost
 * all bookkeeping in one State reached through S(). Attaching a component runs its creation and
 * enable hooks at once, or holds them back in a batch while a build is open; its first-frame hook
 * waits for the next pass over the pending starts in Step. Destruction runs hooks, marks objects
 * dead and moves them to a graveyard, and ReleaseMemory frees them later, so raw pointers in a
 * running loop still point at memory. Since hooks can destroy other objects, queues hold shared
 * life records that are tested before use. Cloning and templates wrap their work in a build so
 * that hooks see a finished tree.
 */
#include "engine/core/World.h"
#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "engine/core/Application.h"
#include "engine/core/Background.h"
#include "engine/core/Guard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Reset.h"
#include "engine/core/Time.h"
#include "engine/core/detail/Internal.h"

namespace engine {
namespace {

struct System {
    int id;
    Phase phase;
    int order;
    std::function<void()> fn;
};

// Holds the life record and not the object, so an object that dies before its time is simply
// dropped from the list. due is on the scaled clock Time::timeD.
struct DelayedDestroy {
    std::shared_ptr<detail::Life> life;
    double due;
};

struct State {
    // Keyed by the raw pointer so that destruction can get from an Entity* to its owner without a
    // search.
    std::unordered_map<Entity*, std::unique_ptr<Entity>> owned;
    std::vector<Component*> components;  // creation order; dead ones skipped and compacted
    std::vector<std::shared_ptr<detail::Life>> pendingStart;
    std::vector<std::shared_ptr<detail::Life>> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    // Dead objects that are still allocated; ReleaseMemory frees them.
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::shared_ptr<detail::Life>> batch;
    // Number of nested builds; hooks are held back while it is above zero.
    int buildDepth = 0;
    int order = 0;
    double fixedAccum = 0;
    std::map<std::string, Templates::Builder> templates;
    std::map<std::string, std::function<void()>> preparations;
};

// A function-local static is built on first use, so code that runs during static initialization
// can already call this.
State& S() {
    static State s;
    return s;
}

// Separate from State, and the world reset below leaves it alone: registered systems survive a
// reset.
std::vector<System>& Systems() {
    static std::vector<System> v;
    return v;
}
// Ids are not reused after RemoveSystem, so an old id cannot remove a newer system.
int g_nextSystemId = 1;

void RunSystems(Phase p) {
    // Iterates a copy because a system may add or remove systems. One added during the pass waits
    // for the next pass, and one removed during it still runs this time.
    auto list = Systems();
    for (auto& s : list)
        if (s.phase == p) Guard("engine system", s.fn);
}

bool Alive(Component* c) { return c && c->IsAlive(); }

}  // namespace

// Friend access for the world's internals.
struct WorldAccess {
    static void Destroyed(Component* c) { c->OnDestroyed(); }
    static void AppQuit(Component* c) { c->OnAppQuit(); }
    static void AppFocus(Component* c, bool f) { c->OnAppFocus(f); }
    static void AppPause(Component* c, bool p) { c->OnAppPause(p); }
    static void PhysicsStep(Component* c) { c->OnPhysicsStep(); }
    static void Frame(Component* c) { c->OnFrame(); }
    static void LateFrame(Component* c) { c->OnLateFrame(); }
    static void FirstFrame(Component* c) { c->OnFirstFrame(); }
    static Component::Cloner ClonerOf(const Component* c) { return c->_cloner; }
    static bool& Started(Component* c) { return c->_started; }
    static bool& StartQueued(Component* c) { return c->_startQueued; }
    static bool EnabledNotified(Component* c) { return c->_enabledNotified; }
    // The two flags allow one queue entry at a time and none once the component has started, so
    // switching it off and on does not bring OnFirstFrame twice.
    static void QueueStart(Component* c) {
        if (c->_started || c->_startQueued) return;
        c->_startQueued = true;
        S().pendingStart.push_back(c->life());
    }
    // Brings a component as far as its state allows and can be called repeatedly: OnCreated runs
    // once, OnEnabled only if it was not already notified.
    static void CreateAndEnable(Component* c) {
        c->_inBatch = false;
        if (!c->_created) {
            c->_created = true;
            Guard("OnCreated", c, [&] { c->OnCreated(); });
        }
        // OnCreated may have destroyed the component or deactivated its entity, so both are tested
        // again before enabling.
        if (!Alive(c) || !c->_entity->activeInHierarchy()) return;
        if (c->IsEnabledSelf() && !c->_enabledNotified) {
            // Set before the hook, so that a nested activation from inside OnEnabled does not call
            // it again.
            c->_enabledNotified = true;
            Guard("OnEnabled", c, [&] { c->OnEnabled(); });
            if (Alive(c)) QueueStart(c);
        }
    }
    // Counterpart of the enable step: OnDisabled runs only after a matching OnEnabled. _started
    // stays set, so enabling again leads straight back to the frame hooks.
    static void Disable(Component* c) {
        if (!c->_enabledNotified) return;
        c->_enabledNotified = false;
        Guard("OnDisabled", c, [&] { c->OnDisabled(); });
    }
    // Requiring _started keeps OnFrame and the other step hooks from coming before OnFirstFrame.
    static bool Runs(Component* c) { return Alive(c) && c->_enabledNotified && c->_started; }
    // Refreshes the cached flag for the whole subtree but lists only entities whose state flipped,
    // parents before children. A child with its own flag off stays inactive under a reactivated
    // parent and lands in neither list.
    static void Recompute(Entity* e, bool parentActive, std::vector<Entity*>& on, std::vector<Entity*>& off) {
        bool now = parentActive && e->_activeSelf;
        if (now != e->_activeInHierarchy) {
            e->_activeInHierarchy = now;
            (now ? on : off).push_back(e);
        }
        for (Transform* c : e->_transform->children()) Recompute(c->entity(), now, on, off);
    }
    static void Collect(Entity* e, std::vector<Entity*>& out) {
        out.push_back(e);
        for (Transform* c : e->_transform->children()) Collect(c->entity(), out);
    }
    static void Kill(Object* o) { o->MarkDead(); }
    static std::vector<std::unique_ptr<Component>>& Components(Entity* e) { return e->_components; }
    static bool& InBatch(Component* c) { return c->_inBatch; }
    static bool& Created(Component* c) { return c->_created; }
    static void SetEntityName(Entity* e, std::string n) { e->_name = std::move(n); }
    // Copies only the entity's own active flag. The flag for the hierarchy depends on the new
    // parent and is worked out by ActivationChanged.
    static void CopyEntityState(Entity* dst, const Entity* src) {
        dst->layer = src->layer;
        dst->tag = src->tag;
        dst->_activeSelf = src->_activeSelf;
    }
};

// ---- systems ----

int World::AddSystem(Phase phase, std::function<void()> fn, int order) {
    int id = g_nextSystemId++;
    auto& v = Systems();
    v.push_back({id, phase, order, std::move(fn)});
    // All phases share this list. The stable sort keeps registration order among equal orders:
    // systems added with orders 0, 5, 0 run first, third, second.
    std::stable_sort(v.begin(), v.end(), [](const System& a, const System& b) { return a.order < b.order; });
    return id;
}

void World::RemoveSystem(int id) { std::erase_if(Systems(), [id](const System& s) { return s.id == id; }); }

// ---- registration and lifecycle ----

int World::NextOrder() { return ++S().order; }

// Takes ownership of e, so it must come from new, have no other owner and be registered once:
// emplace would refuse a repeated key and the temporary unique_ptr would delete the entity.
void World::RegisterEntity(Entity* e) {
    e->_order = NextOrder();
    S().owned.emplace(e, std::unique_ptr<Entity>(e));
}

bool World::InBuild() { return S().buildDepth > 0; }
void World::BeginBuild() { ++S().buildDepth; }

void World::EndBuild() {
    auto& s = S();
    // Only the outermost build releases the batch, so a template built inside another still waits
    // for the whole tree.
    if (--s.buildDepth > 0) return;
    // Moved out before any hook runs, since a hook may open a build of its own and fill s.batch
    // again.
    auto batch = std::move(s.batch);
    s.batch.clear();
    for (auto& life : batch) {
        if (!life->alive) continue;
        auto* c = static_cast<Component*>(life->object);
        if (!WorldAccess::InBatch(c)) continue;
        // The mark is cleared even if the entity is inactive. Such a component stays uncreated
        // until ActivationChanged reaches it.
        WorldAccess::InBatch(c) = false;
        if (c->entity()->activeInHierarchy()) WorldAccess::CreateAndEnable(c);
    }
}

void World::OnComponentAttached(Component* c) {
    auto& s = S();
    c->_order = NextOrder();
    s.components.push_back(c);
    // During a build the component is only recorded; its hooks would otherwise run on a half-built
    // tree.
    if (InBuild()) {
        WorldAccess::InBatch(c) = true;
        s.batch.push_back(c->life());
        return;
    }
    if (c->entity()->activeInHierarchy()) WorldAccess::CreateAndEnable(c);
}

void World::ActivationChanged(Entity* e, bool /*wasActive*/) {
    Transform* p = e->transform()->parent();
    // An entity without a parent counts as having an active one, so its own flag decides.
    bool parentActive = p ? p->entity()->activeInHierarchy() : true;
    std::vector<Entity*> on, off;
    WorldAccess::Recompute(e, parentActive, on, off);
    for (Entity* x : off) {
        // Hooks may add or destroy components and so change the vector; the loop runs over copied
        // pointers and tests each for life.
        std::vector<Component*> comps;
        for (auto& c : WorldAccess::Components(x)) comps.push_back(c.get());
        for (Component* c : comps) if (Alive(c)) WorldAccess::Disable(c);
    }
    // Parents are listed before children, so the front is the top of its branch.
    if (!off.empty()) detail::StopRoutinesUnder(off.front());
    // If e itself did not flip, off can hold several separate branches. An entry whose parent is
    // still active is the top of another branch.
    for (size_t i = 1; i < off.size(); ++i)
        if (off[i]->transform()->parent() && off[i]->transform()->parent()->entity()->activeInHierarchy())
            detail::StopRoutinesUnder(off[i]);
    for (Entity* x : on) {
        std::vector<Component*> comps;
        for (auto& c : WorldAccess::Components(x)) comps.push_back(c.get());
        for (Component* c : comps) {
            // An earlier hook in this loop may have destroyed c or switched x off again.
            if (!Alive(c) || !x->activeInHierarchy()) continue;
            // Components of an open build get their hooks from EndBuild.
            if (WorldAccess::InBatch(c)) continue;
            WorldAccess::CreateAndEnable(c);
        }
    }
}

void World::BehaviourEnabledChanged(Behaviour* b) {
    // Nothing to do yet in these cases: CreateAndEnable reads the enabled flag itself when the
    // entity becomes active.
    if (!WorldAccess::Created(b) || !b->entity()->activeInHierarchy()) return;
    if (b->enabled()) WorldAccess::CreateAndEnable(b);
    else WorldAccess::Disable(b);
}

void World::Bury(std::unique_ptr<Object> o) { S().graveyard.push_back(std::move(o)); }

// ---- destruction ----

static void DestroyComponent(Component* c) {
    if (dynamic_cast<Transform*>(c)) {
        Log::Error(Str("Destroying the transform of '", c->name(), "' is not allowed; destroy the entity instead"));
        return;
    }
    // The order matters: OnDisabled and OnDestroyed run while the component is alive and still
    // attached to its entity, and only then is it marked dead and moved out.
    WorldAccess::Disable(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) detail::StopRoutinesOf(b);
    // A component that never had OnCreated gets no OnDestroyed either.
    if (WorldAccess::Created(c)) Guard("OnDestroyed", c, [&] { WorldAccess::Destroyed(c); });
    WorldAccess::Kill(c);
    auto& comps = WorldAccess::Components(c->entity());
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            // Buried and not deleted, because callers further up the stack and State::components
            // still hold the raw pointer.
            World::Bury(std::move(*it));
            comps.erase(it);
            break;
        }
    }
}

static void DestroyEntity(Entity* e) {
    // The work goes in passes over the whole subtree: disable everything, stop routines, run
    // OnDestroyed, detach, and only then mark dead. During the hooks an object can therefore still
    // reach its parents, children and sibling components.
    std::vector<Entity*> tree;
    WorldAccess::Collect(e, tree);
    for (Entity* x : tree) {
        std::vector<Component*> comps;
        for (auto& c : WorldAccess::Components(x)) comps.push_back(c.get());
        for (Component* c : comps) if (Alive(c)) WorldAccess::Disable(c);
    }
    detail::StopRoutinesUnder(e);
    for (Entity* x : tree) {
        std::vector<Component*> comps;
        for (auto& c : WorldAccess::Components(x)) comps.push_back(c.get());
        for (Component* c : comps)
            if (Alive(c) && WorldAccess::Created(c)) Guard("OnDestroyed", c, [&] { WorldAccess::Destroyed(c); });
    }
    // Detach the subtree's root from its parent or scene; the subtree goes down whole.
    if (Transform* p = e->transform()->parent()) {
        auto& kids = const_cast<std::vector<Transform*>&>(p->children());
        std::erase(kids, e->transform());
    } else {
        detail::RemoveRoot(e);
    }
    auto& s = S();
    for (Entity* x : tree) {
        for (auto& c : WorldAccess::Components(x)) WorldAccess::Kill(c.get());
        WorldAccess::Kill(x);
        auto it = s.owned.find(x);
        if (it != s.owned.end()) {
            World::Bury(std::move(it->second));
            s.owned.erase(it);
        }
    }
}

// Null and already dead objects are ignored, so two requests for one object destroy it once. o
// must still be allocated, as IsAlive reads it.
void World::DestroyNow(Object* o) {
    if (!o || !o->IsAlive()) return;
    if (auto* e = dynamic_cast<Entity*>(o)) DestroyEntity(e);
    else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponent(c);
}

void World::DestroyLater(Object* o, float seconds) {
    if (!o || !o->IsAlive()) return;
    if (seconds > 0) {
        // The delay runs on scaled time: a request for 2.5 seconds at timeD 10 falls due at 12.5,
        // and a timeScale of 0 holds it back.
        S().delayedDestroys.push_back({o->life(), Time::timeD + seconds});
        return;
    }
    // Keeps an object from being queued twice. Delayed requests do not set the flag, so a later
    // call without delay still takes effect first.
    if (o->_destroyPending) return;
    o->_destroyPending = true;
    S().destroyQueue.push_back(o->life());
}

void Destroy(Object* o, float seconds) {
    if (!o) return;
    World::DestroyLater(o, seconds);
}

// Hooks run before this returns, but the memory stays until ReleaseMemory.
void DestroyImmediate(Object* o) { World::DestroyNow(o); }

// ---- queries ----

static void Walk(Entity* e, std::vector<Entity*>& out) {
    // A dead entity hides its whole subtree from the queries.
    if (!e->IsAlive()) return;
    out.push_back(e);
    for (Transform* c : e->transform()->children()) Walk(c->entity(), out);
}

std::vector<Entity*> World::AllEntities() {
    std::vector<Entity*> out;
    for (SceneData* sd : detail::LoadedScenesInOrder())
        for (Entity* r : sd->roots) Walk(r, out);
    return out;
}

Entity* FindEntity(const std::string& path) {
    // Without a slash the name is looked for at every depth. With one, the first part must name a
    // root and the rest goes to Transform::Find: "Canvas/Panel/Title" asks the root "Canvas" for
    // "Panel/Title".
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (SceneData* sd : detail::LoadedScenesInOrder()) {
        for (Entity* r : sd->roots) {
            if (!r->IsAlive()) continue;
            if (slash == std::string::npos) {
                for (Entity* e : [&] { std::vector<Entity*> v; Walk(r, v); return v; }())
                    if (e->activeInHierarchy() && e->name() == path) return e;
            } else if (r->name() == first) {
                Transform* t = r->transform()->Find(path.substr(slash + 1));
                // An inactive match does not end the search; a later root of the same name may
                // still supply one.
                if (t && t->entity()->activeInHierarchy()) return t->entity();
            }
        }
    }
    return nullptr;
}

Entity* FindWithTag(const std::string& tag) {
    for (Entity* e : World::AllEntities())
        if (e->activeInHierarchy() && e->tag == tag) return e;
    return nullptr;
}

// ---- cloning and templates ----

namespace detail {
struct CloneScope {
    struct Rec { CloneGetFn get; CloneSetFn set; };
    std::unordered_map<void*, Rec> refs;  // the handles alive now that were written during the clone
};
// Needs an open clone scope, since g_cloneScope is dereferenced without a test. Writing the same
// handle again replaces its entry.
void RegisterClonedRef(void* ref, CloneGetFn get, CloneSetFn set) { g_cloneScope->refs[ref] = {get, set}; }
// A handle that dies during the clone has to leave the map, or the remapping in Instantiate would
// write through a dangling pointer.
void UnregisterClonedRef(void* ref) { g_cloneScope->refs.erase(ref); }
}  // namespace detail

// `copies` holds the entities made so far: an original cloned under itself or under one of its own
// children sees its copies among the children it walks, and must not clone them again.
static Entity* CloneTree(const Entity* src, Transform* parent, std::unordered_map<Object*, Object*>& map,
                         std::unordered_set<const Entity*>& copies, bool isRoot) {
    const Transform* st = src->transform();
    // A copy of the list, because the clone may be parented under src and would then grow the list
    // while it is walked.
    const std::vector<Transform*> children = st->children();
    auto* tcopy = static_cast<Transform*>(WorldAccess::ClonerOf(st) ? WorldAccess::ClonerOf(st)(*st) : new Transform());
    // Only the top entity is renamed: "Enemy" becomes "Enemy(Clone)" and its children keep their
    // names.
    std::string name = isRoot ? src->name() + "(Clone)" : src->name();
    Entity* e = Entity::CreateWith(std::move(name), nullptr, std::unique_ptr<Transform>(tcopy), WorldAccess::ClonerOf(st));
    copies.insert(e);
    WorldAccess::CopyEntityState(e, src);
    if (parent) e->transform()->SetParent(parent, false);
    map[const_cast<Entity*>(src)] = e;
    Transform* const copiedTransform = e->transform();
    if (typeid(*copiedTransform) == typeid(*st)) map[const_cast<Transform*>(st)] = copiedTransform;
    for (auto& c : src->components()) {
        if (c.get() == st || !c->IsAlive()) continue;
        auto cloner = WorldAccess::ClonerOf(c.get());
        // A component without a cloner is left out of the copy.
        if (!cloner) continue;
        Component* copy = cloner(*c);
        e->AttachComponent(std::unique_ptr<Component>(copy), cloner);
        // Handles are moved over by offset, which needs the copy to be of the original's type.
        Component* const original = c.get();
        if (typeid(*copy) == typeid(*original)) map[original] = copy;
    }
    for (Transform* ch : children)
        if (!copies.count(ch->entity())) CloneTree(ch->entity(), e->transform(), map, copies, false);
    return e;
}

Entity* Instantiate(const Entity* original, Transform* parent) {
    if (!original || !original->IsAlive()) {
        Log::Error("The object you want to instantiate is null.");
        return nullptr;
    }
    // The build holds back all hooks until the references between the copies have been moved over.
    World::BeginBuild();
    std::unordered_map<Object*, Object*> map;  // original -> copy, entities and components
    detail::CloneScope scope;
    Entity* root = nullptr;
    // Installs the scope for its lifetime and puts the outer one back, so one Instantiate may run
    // inside another. outer is read by its member initializer, before the constructor body
    // overwrites the global.
    struct Open {
        detail::CloneScope* outer = detail::g_cloneScope;
        explicit Open(detail::CloneScope& s) { detail::g_cloneScope = &s; }
        ~Open() { detail::g_cloneScope = outer; }
    };
    // A copy that throws leaves the clone scope and the build before the caller's guard sees it.
    std::exception_ptr error;
    {
        Open open(scope);
        std::unordered_set<const Entity*> copies;
        error = Capture([&] { root = CloneTree(original, parent, map, copies, true); });
    }
    if (error) {
        World::EndBuild();
        std::rethrow_exception(error);
    }
    // Runs after the whole tree exists, since a handle may point to an entity cloned later than
    // itself. A handle to something inside the original moves to the matching copy; one to an
    // outside object is not in the map and stays as it is.
    for (auto& [ref, rec] : scope.refs) {
        auto it = map.find(rec.get(ref));
        if (it != map.end()) rec.set(ref, it->first, it->second);
    }
    // Activation of the copy follows its own and its new parent's active flags.
    World::ActivationChanged(root, true);
    // Comes last, so that OnCreated and OnEnabled already see remapped handles and final active
    // flags.
    World::EndBuild();
    return root;
}

void Templates::Register(const std::string& key, Builder b) {
    S().templates[key] = std::move(b);
    // A builder registered without a preparation must not inherit the one of its predecessor.
    S().preparations.erase(key);
}
void Templates::Register(const std::string& key, Builder b, std::function<void()> prepare) {
    S().templates[key] = std::move(b);
    S().preparations[key] = std::move(prepare);
}
static std::string PreparationKey(const std::string& key) { return "template:" + key; }
void Templates::Prepare(const std::string& key) {
    auto it = S().preparations.find(key);
    if (it == S().preparations.end() || !it->second) return;
    // The job captures its own copy of the function, so registering the key again does not pull it
    // away while it runs.
    Background::Run(PreparationKey(key), [prepare = it->second] {
        prepare();
        return true;
    });
}
bool Templates::Preparing(const std::string& key) { return Background::Busy(PreparationKey(key)); }
bool Templates::Exists(const std::string& key) { return S().templates.count(key) > 0; }
std::vector<std::string> Templates::Keys() {
    std::vector<std::string> k;
    for (auto& [name, b] : S().templates) k.push_back(name);
    return k;
}

Entity* Templates::Instantiate(const std::string& key, Transform* parent) {
    auto it = S().templates.find(key);
    if (it == S().templates.end()) {
        Log::Error(Str("Unknown template: ", key));
        return nullptr;
    }
    // A copy, because the builder may register templates itself and replace the very function that
    // is running.
    auto builder = it->second;
    // The builder may rely on what the preparation produced, so any job under this key is waited
    // for first.
    Background::Wait(PreparationKey(key));
    World::BeginBuild();
    Entity* root = Entity::Create(key + "(Clone)", parent);
    Guard("template builder", root, [&] { builder(*root); });
    World::EndBuild();
    return root;
}

// ---- application notifications ----

static std::vector<std::shared_ptr<detail::Life>> LiveComponents() {
    // A snapshot of life records: a hook may destroy components further down the list, so each
    // caller tests alive again just before its call.
    std::vector<std::shared_ptr<detail::Life>> v;
    for (Component* c : S().components) if (Alive(c)) v.push_back(c->life());
    return v;
}

// Goes to live components whether or not they are enabled or created; the focus and pause
// notifications do the same.
void World::NotifyQuit() {
    for (auto& l : LiveComponents())
        if (l->alive) {
            auto* c = static_cast<Component*>(l->object);
            Guard("OnAppQuit", c, [&] { WorldAccess::AppQuit(c); });
        }
}

void Application::NotifyFocus(bool focused) {
    // Set before the hooks, so that they read the new state.
    isFocused = focused;
    for (auto& l : LiveComponents())
        if (l->alive) {
            auto* c = static_cast<Component*>(l->object);
            Guard("OnAppFocus", c, [&] { WorldAccess::AppFocus(c, focused); });
        }
}

void Application::NotifyPause(bool paused) {
    isPaused = paused;
    for (auto& l : LiveComponents())
        if (l->alive) {
            auto* c = static_cast<Component*>(l->object);
            Guard("OnAppPause", c, [&] { WorldAccess::AppPause(c, paused); });
        }
}

// ---- the frame ----

static void RunPendingStarts() {
    auto& s = S();
    // First-frame hooks can queue more starts, which run in further rounds. After 8 rounds the
    // rest waits for the next call, so a chain that keeps spawning cannot hang the frame.
    for (int guard = 0; guard < 8 && !s.pendingStart.empty(); ++guard) {
        auto list = std::move(s.pendingStart);
        s.pendingStart.clear();
        for (auto& l : list) {
            if (!l->alive) continue;
            auto* c = static_cast<Component*>(l->object);
            // Cleared before the tests: a component that was disabled in the meantime is skipped
            // now and can be queued again when it is enabled.
            WorldAccess::StartQueued(c) = false;
            if (WorldAccess::Started(c) || !WorldAccess::EnabledNotified(c)) continue;
            WorldAccess::Started(c) = true;
            Guard("OnFirstFrame", c, [&] { WorldAccess::FirstFrame(c); });
        }
    }
}

template <class F>
static void ForRunning(F&& f) {
    auto& comps = S().components;
    // The count is fixed up front, so components attached by a hook wait for the next pass.
    // Indexing survives the reallocation such an attach can cause, and the second bound covers a
    // list that shrinks during the pass.
    size_t n = comps.size();
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* c = comps[i];
        if (WorldAccess::Runs(c)) f(c);
    }
}

static void ProcessDestroys() {
    auto& s = S();
    for (auto it = s.delayedDestroys.begin(); it != s.delayedDestroys.end();) {
        if (!it->life->alive) { it = s.delayedDestroys.erase(it); continue; }
        // The small margin absorbs rounding in the summed clock, so an object due at this very
        // frame does not wait for another.
        if (Time::timeD + 1e-9 >= it->due) {
            s.destroyQueue.push_back(it->life);
            it = s.delayedDestroys.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroyed may request more destruction, which is handled in the same frame for up to 8
    // rounds.
    for (int guard = 0; guard < 8 && !s.destroyQueue.empty(); ++guard) {
        auto q = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& l : q)
            if (l->alive && l->object) World::DestroyNow(l->object);
    }
}

static void ReleaseMemory() {
    auto& s = S();
    // Has to precede the freeing below, because the test reads each component and the dead ones
    // live in the graveyard.
    std::erase_if(s.components, [](Component* c) { return !c->IsAlive(); });
    // Moved to a local first, so anything buried by a destructor goes into a fresh list and not
    // the one being cleared.
    auto g = std::move(s.graveyard);
    s.graveyard.clear();
    g.clear();
}

void detail::ReleaseDestroyed() { ReleaseMemory(); }

void World::Step(float dt) {
    if (dt < 0) dt = 0;
    Time::frameCount += 1;
    Time::unscaledDeltaTime = dt;
    // The cap of a third of a second applies before scaling: dt = 0.5 with timeScale 2 gives about
    // 0.667, not 1. The unscaled clock takes the full dt.
    float scaled = std::min(dt, 1.0f / 3.0f) * Time::timeScale;
    Time::deltaTime = scaled;
    Time::unscaledTimeD += dt;
    Time::timeD += scaled;
    Time::levelLoadD += scaled;
    // Time is summed in doubles and only published as float, so small steps are not lost after a
    // long run.
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeD);
    Time::time = static_cast<float>(Time::timeD);
    Time::realtimeSinceStartup = Time::unscaledTime;
    Time::timeSinceLevelLoad = static_cast<float>(Time::levelLoadD);

    MainThread::Drain();
    RunSystems(Phase::Input);
    detail::ProcessSceneLoads();
    // Starts whatever the drained tasks, input systems and scene loads created, so that it takes
    // part in this frame's physics steps.
    RunPendingStarts();

    auto& s = S();
    // Leftover time carries over: an empty accumulator, a scaled step of 0.05 and a fixed step of
    // 0.02 give two steps and keep 0.01.
    s.fixedAccum += scaled;
    int steps = 0;
    // The margin keeps rounding from delaying a step that is due, and the test for a positive
    // fixed step prevents steps that consume no time.
    while (s.fixedAccum + 1e-7 >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0 && steps < 20) {
        s.fixedAccum -= Time::fixedDeltaTime;
        ++steps;
        // Hooks and systems inside the step read the fixed length from Time::deltaTime; the
        // frame's value is put back afterwards.
        float saved = Time::deltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::inFixedStep = true;
        RunSystems(Phase::FixedStep);
        ForRunning([](Component* c) { Guard("OnPhysicsStep", c, [&] { WorldAccess::PhysicsStep(c); }); });
        Time::inFixedStep = false;
        Time::deltaTime = saved;
    }
    // Reaching the limit drops the backlog, so a slow stretch is not followed by frame after frame
    // of catching up.
    if (steps == 20) s.fixedAccum = 0;

    RunSystems(Phase::UIEvents);
    // A second pass, so that objects made by physics or UI events still get OnFrame in this frame.
    RunPendingStarts();
    ForRunning([](Component* c) { Guard("OnFrame", c, [&] { WorldAccess::Frame(c); }); });
    detail::ResumeRoutines();
    detail::ResumeDelays();
    RunSystems(Phase::Tweens);
    RunSystems(Phase::Animators);
    ForRunning([](Component* c) { Guard("OnLateFrame", c, [&] { WorldAccess::LateFrame(c); }); });
    RunSystems(Phase::Render);
    RunSystems(Phase::Overlay);
    detail::ResumeEndOfFrameRoutines();
    // After rendering, so an object destroyed through the queue during the frame is still drawn in
    // it.
    ProcessDestroys();
    RunSystems(Phase::Present);
    ReleaseMemory();
}

void World::EndRoutines() {
    detail::ResetRoutines();
    detail::ResetDelays();
}

void World::Reset() { Resets::RunAll(); }

namespace {
// The core's own part of the reset: every object goes without its hooks.
const ResetEntry reset{"core.world", ResetPhase::World, [] {
    auto& s = S();
    // Stopped first, while the objects the routines belong to still exist.
    World::EndRoutines();
    // Tear down without running hooks: the objects are gone with the world.
    for (auto& [e, owned] : s.owned) {
        // Everything is marked dead before anything is freed, so a destructor that checks another
        // object finds it dead.
        for (auto& c : WorldAccess::Components(e)) WorldAccess::Kill(c.get());
        WorldAccess::Kill(e);
    }
    s.components.clear();
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.delayedDestroys.clear();
    s.batch.clear();
    // A reset in the middle of a build would otherwise leave later components waiting in the
    // batch.
    s.buildDepth = 0;
    s.fixedAccum = 0;
    // Templates go too and have to be registered again after a reset.
    s.templates.clear();
    s.preparations.clear();
    detail::ResetScenes();
    // Emptied before the entities are freed, so that destructors do not meet a map in the middle
    // of its own teardown.
    auto owned = std::move(s.owned);
    s.owned.clear();
    owned.clear();
    s.graveyard.clear();
    MainThread::Clear();
    // The clocks and the application flags are static and outlive the world, so they are put back
    // to starting values by hand.
    Time::deltaTime = Time::unscaledDeltaTime = 0;
    Time::time = Time::unscaledTime = Time::realtimeSinceStartup = Time::timeSinceLevelLoad = 0;
    Time::timeD = Time::unscaledTimeD = Time::levelLoadD = 0;
    Time::timeScale = 1;
    Time::frameCount = 0;
    Time::targetFrameRate = -1;
    Time::fixedDeltaTime = 0.02f;
    Time::inFixedStep = false;
    Application::quitRequested = false;
    Application::isFocused = true;
    Application::isPaused = false;
}};
}  // namespace

}  // namespace engine
