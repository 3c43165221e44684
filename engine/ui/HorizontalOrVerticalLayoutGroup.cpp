/*
 * Does the measuring and placing for both rows and columns of children; isVertical says which way
 * they run and axis which dimension is being worked on. CalcAlongAxis adds up the children's sizes
 * and passes the totals on as this group's own layout input. SetChildrenAlongAxis then compares
 * the real size with those totals, so the calculation for an axis has to come before its
 * placement. Both take child sizes from GetChildSizes, which keeps the totals and the placement in
 * agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include <algorithm>
#include "engine/core/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand,
                                                    float& mn, float& pref, float& flex) const {
    // A child whose size is not controlled has equal minimum and preferred sizes, so shrinking the
    // group never shrinks its slot.
    if (!control) {
        mn = child->sizeDelta()[axis];
        pref = mn;
        flex = 0;
    } else {
        mn = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot grows while they keep their size and are
    // aligned inside it.
    if (forceExpand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    // True when the axis runs across the children, as height does in a row: there the largest
    // child counts, not the sum.
    bool alongOther = isVertical != (axis == 1);
    const auto& kids = rectChildren();
    for (RectTransform* child : kids) {
        float mn, pref, flex;
        GetChildSizes(child, axis, control, expand, mn, pref, flex);
        if (alongOther) {
            totalMin = std::max(mn + pad, totalMin);
            totalPref = std::max(pref + pad, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += mn + spacing;
            totalPref += pref + spacing;
            totalFlex += flex;
        }
    }
    if (!alongOther && !kids.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    // A child may prefer less than its minimum; the total preferred size must not fall below the
    // total minimum.
    totalPref = std::max(totalMin, totalPref);
    SetLayoutInputForAxis(totalMin, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = rt->rect().size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOther = isVertical != (axis == 1);
    // A copy, so that reversing changes the placement order and leaves the group's own list alone.
    std::vector<RectTransform*> kids = rectChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());

    if (alongOther) {
        float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : kids) {
            float mn, pref, flex;
            GetChildSizes(child, axis, control, expand, mn, pref, flex);
            // With an inner size of 180, a flexible child with a small minimum fills all 180,
            // while one without flexibility that prefers 120 stays at 120.
            float required = Mathf::Clamp(inner, mn, flex > 0 ? size : pref);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float inCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + inCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nobody to take the surplus, the children move as one block by the alignment;
        // otherwise it is shared out by flexible weight.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            flexMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Tells how far the size lies between total minimum and total preferred: totals of 100 and 200
    // in a size of 150 give 0.5. Equal totals skip the division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : kids) {
        float mn, pref, flex;
        GetChildSizes(child, axis, control, expand, mn, pref, flex);
        // Two children preferring 100 each, with weights 1 and 2 and no spacing or padding, in
        // 260: the surplus of 60 gives a multiplier of 20, so they get 120 and 140.
        float childSize = Mathf::Lerp(mn, pref, minMaxLerp) + flex * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float inCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + inCell);
        }
        // Moves on by the slot, not by the child's own size. Below the total minimum the slots
        // stop shrinking and the last children run past the end.
        pos += childSize + spacing;
    }
}

}  // namespace engine
