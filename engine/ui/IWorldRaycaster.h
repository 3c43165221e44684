// What a raycaster of world entities (2D colliders under a camera) gives the event system. A
// component that implements it registers itself with EventSystem::AddWorldRaycaster while enabled and removes itself when
// disabled or destroyed; its hits merge with the UI's by the rules in RaycastResult.
#pragma once
#include <vector>
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

struct WorldRaycastHit {
    Ref<Entity> entity;
    int sortingOrder = 0;
    /// Among hits of one sorting order, higher is on top.
    int depth = 0;
    float distance = 0;
    Vector3 worldPosition;
};

class IWorldRaycaster {
public:
    virtual ~IWorldRaycaster() = default;
    /// Appends the entities under the screen point (pixels, origin bottom left).
    virtual void Raycast(Vector2 screenPoint, std::vector<WorldRaycastHit>& hits) = 0;
};

}  // namespace engine
