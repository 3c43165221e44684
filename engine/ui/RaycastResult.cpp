/*
 * Compares two hits key by key; fully equal hits are above neither way, as sorting needs.
 */
#include "engine/ui/RaycastResult.h"

namespace engine {

bool RaycastResult::IsAbove(const RaycastResult& o) const {
    bool overlay = source == Source::OverlayCanvas, oOverlay = o.source == Source::OverlayCanvas;
    if (overlay != oOverlay) return overlay;
    if (sortingOrder != o.sortingOrder) return sortingOrder > o.sortingOrder;
    // Relies on the enum order, World being lowest.
    if (source != o.source) return source > o.source;
    if (depth != o.depth) return depth > o.depth;
    return distance < o.distance;
}

}  // namespace engine
