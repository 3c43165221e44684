/*
 * Turns a screen point into hits on 2D colliders for the event system. The component is registered
 * there while enabled, and Raycast adds nothing unless an active camera on the same entity has the
 * point inside its pixel rectangle. Hits are appended unsorted, with the sorting order and depth
 * needed to rank them.
 */
#include "engine/physics/ui/Physics2DRaycaster.h"
#include "engine/gfx/scene/Camera.h"
#include <algorithm>
#include <cmath>
#include "engine/gfx/scene/Renderer.h"
#include "engine/gfx/scene/SortingLayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Physics2DRaycaster::OnEnabled() { EventSystem::AddWorldRaycaster(this); }
void Physics2DRaycaster::OnDisabled() { EventSystem::RemoveWorldRaycaster(this); }

void Physics2DRaycaster::Raycast(Vector2 screenPoint, std::vector<WorldRaycastHit>& hits) {
    Camera* cam = GetComponent<Camera>();
    if (!cam || !cam->isActiveAndEnabled()) return;
    Rect px = cam->pixelRect();
    if (!px.Contains(screenPoint)) return;
    Vector3 camPos = cam->transform()->position();
    Vector3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // A layer must be in both masks to take events.
    uint32_t mask = cam->cullingMask & eventMask;
    for (Collider2D* c : Physics2D::OverlapPointAll({world.x, world.y}, static_cast<int32_t>(mask))) {
        Entity* e = c->entity();
        WorldRaycastHit h;
        h.entity = e;
        h.worldPosition = {world.x, world.y, e->transform()->position().z};
        h.distance = std::fabs(h.worldPosition.z - camPos.z);
        if (auto* r = e->GetComponent<Renderer>()) {
            // Layer rank and order fold into one int, in the renderer's drawing order.
            int layer = SortingLayer::GetLayerValueFromID(r->sortingLayerID());
            // The ranges of neighbouring layers never overlap: layer 1 ends at 65536 + 32767 =
            // 98303 and layer 2 starts at 131072 - 32768 = 98304. The clamps also keep the sum
            // within an int.
            h.sortingOrder = std::clamp(layer, -16384, 16383) * 65536 + std::clamp(r->sortingOrder, -32768, 32767);
        }
        // Nearer to the camera is on top among equal orders.
        h.depth = -static_cast<int>(h.distance * 1000.0f);
        hits.push_back(h);
    }
}

}  // namespace engine
