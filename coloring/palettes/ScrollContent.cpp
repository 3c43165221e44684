/*
 * Measures the content and its first child once, on the first frame, and places the children from
 * those numbers; the measured sizes read 0 until then.
 */
#include "coloring/palettes/ScrollContent.h"
#include "engine/core/Transform.h"

namespace ColoringGames {

void ScrollContent::OnFirstFrame() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (!rectTransform) return;
    rtChildren.clear();
    for (engine::Transform* c : rectTransform->children())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(c)) rtChildren.emplace_back(rt);

    width = rectTransform->rect().width - 2 * horizontalMargin;
    height = rectTransform->rect().height - 2 * verticalMargin;
    if (!rtChildren.empty()) {
        childWidth = rtChildren[0]->rect().width;
        childHeight = rtChildren[0]->rect().height;
    }
    // Overwrites the scene's horizontal flag, so vertical alone picks the axis.
    horizontal = !vertical;

    for (size_t i = 0; i < rtChildren.size(); ++i) {
        engine::RectTransform* child = rtChildren[i].get();
        if (!child) continue;
        const float n = static_cast<float>(i);
        engine::Vector3 p = child->localPosition();
        // Counted from the content's centre: width 500, children 100 wide and a spacing of 10 put
        // child 0 at -200 and child 1 at -90.
        if (horizontal) p.x = -width / 2 + childWidth / 2 + n * (childWidth + itemSpacing);
        else p.y = height + n * (childHeight - itemSpacing);
        child->SetLocalPosition({p.x, p.y, 0});
    }
}

}  // namespace ColoringGames
