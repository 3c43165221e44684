// Scenes: registered by name with a build index and a builder, loaded asynchronously (single or
// additive) or immediately.
//
// - A single load replaces every loaded scene; entities marked DontDestroyOnLoad are kept.
// - Loading starts on the frame after the request; while the builder runs the new scene is
//   already the active one, so entities it creates land in it. Fields the builder sets are in
//   place before any OnCreated runs. sceneLoaded is raised after OnCreated/OnEnabled of the new
//   scene and before its OnFirstFrame; then the operation completes (progress stays below 0.9
//   until done, completion callbacks run on the main thread).
// - An unknown name or index gives one logged error, returns an empty operation and changes
//   nothing.
// - A builder that throws is logged; the scene stays loaded as far as the builder got, and the load
//   reports failure (the operation completes failed, the immediate form returns false).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class Entity;

struct SceneData {
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    bool persistent = false;       // the scene that holds entities kept across loads
    std::vector<Entity*> roots;    // root entities in order
    int handle = 0;
};

class Scene {
public:
    Scene() = default;
    explicit Scene(std::shared_ptr<SceneData> d) : _d(std::move(d)) {}
    bool IsValid() const { return _d != nullptr; }
    std::string name() const { return _d ? _d->name : std::string(); }
    int buildIndex() const { return _d ? _d->buildIndex : -1; }
    bool isLoaded() const { return _d && _d->isLoaded; }
    int rootCount() const { return _d ? static_cast<int>(_d->roots.size()) : 0; }
    std::vector<Entity*> GetRootEntities() const { return _d ? _d->roots : std::vector<Entity*>{}; }
    SceneData* data() const { return _d.get(); }
    bool operator==(const Scene& o) const { return _d == o._d; }

private:
    std::shared_ptr<SceneData> _d;
};

enum class LoadSceneMode { Single, Additive };

struct SceneManager {
    using Builder = std::function<void()>;

    /// Registers a scene; without an index it gets the next build index.
    static void Register(const std::string& name, Builder builder, int buildIndex = -1);
    static bool Exists(const std::string& name);
    static int BuildIndexOf(const std::string& name);
    static std::string NameOf(int buildIndex);
    static int sceneCountInBuildSettings();

    static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads inside the call; false for an unknown name or a builder that threw. Objects of the replaced scenes are torn down at once (their memory
    /// is released at the end of the frame, so a caller inside one of them is safe).
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr UnloadSceneAsync(const std::string& name);

    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& s);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(const std::string& name);
    /// The scene that keeps DontDestroyOnLoad entities.
    static Scene PersistentScene();

    /// Keeps a root entity (or the root of the given one) across scene loads.
    static void DontDestroyOnLoad(Entity* e);

    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    static inline Event<Scene> sceneUnloaded;
    static inline Event<Scene, Scene> activeSceneChanged;
};

}  // namespace engine
