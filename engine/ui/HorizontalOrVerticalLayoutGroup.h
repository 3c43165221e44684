// Children in a row (horizontal) or a column (vertical), spacing apart, inside the padding.
//
// Along the main axis: each child gets its min size, plus a share of the space between the total
// min and the total preferred, plus (when space is left) a share of the rest by flexible size;
// with no flexible child the row is placed by childAlignment. On the other axis each child takes
// the padded size clamped to its min and (unless flexible) its preferred size.
// childControlWidth/Height: the group sets the children's sizes (else it only positions them and
// reads their sizeDelta). childForceExpand: every child counts as flexible (at least 1).
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
};

}  // namespace engine
