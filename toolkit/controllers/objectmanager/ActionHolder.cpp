/*
 * Each constructor stores the targets it is given and clears the reached flags of those channels,
 * while the member defaults leave the other flags true, so Done() waits only for what was
 * requested.
 */
#include "toolkit/controllers/objectmanager/ActionHolder.h"

namespace Tervane::Controllers::ObjectManager {

using engine::Entity;
using engine::Quaternion;
using engine::Vector3;

// The serial stays 0 here and in the other constructors; the controller assigns it on queuing.
ActionHolder::ActionHolder(Entity* obj, Vector3 pos, float speed, bool local)
    : TargetObject(obj), targetLocation(pos), MovementSpeed(speed), ReachedPos(false), IsLocal(local) {}

ActionHolder::ActionHolder(Entity* obj, Vector3 pos, Vector3 scale, float speed, bool local)
    : TargetObject(obj), targetLocation(pos), targetScale(scale), MovementSpeed(speed), ReachedPos(false),
      ReachedScale(false), IsLocal(local) {}

// For rotation the speed acts as a share of the remaining turn per second, while for position it
// is units per second.
ActionHolder::ActionHolder(Entity* obj, Quaternion rot, float speed, bool local)
    : TargetObject(obj), targetRotation(rot), MovementSpeed(speed), ReachedRot(false), IsLocal(local) {}

ActionHolder::ActionHolder(Entity* obj, Quaternion rot, Vector3 scale, float speed, bool local)
    : TargetObject(obj), targetScale(scale), targetRotation(rot), MovementSpeed(speed), ReachedRot(false),
      ReachedScale(false), IsLocal(local) {}

ActionHolder::ActionHolder(Entity* obj, Vector3 pos, Quaternion rot, float speed, bool local)
    : TargetObject(obj), targetLocation(pos), targetRotation(rot), MovementSpeed(speed), ReachedPos(false),
      ReachedRot(false), IsLocal(local) {}

ActionHolder::ActionHolder(Entity* obj, Vector3 pos, Quaternion rot, Vector3 scale, float speed, bool local)
    : TargetObject(obj), targetLocation(pos), targetScale(scale), targetRotation(rot), MovementSpeed(speed),
      ReachedPos(false), ReachedRot(false), ReachedScale(false), IsLocal(local) {}

}  // namespace Tervane::Controllers::ObjectManager
