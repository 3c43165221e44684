// toolkit/controllers/objectmanager/ObjectController.h
// Moves, turns and scales other objects toward targets over time. Each request goes into one of
// three lists, advanced in the physics step, in the frame update or in the late frame update;
// every pass visits its list in order and raises one end event per target reached.
//
// Rules:
// - Position moves at MovementSpeed units a second along the offset, the step never longer than
//   what is left, so an object lands on its target instead of hopping across it; it is done
//   once the offset measured before the step is under stoppingDist.
// - Rotation and scale ease out: each pass covers MovementSpeed x frame time of what is left.
//   Rotation is done once under stoppingDist degrees; a scale already within stoppingDist is
//   done without being changed.
// - When a request is done it leaves its list and the pass ends there: the requests behind it
//   wait for the next pass.
// - End-event handlers may queue or remove requests while a pass walks the list: a pass visits
//   the requests that were queued when it began, and a request queued during it waits for the
//   next one. A request whose object was destroyed is dropped and the pass goes on.
// - Disabling the component holds its lists; they go on when it is enabled again.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "toolkit/controllers/objectmanager/ActionHolder.h"

namespace Tervane::Controllers::ObjectManager {

enum class AvailableUpdateModes { Normal = 0, Late = 1, Fixed = 2 };

using RotationFinished = std::function<void(engine::Entity*)>;
using ScaleFinished = std::function<void(engine::Entity*)>;
using MovementFinished = std::function<void(engine::Entity*)>;

class ObjectController : public engine::Behaviour {
public:
    // from the scene content
    /// One threshold for all three channels: units, degrees and scale units.
    float stoppingDist = 0.2f;

    std::vector<ActionHolder> FixedActiveEvents;
    std::vector<ActionHolder> ActiveEvents;
    std::vector<ActionHolder> LateActiveEvents;

    engine::Event<engine::Entity*> OnRotationEnd;
    engine::Event<engine::Entity*> OnScaleEnd;
    engine::Event<engine::Entity*> OnMovementEnd;

    // Without an update mode a request is advanced in the physics step. A mode outside the three
    // queues nothing.
    void AddEvent(engine::Entity* obj, engine::Vector3 pos, float speed, bool local);
    void AddEvent(engine::Entity* obj, engine::Vector3 pos, engine::Vector3 scale, float speed, bool local);
    void AddEvent(engine::Entity* obj, engine::Quaternion rot, float speed, bool local);
    void AddEvent(engine::Entity* obj, engine::Quaternion rot, engine::Vector3 scale, float speed, bool local);
    void AddEvent(engine::Entity* obj, engine::Vector3 pos, engine::Quaternion rot, float speed, bool local);
    void AddEvent(engine::Entity* obj, engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 scale, float speed,
                  bool local);
    void AddEvent(engine::Entity* obj, engine::Vector3 pos, float speed, bool local, AvailableUpdateModes mode);
    void AddEvent(engine::Entity* obj, engine::Vector3 pos, engine::Vector3 scale, float speed, bool local,
                  AvailableUpdateModes mode);
    void AddEvent(engine::Entity* obj, engine::Quaternion rot, float speed, bool local, AvailableUpdateModes mode);
    void AddEvent(engine::Entity* obj, engine::Quaternion rot, engine::Vector3 scale, float speed, bool local,
                  AvailableUpdateModes mode);
    void AddEvent(engine::Entity* obj, engine::Vector3 pos, engine::Quaternion rot, float speed, bool local,
                  AvailableUpdateModes mode);
    void AddEvent(engine::Entity* obj, engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 scale, float speed,
                  bool local, AvailableUpdateModes mode);

    /// Whether a request for that object is queued in any list.
    bool HasRequestFor(const engine::Entity* obj) const;

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Queue(ActionHolder request, AvailableUpdateModes mode);
    void Pass(std::vector<ActionHolder>& list, float dt);
    /// Advances one request; false when its object is gone. Handlers may change the list, so the
    /// request is found again by its number after every event.
    bool Advance(std::vector<ActionHolder>& list, uint64_t serial, float dt);

    engine::Fresh<uint64_t> _nextSerial{1};
};

}  // namespace Tervane::Controllers::ObjectManager
