// Lets the event system hit the graphics of the canvas on its entity. A root canvas (or a nested
// canvas that overrides sorting) without an enabled CanvasRaycaster takes no pointer events; a
// nested canvas that does not override sorting goes with its parent's.
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class CanvasRaycaster : public Behaviour {
public:
    CanvasRaycaster() = default;

    /// The raycast-target graphics under the point on every canvas with an enabled raycaster,
    /// unsorted. A graphic counts when its rect holds the point, the masks above let it through
    /// and no canvas group above stops raycasts; its colour and alpha do not matter.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
};

}  // namespace engine
