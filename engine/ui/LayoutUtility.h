// Reads the layout sizes of a rect from the elements on its entity (Image, Text, layout groups,
// LayoutElement): per property, the element of highest layoutPriority that has an opinion
// (a value >= 0) wins, the largest value among equal priorities.
#pragma once

namespace engine {

class ILayoutElement;
class RectTransform;

struct LayoutUtility {
    using Property = float (ILayoutElement::*)() const;

    static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue);
    /// axis 0 is horizontal, 1 vertical.
    static float GetMinSize(const RectTransform* rect, int axis);
    /// At least the min size.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    /// Whether a layout group leaves the rect out (a LayoutElement with ignoreLayout).
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
