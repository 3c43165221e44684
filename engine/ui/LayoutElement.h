// Overrides the layout sizes of its rect (priority 1, above Image and Text). A negative value
// leaves that size to the other elements; ignoreLayout takes the rect out of its parent's layout
// group altogether.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;

    bool ignore = false;
    float min[2] = {-1, -1};
    float preferred[2] = {-1, -1};
    float flexible[2] = {-1, -1};
    int priority = 1;

    void SetMinWidth(float v) { min[0] = v; }
    void SetMinHeight(float v) { min[1] = v; }
    void SetPreferredWidth(float v) { preferred[0] = v; }
    void SetPreferredHeight(float v) { preferred[1] = v; }
    void SetFlexibleWidth(float v) { flexible[0] = v; }
    void SetFlexibleHeight(float v) { flexible[1] = v; }

    float minWidth() const override { return min[0]; }
    float preferredWidth() const override { return preferred[0]; }
    float flexibleWidth() const override { return flexible[0]; }
    float minHeight() const override { return min[1]; }
    float preferredHeight() const override { return preferred[1]; }
    float flexibleHeight() const override { return flexible[1]; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }
};

}  // namespace engine
