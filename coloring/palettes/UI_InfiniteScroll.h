// A wrapping list over a standard scroll view with a layout: once started, it takes the layout
// off its content and, whenever the view scrolls, moves each item that has gone more than one
// item's step past an edge of the view to the other end of the row, so the row never ends.
//
// It does nothing when created: InitInfiniteScroll starts it 0.2 s later (TriggerInfiniteScroll
// calls it whenever its object is enabled).
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace UI::Scripts::InfiniteScrolling {

class UI_InfiniteScroll : public engine::Behaviour {
public:
    static constexpr float InitDelaySeconds = 0.2f;

    // from the scene content
    bool InitByUser = false;

    /// Schedules Init after InitDelaySeconds.
    void InitInfiniteScroll();
    void Init();
    /// One wrap pass over the items.
    void OnScroll(engine::Vector2 normalizedPosition);

protected:
    // The view may outlive the list; its event must not call a list that is gone.
    void OnDestroyed() override { _listening.Remove(); }

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::ContentSizeFitter> _contentSizeFitter;
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayoutGroup;
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    engine::Ref<engine::GridLayoutGroup> _gridLayoutGroup;
    bool _isVertical = false;
    bool _isHorizontal = false;
    float _disableMarginX = 0;
    float _disableMarginY = 0;
    bool _hasDisabledGridComponents = false;
    std::vector<engine::Ref<engine::RectTransform>> items;
    engine::Vector2 _newAnchoredPosition;
    float _treshold = 100;
    int _itemCount = 0;
    float _recordOffsetX = 0;
    float _recordOffsetY = 0;
    engine::Fresh<engine::Subscription> _listening;
};

}  // namespace UI::Scripts::InfiniteScrolling
