/*
 * Moves, turns and scales objects toward queued targets a little per step, raising an event as
 * each channel arrives. The AddEvent overloads build a request, and Queue numbers it and appends
 * it to one of three lists; the physics, frame and late-frame callbacks each run Pass over their
 * own list, which hands the requests to Advance. Event handlers may add or remove requests in the
 * middle of a pass, so requests are tracked by serial number and looked up again after each event,
 * not held by pointer or index.
 */
#include "toolkit/controllers/objectmanager/ObjectController.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tervane::Controllers::ObjectManager {

using engine::Entity;
using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float RadToDeg = 57.29578f;

// Angle in degrees between two rotations, as twice the arc cosine of the dot product: a dot of
// 0.9962 gives about 10. q and -q are the same rotation, hence fabs, and the min keeps rounding
// above 1 from turning acos into NaN.
float AngleBetween(Quaternion a, Quaternion b) {
    const float dot = Quaternion::Dot(a, b);
    if (dot > 0.999999f) return 0;
    return 2 * std::acos(std::min(std::fabs(dot), 1.0f)) * RadToDeg;
}

// The pointer holds only until the list changes, so callers must search again after raising an
// event. Null means the request is gone.
ActionHolder* Find(std::vector<ActionHolder>& list, uint64_t serial) {
    for (ActionHolder& a : list)
        if (a.serial == serial) return &a;
    return nullptr;
}

// Does nothing if no entry has the serial, so it may be called for a request that a handler has
// already removed.
void Erase(std::vector<ActionHolder>& list, uint64_t serial) {
    std::erase_if(list, [serial](const ActionHolder& a) { return a.serial == serial; });
}
}  // namespace

void ObjectController::Queue(ActionHolder request, AvailableUpdateModes mode) {
    std::vector<ActionHolder>* list = nullptr;
    switch (mode) {
        case AvailableUpdateModes::Normal: list = &ActiveEvents; break;
        case AvailableUpdateModes::Late: list = &LateActiveEvents; break;
        case AvailableUpdateModes::Fixed: list = &FixedActiveEvents; break;
    }
    // A mode outside the three known values drops the request without using up a serial.
    if (!list) return;
    // One counter serves all three lists, so a serial is not repeated between them.
    request.serial = _nextSerial;
    _nextSerial = request.serial + 1;
    list->push_back(std::move(request));
}

// The overloads without a mode queue for the physics step.
void ObjectController::AddEvent(Entity* obj, Vector3 pos, float speed, bool local) {
    AddEvent(obj, pos, speed, local, AvailableUpdateModes::Fixed);
}
void ObjectController::AddEvent(Entity* obj, Vector3 pos, Vector3 scale, float speed, bool local) {
    AddEvent(obj, pos, scale, speed, local, AvailableUpdateModes::Fixed);
}
void ObjectController::AddEvent(Entity* obj, Quaternion rot, float speed, bool local) {
    AddEvent(obj, rot, speed, local, AvailableUpdateModes::Fixed);
}
void ObjectController::AddEvent(Entity* obj, Quaternion rot, Vector3 scale, float speed, bool local) {
    AddEvent(obj, rot, scale, speed, local, AvailableUpdateModes::Fixed);
}
void ObjectController::AddEvent(Entity* obj, Vector3 pos, Quaternion rot, float speed, bool local) {
    AddEvent(obj, pos, rot, speed, local, AvailableUpdateModes::Fixed);
}
void ObjectController::AddEvent(Entity* obj, Vector3 pos, Quaternion rot, Vector3 scale, float speed, bool local) {
    AddEvent(obj, pos, rot, scale, speed, local, AvailableUpdateModes::Fixed);
}
void ObjectController::AddEvent(Entity* obj, Vector3 pos, float speed, bool local, AvailableUpdateModes mode) {
    Queue(ActionHolder(obj, pos, speed, local), mode);
}
void ObjectController::AddEvent(Entity* obj, Vector3 pos, Vector3 scale, float speed, bool local,
                                AvailableUpdateModes mode) {
    Queue(ActionHolder(obj, pos, scale, speed, local), mode);
}
void ObjectController::AddEvent(Entity* obj, Quaternion rot, float speed, bool local, AvailableUpdateModes mode) {
    Queue(ActionHolder(obj, rot, speed, local), mode);
}
void ObjectController::AddEvent(Entity* obj, Quaternion rot, Vector3 scale, float speed, bool local,
                                AvailableUpdateModes mode) {
    Queue(ActionHolder(obj, rot, scale, speed, local), mode);
}
void ObjectController::AddEvent(Entity* obj, Vector3 pos, Quaternion rot, float speed, bool local,
                                AvailableUpdateModes mode) {
    Queue(ActionHolder(obj, pos, rot, speed, local), mode);
}
void ObjectController::AddEvent(Entity* obj, Vector3 pos, Quaternion rot, Vector3 scale, float speed, bool local,
                                AvailableUpdateModes mode) {
    Queue(ActionHolder(obj, pos, rot, scale, speed, local), mode);
}

// Covers all three lists. A request is erased only after Advance returns, so a handler asking
// about the object whose movement has just ended still gets true, unless the request was removed
// meanwhile.
bool ObjectController::HasRequestFor(const Entity* obj) const {
    for (const auto* list : {&FixedActiveEvents, &ActiveEvents, &LateActiveEvents})
        for (const ActionHolder& a : *list)
            if (a.TargetObject.get() == obj) return true;
    return false;
}

void ObjectController::OnPhysicsStep() { Pass(FixedActiveEvents, engine::Time::fixedDeltaTime); }
void ObjectController::OnFrame() { Pass(ActiveEvents, engine::Time::deltaTime); }
void ObjectController::OnLateFrame() { Pass(LateActiveEvents, engine::Time::deltaTime); }

void ObjectController::Pass(std::vector<ActionHolder>& list, float dt) {
    // The serials are copied first because a handler's push_back may reallocate the list. Requests
    // added during the pass are not in the copy and wait for the next one.
    std::vector<uint64_t> visit;
    visit.reserve(list.size());
    for (const ActionHolder& a : list) visit.push_back(a.serial);
    for (uint64_t serial : visit) {
        if (!Find(list, serial)) continue;  // removed by a handler earlier in this pass
        // False means that the target object or the request itself is gone; in the second case the
        // erase finds nothing.
        if (!Advance(list, serial, dt)) {
            Erase(list, serial);
            continue;
        }
        ActionHolder* a = Find(list, serial);
        if (a && a->Done()) {
            Erase(list, serial);
            // The pass ends at the first completed request. With A, B and C queued and A
            // finishing, B and C are not advanced until the next pass.
            return;
        }
    }
}

// Advances every unfinished channel of one request by dt; position, rotation and scale progress
// side by side, without waiting for each other. Returns false when the request or its target no
// longer exists, and true otherwise, even if all channels are done, which Pass checks through
// Done().
bool ObjectController::Advance(std::vector<ActionHolder>& list, uint64_t serial, float dt) {
    ActionHolder* a = Find(list, serial);
    if (!a || !a->TargetObject) return false;

    if (!a->ReachedPos) {
        engine::Transform* t = a->TargetObject->transform();
        const Vector3 at = a->IsLocal ? t->localPosition() : t->position();
        const Vector3 offset = a->targetLocation - at;
        const float distance = offset.magnitude();
        // The step is cut to the distance left: speed 3 over 0.02 s gives 0.06 units, but with
        // 0.05 left it moves 0.05.
        const Vector3 moved = at + offset.normalized() * std::min(a->MovementSpeed * dt, distance);
        a->IsLocal ? t->SetLocalPosition(moved) : t->SetPosition(moved);
        // The distance dates from before the move, so an object that lands from farther away than
        // stoppingDist is reported on the next pass.
        if (distance < stoppingDist) {
            // Set before the event, because a handler may change the list and leave this pointer
            // dangling. The flag also keeps the event from being raised again on later passes.
            a->ReachedPos = true;
            Entity* obj = a->TargetObject.get();
            OnMovementEnd.Raise(obj);
            // Fetched again after the handlers have run; they may have removed the request or
            // destroyed its object.
            a = Find(list, serial);
            if (!a || !a->TargetObject) return false;
        }
    }
    if (!a->ReachedRot) {
        engine::Transform* t = a->TargetObject->transform();
        // Capped at 1 so that a long step ends on the target rotation. At speed 2 and 0.02 s the
        // turn covers 4 percent of what remains, so it slows as it gets closer.
        const float share = std::min(dt * a->MovementSpeed, 1.0f);
        const Quaternion from = a->IsLocal ? t->localRotation() : t->rotation();
        const Quaternion turned = Quaternion::Slerp(from, a->targetRotation, share);
        a->IsLocal ? t->SetLocalRotation(turned) : t->SetRotation(turned);
        const Quaternion now = a->IsLocal ? t->localRotation() : t->rotation();
        // Unlike position, arrival is judged after the turn, so a share of 1 can finish in the
        // same pass. Here stoppingDist is read as degrees.
        if (AngleBetween(now, a->targetRotation) < stoppingDist) {
            a->ReachedRot = true;
            OnRotationEnd.Raise(a->TargetObject.get());
            a = Find(list, serial);
            if (!a || !a->TargetObject) return false;
        }
    }
    if (!a->ReachedScale) {
        engine::Transform* t = a->TargetObject->transform();
        // Scale is read and written locally whatever IsLocal says.
        const Vector3 scale = t->localScale();
        // Checked before scaling, and the arriving branch writes nothing, so the final scale may
        // differ from the target by just under stoppingDist.
        if (Vector3::Distance(scale, a->targetScale) < stoppingDist) {
            a->ReachedScale = true;
            OnScaleEnd.Raise(a->TargetObject.get());
            a = Find(list, serial);
            if (!a || !a->TargetObject) return false;
        } else {
            t->SetLocalScale(Vector3::LerpUnclamped(scale, a->targetScale,
                                                    engine::Mathf::Clamp(a->MovementSpeed * dt, 0.0f, 1.0f)));
        }
    }
    return true;
}

}  // namespace Tervane::Controllers::ObjectManager
