/*
 * Lists the graphics of each screen-space sorting canvas in draw order by walking its hierarchy
 * depth first. Collect picks the canvases, seeds each walk with the canvas group state found above
 * the canvas, and sorts the finished batches. Walk passes alpha, raycast blocking and clip down in
 * a WalkState taken by value, so what one branch changes does not reach its siblings. InsideClip
 * later tests a point against the clip stored in an item.
 */
#include "engine/ui/CanvasContent.h"
#include <algorithm>
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtil.h"

namespace engine {
namespace {

struct WalkState {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not overlap give an empty rect, not a negative one: x 0..10 against 20..30 has
    // x0 = 20 and x1 = 10, and the max turns that into 20..20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void AddClip(WalkState& s, const RectTransform* rt) {
    Rect r = RectUtil::ScreenBounds(rt);
    // The first mask replaces the clip, because the default rect means nothing while clipped is
    // false.
    s.clip = s.clipped ? Intersect(s.clip, r) : r;
    s.clipped = true;
}

void Walk(const Transform* t, const Canvas* batchCanvas, WalkState s, std::vector<CanvasItem>& out) {
    Entity* e = t->entity();
    if (!e->activeInHierarchy()) return;
    if (Canvas* c = e->GetComponent<Canvas>(); c && c != batchCanvas && c->isActiveAndEnabled() && c->overrideSorting)
        return;  // drawn as its own batch

    for (CanvasGroup* g : e->GetComponents<CanvasGroup>()) {
        if (!g->isActiveAndEnabled()) continue;
        // Such a group replaces the inherited values where others combine with them: its alpha 0.8
        // under an inherited 0.5 stays 0.8, not 0.4.
        if (g->ignoreParentGroups) {
            s.alpha = Mathf::Clamp01(g->alpha);
            s.blocks = g->blocksRaycasts;
        } else {
            s.alpha *= Mathf::Clamp01(g->alpha);
            s.blocks = s.blocks && g->blocksRaycasts;
        }
    }

    auto* rt = dynamic_cast<const RectTransform*>(t);
    Mask* mask = e->GetComponent<Mask>();
    bool maskOn = mask && mask->isActiveAndEnabled() && rt;
    RectMask2D* rectMask = e->GetComponent<RectMask2D>();
    // Runs before this entity's graphics are listed, so a RectMask2D clips them as well as the
    // children.
    if (rectMask && rectMask->isActiveAndEnabled() && rt) AddClip(s, rt);

    for (auto& comp : e->components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || !g->IsAlive() || !g->isActiveAndEnabled()) continue;
        out.push_back({g, s.alpha, s.blocks, !maskOn || mask->showMaskGraphic, s.clipped, s.clip});
    }
    // Runs after this entity's graphics are listed, so a Mask clips its children but not its own
    // graphic.
    if (maskOn) AddClip(s, rt);
    for (const Transform* child : t->children()) Walk(child, batchCanvas, s, out);
}

// Starts at the canvas's parent because Walk applies the groups on the canvas itself; starting at
// the canvas would count their alpha twice.
WalkState Inherited(const Canvas* c) {
    WalkState s;
    const Transform* p = c->transform()->parent();
    if (!p) return s;
    s.alpha = CanvasGroup::AlphaAt(p);
    s.blocks = CanvasGroup::BlocksRaycastsAt(p);
    return s;
}

int ModeRank(RenderMode m) { return m == RenderMode::ScreenSpaceOverlay ? 1 : 0; }

}  // namespace

std::vector<CanvasBatch> CanvasContent::Collect() {
    std::vector<CanvasBatch> batches;
    for (Canvas* c : Canvas::All()) {
        // The graphics of a canvas that sorts with another one are gathered in that other canvas's
        // walk.
        if (c->sortingCanvas() != c) continue;
        RenderMode mode = c->effectiveRenderMode();
        if (mode == RenderMode::WorldSpace) continue;
        CanvasBatch b;
        b.canvas = c;
        b.mode = mode;
        b.sortingOrder = c->sortingOrder;
        Walk(c->transform(), c, Inherited(c), b.items);
        batches.push_back(std::move(b));
    }
    // The mode outranks the order: a camera canvas with order 100 still comes before an overlay
    // canvas with order 0. Stability keeps equal canvases in the sequence of Canvas::All.
    std::stable_sort(batches.begin(), batches.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        if (ModeRank(a.mode) != ModeRank(b.mode)) return ModeRank(a.mode) < ModeRank(b.mode);
        return a.sortingOrder < b.sortingOrder;
    });
    return batches;
}

bool CanvasContent::InsideClip(const CanvasItem& item, Vector2 p) {
    if (!item.clipped) return true;
    const Rect& r = item.clip;
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace engine
