/*
 * Keeps one process-wide record of scene builders, loaded scenes and queued requests, and carries
 * out loads and unloads on it. Immediate loads go straight to DoLoad, while asynchronous loads and
 * unloads wait in the pending list until ProcessSceneLoads runs on a later frame. DoLoad makes the
 * new scene active before its builder runs, so roots added without an explicit scene land in it.
 * The persistent scene is kept apart from the loaded list, which is why the teardown of a single
 * load doesn't reach it.
 */
#include "engine/core/Scene.h"
#include <algorithm>
#include <map>
#include "engine/core/Background.h"
#include "engine/core/Entity.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/detail/Internal.h"

namespace engine {
namespace {

struct Registered {
    SceneManager::Builder builder;
    int buildIndex;
};

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    AsyncOperationPtr op;
    // Time::frameCount at the request. The entry is due once frameCount is greater, so a request
    // made in frame 7 runs in frame 8 at the earliest.
    int64_t requestedFrame;
    bool unload = false;
};

struct SceneState {
    std::map<std::string, Registered> registry;
    int nextIndex = 0;
    std::vector<std::shared_ptr<SceneData>> loaded;  // load order
    std::shared_ptr<SceneData> active;
    std::shared_ptr<SceneData> persistent;
    std::vector<PendingLoad> pending;
    int nextHandle = 1;
};

SceneState& SS() {
    static SceneState s;
    return s;
}

// Handles count up from 1 and ResetScenes doesn't rewind them. The new scene is in no list yet:
// the caller adds it to loaded, or keeps it apart as the persistent scene.
std::shared_ptr<SceneData> NewScene(const std::string& name, int index) {
    auto d = std::make_shared<SceneData>();
    d->name = name;
    d->buildIndex = index;
    d->isLoaded = true;
    d->handle = SS().nextHandle++;
    return d;
}

// Gives entities created before any load a scene to live in. It joins the loaded list like any
// other, so the next single load tears it down.
std::shared_ptr<SceneData> EnsureActive() {
    auto& s = SS();
    if (!s.active) {
        s.active = NewScene("Untitled", -1);
        s.loaded.push_back(s.active);
    }
    return s.active;
}

void Unload(const std::shared_ptr<SceneData>& d) {
    // Walks a copy, so the loop stays valid if tearing down a root edits d->roots.
    auto roots = d->roots;
    for (Entity* r : roots) World::DestroyNow(r);
    d->roots.clear();
    d->isLoaded = false;
    auto& s = SS();
    std::erase(s.loaded, d);
    // The earliest loaded scene that remains takes over. With none left, active stays null until a
    // load or EnsureActive fills it.
    if (s.active == d) s.active = s.loaded.empty() ? nullptr : s.loaded.front();
    SceneManager::sceneUnloaded.Raise(Scene(d));
}

// False when the builder threw: the scene is loaded as far as it got. atFrameStart: no hook is
// running, so what the old scenes held (their art above all) can be freed before the new scene
// is built, rather than with it at the end of the frame.
bool DoLoad(const std::string& name, LoadSceneMode mode, bool atFrameStart) {
    auto& s = SS();
    const Registered& reg = s.registry.at(name);
    // A copy keeps the running function alive even if the builder registers the same name again.
    auto builder = reg.builder;
    if (mode == LoadSceneMode::Single) {
        // The scene going may have saved on its way out: its files are whole before it is gone.
        Background::WaitAll();
        // Unload erases from s.loaded, so the loop needs a list of its own, which also keeps the
        // scene data alive meanwhile.
        auto old = s.loaded;
        for (auto& d : old) Unload(d);
        if (atFrameStart) detail::ReleaseDestroyed();
    }
    auto d = NewScene(name, reg.buildIndex);
    s.loaded.push_back(d);
    Scene previous(s.active);
    s.active = d;
    if (mode == LoadSceneMode::Single) {
        // Reset ahead of the build, so the builder already reads zero level time.
        Time::levelLoadD = 0;
        Time::timeSinceLevelLoad = 0;
    }
    World::BeginBuild();
    // Guard reports a throw as false, so EndBuild and the events below still run after a failed
    // build.
    const bool built = Guard(Str("scene builder of '", name, "'"), [&] { if (builder) builder(); });
    World::EndBuild();
    if (mode == LoadSceneMode::Single && !(previous == Scene(d))) SceneManager::activeSceneChanged.Raise(previous, Scene(d));
    SceneManager::sceneLoaded.Raise(Scene(d), mode);
    return built;
}

bool Known(const std::string& name) {
    if (SS().registry.count(name)) return true;
    Log::Error(Str("Scene '", name, "' couldn't be loaded because it has not been added to the build settings"));
    return false;
}

}  // namespace

// Without an index a scene gets one past the highest used so far: after an explicit 5, the next
// automatic index is 6. Registering a known name again replaces its builder and index.
void SceneManager::Register(const std::string& name, Builder builder, int buildIndex) {
    auto& s = SS();
    if (buildIndex < 0) buildIndex = s.nextIndex;
    s.nextIndex = std::max(s.nextIndex, buildIndex + 1);
    s.registry[name] = {std::move(builder), buildIndex};
}

bool SceneManager::Exists(const std::string& name) { return SS().registry.count(name) > 0; }

int SceneManager::BuildIndexOf(const std::string& name) {
    auto it = SS().registry.find(name);
    return it == SS().registry.end() ? -1 : it->second.buildIndex;
}

// Scans in name order, so if two scenes share an index the alphabetically first wins. An empty
// result means no match, and the loads by index rely on that.
std::string SceneManager::NameOf(int index) {
    for (auto& [n, r] : SS().registry) if (r.buildIndex == index) return n;
    return {};
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(SS().registry.size()); }

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!Known(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    op->SetProgress(0.1f);
    SS().pending.push_back({name, mode, op, Time::frameCount});
    return op;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int index, LoadSceneMode mode) {
    std::string name = NameOf(index);
    if (name.empty()) {
        Log::Error(Str("Scene with build index ", index, " couldn't be loaded: no such index"));
        return nullptr;
    }
    return LoadSceneAsync(name, mode);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!Known(name)) return false;
    return DoLoad(name, mode, false);
}

bool SceneManager::LoadScene(int index, LoadSceneMode mode) {
    std::string name = NameOf(index);
    if (name.empty()) {
        Log::Error(Str("Scene with build index ", index, " couldn't be loaded: no such index"));
        return false;
    }
    return LoadScene(name, mode);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    auto& s = SS();
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& d) { return d->name == name; });
    if (it == s.loaded.end()) {
        Log::Error(Str("Unloading '", name, "' failed: the scene is not loaded"));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The mode is only a filler here; ProcessSceneLoads doesn't read it for an unload.
    s.pending.push_back({name, LoadSceneMode::Additive, op, Time::frameCount, true});
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene(SS().active); }

// Matches by identity, not by name, and only among loaded scenes, so an invalid, unloaded or
// persistent scene gives false and changes nothing.
bool SceneManager::SetActiveScene(const Scene& sc) {
    auto& s = SS();
    for (auto& d : s.loaded)
        if (d.get() == sc.data()) {
            Scene prev(s.active);
            s.active = d;
            activeSceneChanged.Raise(prev, sc);
            return true;
        }
    return false;
}

int SceneManager::sceneCount() { return static_cast<int>(SS().loaded.size()); }

Scene SceneManager::GetSceneAt(int i) {
    auto& l = SS().loaded;
    return i >= 0 && i < static_cast<int>(l.size()) ? Scene(l[static_cast<size_t>(i)]) : Scene();
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto& d : SS().loaded) if (d->name == name) return Scene(d);
    return Scene();
}

// Made on first use and not added to the loaded list, so sceneCount, GetSceneAt and GetSceneByName
// don't see it.
Scene SceneManager::PersistentScene() {
    auto& s = SS();
    if (!s.persistent) {
        s.persistent = NewScene("DontDestroyOnLoad", -1);
        s.persistent->persistent = true;
    }
    return Scene(s.persistent);
}

void SceneManager::DontDestroyOnLoad(Entity* e) {
    if (!e || !e->IsAlive()) return;
    Entity* root = e->transform()->root()->entity();
    if (root != e) Log::Warning("DontDestroyOnLoad only works for root entities; keeping its root");
    SceneData* target = PersistentScene().data();
    // Already kept: returning here preserves its place in the root order.
    if (root->scene() == target) return;
    detail::RemoveRoot(root);
    detail::AddRoot(root, target);
}

// ---- internal ----

void detail::AddRoot(Entity* e, SceneData* scene) {
    // A null scene means the active one, which is created if there is none.
    if (!scene) scene = EnsureActive().get();
    e->BindScene(scene);
    scene->roots.push_back(e);
}

void detail::RemoveRoot(Entity* e) {
    if (SceneData* sd = e->boundScene()) std::erase(sd->roots, e);
    e->BindScene(nullptr);
}

SceneData* detail::ActiveSceneData() { return EnsureActive().get(); }

// Load order, with the persistent scene last if it exists.
std::vector<SceneData*> detail::LoadedScenesInOrder() {
    std::vector<SceneData*> v;
    for (auto& d : SS().loaded) v.push_back(d.get());
    if (SS().persistent) v.push_back(SS().persistent.get());
    return v;
}

void detail::ProcessSceneLoads() {
    auto& s = SS();
    if (s.pending.empty()) return;
    std::vector<PendingLoad> now, later;
    // Due entries are split off before any of them runs. A builder that queues another load adds
    // to s.pending, not to the list being walked, and that load waits for the next frame.
    for (auto& p : s.pending) (p.requestedFrame < Time::frameCount ? now : later).push_back(p);
    s.pending = std::move(later);
    for (auto& p : now) {
        bool done = true;
        if (p.unload) {
            // The name is looked up again because the scene may have gone since the request; the
            // operation then still completes. Among loaded scenes with the same name, the first is
            // taken.
            auto d = SceneManager::GetSceneByName(p.name);
            for (auto& sd : s.loaded)
                if (sd.get() == d.data()) { Unload(sd); break; }
        } else {
            done = DoLoad(p.name, p.mode, true);
        }
        if (done) p.op->Complete();
        else p.op->Fail();
    }
}

// Forgets scenes without destroying their entities or raising sceneUnloaded. Roots are cleared
// first because a Scene held elsewhere still shares the data and would otherwise list them. The
// registry goes too, so scenes must be registered again.
void detail::ResetScenes() {
    auto& s = SS();
    for (auto& d : s.loaded) { d->roots.clear(); d->isLoaded = false; }
    s.loaded.clear();
    s.active = nullptr;
    if (s.persistent) s.persistent->roots.clear();
    s.persistent = nullptr;
    s.pending.clear();
    s.registry.clear();
    s.nextIndex = 0;
}

}  // namespace engine
