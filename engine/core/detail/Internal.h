// Internal hooks between the core's parts; not for use outside engine/core.
#pragma once
#include <memory>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {
class Behaviour;
class Component;
class Entity;

struct RoutineState {
    std::coroutine_handle<> h;
    Behaviour* owner = nullptr;
    std::shared_ptr<detail::Life> ownerLife;
    enum class Kind { Running, Frame, Seconds, Realtime, Until, Child, Other, EndOfFrame, Async } kind = Kind::Running;
    double wakeAt = 0;
    int64_t frameAt = 0;
    std::function<bool()> cond;
    std::shared_ptr<RoutineState> child;
    std::weak_ptr<RoutineState> parent;
    std::weak_ptr<RoutineState> other;
    AsyncOperationPtr op;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

namespace detail {
// Routines
std::shared_ptr<RoutineState> StartRoutineFor(Behaviour* owner, Routine r);
void StepRoutine(const std::shared_ptr<RoutineState>& s);
void StopRoutine(const std::shared_ptr<RoutineState>& s);
void StopRoutinesOf(const Behaviour* owner);
void StopRoutinesUnder(const Entity* e);
void ResumeRoutines();
void ResumeEndOfFrameRoutines();
void ResetRoutines();
// Delays
void ResumeDelays();
void ResetDelays();
// Scenes
void ProcessSceneLoads();
/// Frees the memory of objects destroyed so far this frame. Only where no hook, routine or
/// callback of theirs can be on the stack: at the start of a frame, before any of them runs.
void ReleaseDestroyed();
void ResetScenes();
void AddRoot(Entity* e, SceneData* scene);
void RemoveRoot(Entity* e);
SceneData* ActiveSceneData();
std::vector<SceneData*> LoadedScenesInOrder();
}  // namespace detail
}  // namespace engine
