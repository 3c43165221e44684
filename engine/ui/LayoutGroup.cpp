/*
 * Collects the rects a layout group arranges and turns padding and alignment into offsets for
 * them. The base horizontal input step refills the child list, and nothing here refills it for the
 * vertical axis, so both axes work on the same children. Arrays are indexed by axis, 0 horizontal
 * and 1 vertical.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _children.clear();
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !rt->entity()->IsAlive() || !rt->entity()->activeInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(rt)) continue;
        _children.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float mn, float pref, float flex, int axis) {
    _min[axis] = mn;
    _preferred[axis] = pref;
    _flexible[axis] = flex;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The alignment is read as a cell of a 3x3 grid stored row by row: value 5 is column 2, row 1,
    // giving 1 across and 0.5 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    RectTransform* rt = rectTransform();
    float needed = required + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rt ? rt->rect().size()[axis] : 0;
    // Negative when the content overflows, which shifts centred content past both edges. With
    // width 200, padding 10 left and 30 right, and 100 required, the surplus is 60, so centred
    // content starts at 10 + 30 = 40.
    float surplus = available - needed;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

}  // namespace engine
