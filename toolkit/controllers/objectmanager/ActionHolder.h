// toolkit/controllers/objectmanager/ActionHolder.h
// One queued request of the object controller: an object and targets for any of its position,
// rotation and scale. A channel without a target counts as reached from the start, so every
// constructor sets all three flags and then clears those of the channels it targets. There is
// no variant for scale alone.
#pragma once
#include <cstdint>
#include "engine/core/Entity.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Tervane::Controllers::ObjectManager {

struct ActionHolder {
    engine::Ref<engine::Entity> TargetObject;
    engine::Vector3 targetLocation;
    engine::Vector3 targetScale = engine::Vector3::one();
    engine::Quaternion targetRotation;
    float MovementSpeed = 0;
    bool ReachedPos = true;
    bool ReachedRot = true;
    bool ReachedScale = true;
    /// Position and rotation are measured and set relative to the parent.
    bool IsLocal = false;

    ActionHolder() = default;
    ActionHolder(engine::Entity* obj, engine::Vector3 pos, float speed, bool local);
    ActionHolder(engine::Entity* obj, engine::Vector3 pos, engine::Vector3 scale, float speed, bool local);
    ActionHolder(engine::Entity* obj, engine::Quaternion rot, float speed, bool local);
    ActionHolder(engine::Entity* obj, engine::Quaternion rot, engine::Vector3 scale, float speed, bool local);
    ActionHolder(engine::Entity* obj, engine::Vector3 pos, engine::Quaternion rot, float speed, bool local);
    ActionHolder(engine::Entity* obj, engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 scale, float speed,
                 bool local);

    bool Done() const { return ReachedPos && ReachedRot && ReachedScale; }

    /// Tells requests apart while a pass walks a list its handlers may change; the controller
    /// numbers each request it queues.
    uint64_t serial = 0;
};

}  // namespace Tervane::Controllers::ObjectManager
