// What the canvases hold this instant, in draw order: the renderer draws it and the event system
// raycasts it, so both agree on what is on top.
//
// - One batch per sorting canvas (a root canvas, or a nested one that overrides sorting); batches
//   of camera canvases come first, then overlay canvases, each by sortingOrder, then creation.
// - Inside a batch, graphics come in hierarchy order (parents before children, siblings in
//   order). A graphic is listed when it is active and enabled; inactive entities hide their
//   subtree.
// - alpha is the product of the canvas groups above; blocksRaycasts is false under a group that
//   does not block. clip is the intersection of the screen rects of the masks above.
#pragma once
#include <vector>
#include "engine/core/Rect.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Graphic;

struct CanvasItem {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool blocksRaycasts = true;
    /// False for a mask's own graphic with showMaskGraphic off.
    bool visible = true;
    bool clipped = false;
    Rect clip;
};

struct CanvasBatch {
    Canvas* canvas = nullptr;
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::vector<CanvasItem> items;
};

struct CanvasContent {
    static std::vector<CanvasBatch> Collect();
    /// Whether the clip lets a screen point through.
    static bool InsideClip(const CanvasItem& item, Vector2 screenPoint);
};

}  // namespace engine
