/*
 * Walks a rect's subtree four times, alternating a bottom-up measuring walk with a top-down
 * placing walk, first for widths and then for heights. Inactive entities end the walk, so nothing
 * below them is measured or placed.
 */
#include "engine/ui/LayoutRebuilder.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class T, class F>
void ForEach(Entity* e, F&& fn) {
    for (auto& c : e->components())
        if (auto* x = dynamic_cast<T*>(c.get()); x && c->IsAlive() && c->isActiveAndEnabled()) {
            // Each component runs under its own guard, which is given that component as the
            // context of the call.
            Guard("layout pass", c.get(), [&] { fn(*x); });
        }
}

// Children before parents.
template <class F>
void PostOrder(Transform* t, F& fn) {
    Entity* e = t->entity();
    if (!e->activeInHierarchy()) return;
    for (Transform* c : t->children()) PostOrder(c, fn);
    ForEach<ILayoutElement>(e, fn);
}

// Parents before children; a rect's own fitter before its group.
template <class F>
void PreOrder(Transform* t, F& fn) {
    Entity* e = t->entity();
    if (!e->activeInHierarchy()) return;
    // The fitter resizes this rect first because a group reads its own rect size when it works out
    // where its children start.
    ForEach<ILayoutSelfController>(e, fn);
    ForEach<ILayoutGroup>(e, fn);
    for (Transform* c : t->children()) PreOrder(c, fn);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->entity()->activeInHierarchy()) return;
    auto calcH = [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); };
    auto setH = [](ILayoutController& c) { c.SetLayoutHorizontal(); };
    auto calcV = [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); };
    auto setV = [](ILayoutController& c) { c.SetLayoutVertical(); };
    PostOrder(rect, calcH);
    PreOrder(rect, setH);
    // Must follow the horizontal placing: a height measured earlier would be based on the widths
    // of the previous pass.
    PostOrder(rect, calcV);
    PreOrder(rect, setV);
}

void LayoutRebuilder::RebuildAll() {
    for (Canvas* c : Canvas::All())
        if (c->isRootCanvas())
            if (RectTransform* rt = c->rectTransform()) ForceRebuildLayoutImmediate(rt);
}

}  // namespace engine
