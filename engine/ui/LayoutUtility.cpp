/*
 * Answers size questions about a rect by polling the live, enabled layout components on its
 * entity. The min, preferred and flexible queries differ only in the getter they pass to one
 * shared lookup, and all fall back to 0.
 */
#include "engine/ui/LayoutUtility.h"
#include <algorithm>
#include <climits>
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
    if (!rect) return 0;
    float value = defaultValue;
    int best = INT_MIN;
    for (auto& c : rect->entity()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !c->IsAlive() || !c->isActiveAndEnabled()) continue;
        float v = (e->*property)();
        // A negative value is skipped before its priority is looked at, so a high-priority element
        // without an opinion does not hide a lower one. With preferred widths -1 at priority 1 and
        // 80 at priority 0, the result is 80.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p < best) continue;
        if (p > best) {
            value = v;
            best = p;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* r, int axis) {
    return GetLayoutProperty(r, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* r, int axis) {
    float mn = GetMinSize(r, axis);
    float pref = GetLayoutProperty(r, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
    // Min and preferred may come from different components, so the preferred one can be smaller:
    // min 120 with preferred 80 gives 120.
    return std::max(mn, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* r, int axis) {
    return GetLayoutProperty(r, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    // A null rect counts as ignored, so callers leave it out.
    if (!rect) return true;
    for (auto& c : rect->entity()->components()) {
        auto* i = dynamic_cast<ILayoutIgnorer*>(c.get());
        if (i && c->IsAlive() && c->isActiveAndEnabled() && i->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
