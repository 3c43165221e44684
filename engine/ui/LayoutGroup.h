// Base of the layout groups: padding, child alignment, the children it lays out and the sizes it
// reports to its own parent.
//
// - The children laid out are the active direct children with a RectTransform that do not ignore
//   layout, in sibling order.
// - childAlignment places the children inside the padded rect when they take less space.
// - The group is itself a layout element: its min, preferred and flexible sizes come from its
//   children (so groups nest, and a ContentSizeFitter can size a group to its content).
#pragma once
#include <array>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAlignment childAlignment = TextAlignment::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _min[0]; }
    float preferredWidth() const override { return _preferred[0]; }
    float flexibleWidth() const override { return _flexible[0]; }
    float minHeight() const override { return _min[1]; }
    float preferredHeight() const override { return _preferred[1]; }
    float flexibleHeight() const override { return _flexible[1]; }

    RectTransform* rectTransform() const;
    /// The children of the last layout pass (valid within the pass).
    const std::vector<RectTransform*>& rectChildren() const { return _children; }

protected:
    LayoutGroup() = default;

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _min[axis]; }
    float GetTotalPreferredSize(int axis) const { return _preferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _flexible[axis]; }
    /// 0, 0.5 or 1 along the axis from childAlignment (vertical: 0 is the top).
    float GetAlignmentOnAxis(int axis) const;
    /// Where content of that size starts along the axis, padding and alignment included
    /// (vertical offsets run down from the top).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// Pins the child to the top-left along the axis, pos from that edge, with a size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    /// The same keeping the child's own size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

private:
    Fresh<std::vector<RectTransform*>> _children;
    Fresh<std::array<float, 2>> _min{}, _preferred{}, _flexible{};
};

}  // namespace engine
