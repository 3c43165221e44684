/*
 * Makes a fixed set of items loop by shifting them, without creating new ones. InitInfiniteScroll
 * schedules Init, which gathers the items, measures the step between the first two, switches the
 * layout components off and subscribes OnScroll. From then on each change of the view's position
 * runs one pass that compares the items with the view's edges. That pass relies on the steps and
 * the item count Init measured, so it does nothing until Init has set its flag.
 */
#include "coloring/palettes/UI_InfiniteScroll.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Transform.h"

namespace UI::Scripts::InfiniteScrolling {

void UI_InfiniteScroll::InitInfiniteScroll() {
    // A repeated call within the delay starts the wait again, so quick calls lead to one Init.
    CancelInvoke("Init");
    Invoke([this] { Init(); }, InitDelaySeconds, "Init");
}

void UI_InfiniteScroll::Init() {
    if (!_scrollRect) _scrollRect = GetComponent<engine::ScrollRect>();
    if (!_scrollRect || !_scrollRect->content) return;
    engine::RectTransform* content = _scrollRect->content.get();
    _isVertical = _scrollRect->vertical;
    _isHorizontal = _scrollRect->horizontal;
    _contentSizeFitter = content->GetComponent<engine::ContentSizeFitter>();
    _verticalLayoutGroup = content->GetComponent<engine::VerticalLayoutGroup>();
    _horizontalLayoutGroup = content->GetComponent<engine::HorizontalLayoutGroup>();
    _gridLayoutGroup = content->GetComponent<engine::GridLayoutGroup>();

    items.clear();
    for (engine::Transform* c : content->children())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(c)) items.emplace_back(rt);
    _itemCount = static_cast<int>(items.size());
    // One item gives no step to measure; returning here comes before the layout is touched.
    if (_itemCount < 2) return;

    // The step between neighbours, measured while the layout still places them.
    const engine::Vector2 a = items[0]->anchoredPosition(), b = items[1]->anchoredPosition();
    // Absolute, because the second item of a column lies below the first and the difference is
    // negative.
    _recordOffsetX = std::abs(b.x - a.x);
    _recordOffsetY = std::abs(b.y - a.y);
    _treshold = std::max(_recordOffsetX, _recordOffsetY);
    _disableMarginX = _recordOffsetX * static_cast<float>(_itemCount) / 2;
    _disableMarginY = _recordOffsetY * static_cast<float>(_itemCount) / 2;

    // From here the items are moved one by one; a layout would put them back.
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(false);
    if (_verticalLayoutGroup) _verticalLayoutGroup->SetEnabled(false);
    if (_horizontalLayoutGroup) _horizontalLayoutGroup->SetEnabled(false);
    if (_gridLayoutGroup) _gridLayoutGroup->SetEnabled(false);
    _hasDisabledGridComponents = true;

    // Without this, a second Init would leave the old subscription in place and run the pass twice
    // for each change.
    _listening.Remove();
    _listening = _scrollRect->onValueChanged.Add([this](engine::Vector2 p) { OnScroll(p); });
}

void UI_InfiniteScroll::OnScroll(engine::Vector2) {
    if (!_hasDisabledGridComponents || !_scrollRect) return;
    engine::RectTransform* view = _scrollRect->viewRect();
    if (!view) return;
    const engine::Rect r = view->rect();
    for (auto& item : items) {
        if (!item) continue;
        // Brings the item into the view's own space, the one its rect is given in.
        const engine::Vector3 local = view->InverseTransformPoint(item->position());
        _newAnchoredPosition = item->anchoredPosition();
        // The length of the whole row: 5 items 120 apart shift by 600, which lands an item one
        // step beyond the item at the other end and keeps the spacing even.
        const float stepX = _recordOffsetX * static_cast<float>(_itemCount);
        const float stepY = _recordOffsetY * static_cast<float>(_itemCount);
        // A step of 0 means the first two items share this coordinate, so there is nothing to wrap
        // along it.
        if (_isHorizontal && _recordOffsetX > 0) {
            if (local.x < r.xMin() - _treshold) _newAnchoredPosition.x += stepX;
            else if (local.x > r.xMax() + _treshold) _newAnchoredPosition.x -= stepX;
        }
        if (_isVertical && _recordOffsetY > 0) {
            if (local.y < r.yMin() - _treshold) _newAnchoredPosition.y += stepY;
            else if (local.y > r.yMax() + _treshold) _newAnchoredPosition.y -= stepY;
        }
        if (_newAnchoredPosition != item->anchoredPosition()) item->SetAnchoredPosition(_newAnchoredPosition);
    }
}

}  // namespace UI::Scripts::InfiniteScrolling
