// A component with an enabled flag, timed routines and delayed calls.
#pragma once
#include <functional>
#include <string>
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() = default;

    bool enabled() const { return _enabled; }
    /// Runs OnEnabled / OnDisabled when the flag changes on an active, created component.
    void SetEnabled(bool on);
    bool IsEnabledSelf() const override { return _enabled; }

    /// Starts a routine owned by this component. Its first step runs inside this call, up to its
    /// first wait. It stops when stopped by handle, when the entity is deactivated or destroyed,
    /// or with StopAllRoutines; disabling the component does not stop it. Starting a routine on an
    /// inactive entity logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    /// Runs fn after seconds of scaled time (a routine underneath; same stopping rules).
    void Invoke(std::function<void()> fn, float seconds, std::string id = {});
    /// Runs fn after delay seconds, then every rate seconds.
    void InvokeRepeating(std::function<void()> fn, float delay, float rate, std::string id = {});
    /// Cancels the delayed calls with that id (all when id is empty).
    void CancelInvoke(const std::string& id = {});
    bool IsInvoking(const std::string& id = {}) const;

protected:
    Behaviour& operator=(const Behaviour&) = default;

private:
    friend class World;
    bool _enabled = true;
    struct Pending { std::string id; RoutineHandle handle; };
    Fresh<std::vector<Pending>> _invokes;
};

}  // namespace engine
