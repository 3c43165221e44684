// Lets the event system reach world entities: put it on a camera's entity and every 2D collider
// under the pointer (within the camera's culling mask) takes pointer events like a UI graphic.
// The hit drawn on top wins: a higher sorting layer and order first, then the nearer entity.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/ui/IWorldRaycaster.h"

namespace engine {

class Physics2DRaycaster : public Behaviour, public IWorldRaycaster {
public:
    Physics2DRaycaster() = default;

    /// Layers that take events, on top of the camera's culling mask.
    uint32_t eventMask = AllLayers;

    void Raycast(Vector2 screenPoint, std::vector<WorldRaycastHit>& hits) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
