/*
 * Tests a screen point against the batches from CanvasContent::Collect and appends a result for
 * each graphic that accepts it. The raycaster is looked up on the batch's canvas, so one component
 * answers for all items in that batch.
 */
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/Graphic.h"

namespace engine {

void CanvasRaycaster::RaycastAll(Vector2 p, std::vector<RaycastResult>& out) {
    for (const CanvasBatch& b : CanvasContent::Collect()) {
        auto* rc = b.canvas->GetComponent<CanvasRaycaster>();
        if (!rc || !rc->isActiveAndEnabled()) continue;
        auto source = b.mode == RenderMode::ScreenSpaceOverlay ? RaycastResult::Source::OverlayCanvas
                                                               : RaycastResult::Source::CameraCanvas;
        for (size_t i = 0; i < b.items.size(); ++i) {
            const CanvasItem& item = b.items[i];
            Graphic* g = item.graphic;
            if (!g->raycastTarget || !item.blocksRaycasts || !CanvasContent::InsideClip(item, p)) continue;
            if (!g->Raycast(p)) continue;
            RaycastResult r;
            r.entity = g->entity();
            r.graphic = g;
            r.source = source;
            r.sortingOrder = b.sortingOrder;
            // The index counts every listed item, also those that were not hit, so a graphic drawn
            // later has the greater depth.
            r.depth = static_cast<int>(i);
            r.screenPosition = p;
            r.worldPosition = {p.x, p.y, 0};
            out.push_back(std::move(r));
        }
    }
}

}  // namespace engine
