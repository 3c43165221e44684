// app/screens/CBNCategoryButtonHandler.cpp
#include "app/screens/CBNCategoryButtonHandler.h"
#include <cmath>
#include "app/screens/CBNSelectionScene.h"
#include "engine/anim/UiTweens.h"

namespace _Wombrel::ColorByNumber::Scripts {

// Adapts a category tab to the color-by-number screen. A tap hands this tab's entity to that
// screen's ChangePanel, while selection toggles the alpha object and slides the pointer between
// its shown and hidden heights.
void CBNCategoryButtonHandler::OnFirstFrame() {
    // Not the coloring tab's click: this one always answers to the color-by-number screen.
    if (button) button->onClick.Add([this] { CBNSelectionScene::Instance()->ChangePanel(entity()); });
}

void CBNCategoryButtonHandler::SetButton(const engine::SpritePtr& sprite, engine::Color color,
                                         AppShell::CBNCategory category) {
    // The color-by-number category is kept here; the base receives a default Category in its
    // place, so its own category says nothing about this tab.
    _cbnCategory = category;
    CategoryButtonHandler::SetButton(sprite, color, AppShell::Category{});
}

void CBNCategoryButtonHandler::DoThumbnailAnim(bool selected) {
    CategoryButtonHandler::DoThumbnailAnim(selected);
    // Runs opposite to the selection: the alpha object is off on the selected tab and on for the
    // others.
    if (alpha) alpha->entity()->SetActive(!selected);
}

void CBNCategoryButtonHandler::SetIndicatorEnabled(bool selected) {
    if (!pointerPanelRect) return;
    const float y = pointerPanelRect->anchoredPosition().y;
    // The explore scroll has its own pair of heights, so the target depends on both the scroll and
    // the selection.
    const float target = isExploreScreenScroll ? (selected ? ExplorePointerVisiblePos : ExplorePointerHiddenPos)
                                               : (selected ? PointerVisiblePos : PointerHiddenPos);
    // A pointer already within Tolerance of the target starts no tween, so repeating the same
    // selection does not replay the slide.
    if (std::abs(y - target) < Tolerance) return;
    // The earlier tween is stopped before a new one starts; otherwise two would drive the same y
    // towards different heights when the selection changes mid-slide.
    if (_pointerTween.value()) _pointerTween.value()->Kill();
    _pointerTween = engine::Tweens::AnchorPosY(pointerPanelRect.get(), target, AnimDuration)
                        ->SetEase(selected ? engine::Ease::OutBack : engine::Ease::OutExpo);
}

}  // namespace _Wombrel::ColorByNumber::Scripts
