// The content object of a wrapping list: measures itself and its children on its first frame
// and lays the children out in a row (or a column).
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace ColoringGames {

class ScrollContent : public engine::Behaviour {
public:
    // from the scene content
    float itemSpacing = 0;
    float horizontalMargin = 0;
    float verticalMargin = 0;
    bool horizontal = true;
    bool vertical = false;

    float Width() const { return width; }
    float Height() const { return height; }
    float ChildWidth() const { return childWidth; }
    float ChildHeight() const { return childHeight; }
    float ItemSpacing() const { return itemSpacing; }
    float HorizontalMargin() const { return horizontalMargin; }
    float VerticalMargin() const { return verticalMargin; }
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<engine::Ref<engine::RectTransform>> rtChildren;
    float width = 0;
    float height = 0;
    float childWidth = 0;
    float childHeight = 0;
};

}  // namespace ColoringGames
