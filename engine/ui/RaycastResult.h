// One thing under a screen point, UI graphic or world entity.
//
// Results sort topmost first: overlay canvases above everything (higher sortingOrder first, then
// later in their canvas); below them camera canvases and world hits together by sortingOrder,
// a canvas graphic before a world entity of the same order, then by depth (later drawn first),
// then nearer first.
#pragma once
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct RaycastResult {
    enum class Source { World, CameraCanvas, OverlayCanvas };

    Ref<Entity> entity;
    /// The graphic hit; empty for world hits.
    Ref<Graphic> graphic;
    Source source = Source::World;
    int sortingOrder = 0;
    /// Draw index inside its canvas (higher is drawn later, on top); a world raycaster's own order.
    int depth = 0;
    float distance = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool isValid() const { return entity.get() != nullptr; }
    /// True when this result lies above o.
    bool IsAbove(const RaycastResult& o) const;
};

}  // namespace engine
