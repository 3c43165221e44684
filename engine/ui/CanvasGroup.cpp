/*
 * Combines the enabled canvas groups on a transform and its ancestors into one answer. The three
 * queries share ForGroups and differ in their visitor: alpha multiplies through the whole walk,
 * while the two flags stop it at the first group that says false.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Visits the groups that apply at t, nearest first; the visitor returns false to stop.
template <class F>
void ForGroups(const Transform* t, F&& visit) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->entity()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            if (!visit(*g)) return;
            // Remembered instead of returning here, so the entity's remaining groups are still
            // visited before the walk ends.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const Transform* t) {
    float a = 1;
    ForGroups(t, [&](const CanvasGroup& g) {
        a *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const Transform* t) {
    bool on = true;
    ForGroups(t, [&](const CanvasGroup& g) {
        on = g.interactable;
        return on;
    });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform* t) {
    bool on = true;
    ForGroups(t, [&](const CanvasGroup& g) {
        on = g.blocksRaycasts;
        return on;
    });
    return on;
}

}  // namespace engine
